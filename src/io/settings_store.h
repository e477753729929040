#pragma once
// Where the system keeps a program's settings, as QSettings' native format has it: an
// INI file on Linux, the registry on Windows (settings_store_posix.cpp,
// settings_store_windows.cpp); nothing else asks which.

namespace korvel {

enum class SettingsStore {
  IniFile,   ///< a text file the program checks before reading and writes whole itself
  Registry,  ///< keys QSettings reads and writes
};

SettingsStore SystemSettingsStore();

}  // namespace korvel
