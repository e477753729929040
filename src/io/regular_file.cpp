#include "io/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>

namespace korvel {

FileProblem OpenRegularFile(QFile& file, const QString& path, qint64 limit) {
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return FileProblem::CannotOpen;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return FileProblem::CannotOpen;
  }
  if (status.st_size > limit) {
    ::close(fd);
    return FileProblem::TooLarge;
  }
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return FileProblem::CannotOpen;
  }
  return FileProblem::None;
}

FileBytes ReadRegularFile(const QString& path, qint64 limit) {
  QFile file;
  if (const FileProblem problem = OpenRegularFile(file, path, limit); problem != FileProblem::None) return {problem, {}};
  // One byte more than expected shows a file that grew since it was opened.
  FileBytes read{FileProblem::None, file.read(std::min(file.size(), limit) + 1)};
  if (read.bytes.size() > limit) return {FileProblem::TooLarge, {}};
  if (file.error() != QFileDevice::NoError) return {FileProblem::CannotOpen, {}};
  return read;
}

}  // namespace korvel
