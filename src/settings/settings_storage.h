#pragma once

#include <QString>
#include <optional>

#include "settings/settings_methods.h"
#include "settings/user_settings.h"

namespace korvel {

/// The program's settings in the system's store: QSettings of the organization and the
/// application «Lomeran», in $XDG_CONFIG_HOME/Lomeran/Lomeran.conf on Linux
/// (~/.config/… without it) and in HKEY_CURRENT_USER\Software\Lomeran\Lomeran on Windows.
/// An INI file is checked before QSettings reads it and written whole through the
/// program's one safe writer; QSettings writes only into the registry. The methods'
/// readings it keeps are those of the methods it is given.
class SettingsStorage {
 public:
  explicit SettingsStorage(const SettingsMethods& methods);
  /// Settings in the INI file at `path` instead, on either system.
  SettingsStorage(const QString& iniPath, const SettingsMethods& methods);
  /// Where the system keeps settings in the registry: under
  /// HKEY_CURRENT_USER\Software\<organization>\Lomeran instead, so that a test keeps
  /// its own. Nothing where the system keeps them in a file.
  static std::optional<SettingsStorage> inRegistry(const QString& organization, const SettingsMethods& methods);

  struct Reading {
    UserSettings settings;
    QString problem;  ///< one message naming the store and what was wrong; empty when sound
  };
  /// The stored settings, the defaults for whatever is absent or could not be read.
  Reading read() const;

  /// Writes every setting; a failure raises a UserError naming the file or the key.
  void write(const UserSettings& settings) const;

  /// The file's path, or the registry key, as a person reads it.
  QString location() const;

 private:
  std::optional<QString> iniPath_;  ///< nothing: the registry
  QString organization_;            ///< the registry key's, "Lomeran"
  SettingsMethods methods_;
};

}  // namespace korvel
