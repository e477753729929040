#include <windows.h>

#include <QCoreApplication>
// After windows.h, which it needs.
#include <shellapi.h>

#include <QByteArray>
#include <QtGlobal>
#include <algorithm>
#include <string>

#include "io/console.h"

namespace korvel {
namespace {

// The largest piece one call writes; the calls take a DWORD count.
constexpr qsizetype kLargestWrite = 1 << 20;

// The system's reason for an error, in the system's language.
QString SystemMessage(DWORD error) {
  wchar_t* text = nullptr;
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  const QString message = length > 0 ? QString::fromWCharArray(text, static_cast<qsizetype>(length)).trimmed()
                                     : QCoreApplication::translate("korvel::Console", "ошибка %1").arg(error);
  LocalFree(text);
  return message;
}

// The program is built for the Windows subsystem, so that starting it from the menu opens
// no console. Started from a console, it has standard streams only where they were
// redirected; otherwise it writes to the console it was started from.
HANDLE StreamHandle(Stream stream) {
  const DWORD which = stream == Stream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE;
  const HANDLE given = GetStdHandle(which);
  if (given != nullptr && given != INVALID_HANDLE_VALUE) return given;
  // ERROR_ACCESS_DENIED: attached already, by the other stream.
  if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED) return nullptr;
  const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     nullptr, OPEN_EXISTING, 0, nullptr);
  if (console == INVALID_HANDLE_VALUE) return nullptr;
  SetStdHandle(which, console);
  return console;
}

// A console shows UTF-16 as it is, whatever its code page.
QString WriteToConsole(HANDLE console, const QString& text) {
  const std::wstring wide = text.toStdWString();
  std::size_t written = 0;
  while (written < wide.size()) {
    const auto piece = static_cast<DWORD>(std::min<std::size_t>(wide.size() - written, kLargestWrite));
    DWORD step = 0;
    if (!WriteConsoleW(console, wide.data() + written, piece, &step, nullptr)) return SystemMessage(GetLastError());
    written += step;
  }
  return {};
}

// A file or a pipe takes the UTF-8 bytes unchanged: no "\r" is added, as the C runtime's
// text mode would.
QString WriteBytes(HANDLE file, const QByteArray& bytes) {
  qsizetype written = 0;
  while (written < bytes.size()) {
    const auto piece = static_cast<DWORD>(std::min(bytes.size() - written, kLargestWrite));
    DWORD step = 0;
    if (!WriteFile(file, bytes.constData() + written, piece, &step, nullptr)) return SystemMessage(GetLastError());
    if (step == 0) return SystemMessage(ERROR_WRITE_FAULT);
    written += step;
  }
  return {};
}

}  // namespace

// A handle is never handed to the next file opened, so a closed stream stays closed.
void PrepareStandardStreams() {}

QStringList CommandLineArguments(int, char**) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  QStringList arguments;
  for (int i = 1; i < count; ++i) arguments << QString::fromWCharArray(wide[i]);
  LocalFree(wide);
  return arguments;
}

QString WriteTo(Stream stream, const QString& text) {
  const HANDLE handle = StreamHandle(stream);
  if (handle == nullptr) return SystemMessage(ERROR_INVALID_HANDLE);
  DWORD mode = 0;
  if (GetConsoleMode(handle, &mode)) return WriteToConsole(handle, text);
  return WriteBytes(handle, text.toUtf8());
}

// A service or a task that runs without anyone logged on has a window station nobody sees.
bool ScreenAvailable() {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return true;
  USEROBJECTFLAGS flags{};
  const HWINSTA station = GetProcessWindowStation();
  return station != nullptr && GetUserObjectInformationW(station, UOI_FLAGS, &flags, sizeof flags, nullptr) &&
         (flags.dwFlags & WSF_VISIBLE) != 0;
}

}  // namespace korvel
