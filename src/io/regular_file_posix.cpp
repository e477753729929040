#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "io/regular_file.h"

namespace korvel {
namespace {

OpenFailure FailureOf(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return OpenFailure::NotFound;
    case ELOOP:
      return OpenFailure::NotRegularFile;
    case EACCES:
    case EPERM:
      return OpenFailure::NoAccess;
    default:
      return OpenFailure::Unreadable;
  }
}

}  // namespace

FileProblem RegularFile::open(const QString& path, qint64 limit) {
  close();
  failure_ = OpenFailure::None;
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return refuse(FailureOf(errno));
  handle_ = fd;
  struct stat status {};
  if (::fstat(fd, &status) != 0) return refuse(FailureOf(errno));
  if (S_ISDIR(status.st_mode)) return refuse(OpenFailure::Folder);
  if (!S_ISREG(status.st_mode)) return refuse(OpenFailure::NotRegularFile);
  if (status.st_size > limit) {
    close();
    return FileProblem::TooLarge;
  }
  size_ = status.st_size;
  return FileProblem::None;
}

bool RegularFile::readAt(std::uint64_t offset, std::span<std::uint8_t> bytes) const {
  if (!isOpen()) return false;
  const int fd = static_cast<int>(handle_);
  while (!bytes.empty()) {
    const ssize_t read = ::pread(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset));
    if (read < 0 && errno == EINTR) continue;
    // Nothing more where the file held bytes when it was opened: it has been cut short.
    if (read <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(read));
    offset += static_cast<std::uint64_t>(read);
  }
  return true;
}

void RegularFile::close() {
  if (isOpen()) ::close(static_cast<int>(handle_));
  handle_ = kNoHandle;
  size_ = 0;
}

}  // namespace korvel
