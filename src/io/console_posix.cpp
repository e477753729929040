#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QtGlobal>
#include <cerrno>
#include <cstring>

#include "io/console.h"

namespace korvel {

// A closed stdout would be taken by the next descriptor opened, such as Qt's event
// notifier, and the output would go there. /dev/null opened for reading keeps the place:
// writes fail with EBADF, as on the closed descriptor.
void PrepareStandardStreams() {
  if (fcntl(STDOUT_FILENO, F_GETFD) != -1) return;
  // The lowest free descriptor: stdin, when that is closed too, which then reads nothing.
  if (open("/dev/null", O_RDONLY) == STDIN_FILENO) dup2(STDIN_FILENO, STDOUT_FILENO);
}

// The arguments come in the locale's encoding, as Qt reads them too.
QStringList CommandLineArguments(int argc, char** argv) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

QString WriteTo(Stream stream, const QString& text) {
  const int fd = stream == Stream::Output ? STDOUT_FILENO : STDERR_FILENO;
  const QByteArray bytes = text.toUtf8();
  qsizetype written = 0;
  while (written < bytes.size()) {
    const ssize_t step = ::write(fd, bytes.constData() + written, static_cast<std::size_t>(bytes.size() - written));
    if (step < 0 && errno == EINTR) continue;
    if (step < 0) return QString::fromLocal8Bit(std::strerror(errno));
    written += step;
  }
  return {};
}

// Without any of these, Qt's platform plugin would abort with a list of plugins.
bool ScreenAvailable() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    if (!qEnvironmentVariableIsEmpty(variable)) return true;
  return false;
}

}  // namespace korvel
