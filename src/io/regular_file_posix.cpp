#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <optional>

#include "io/regular_file.h"
#include "io/write_target.h"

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

WriteResult WriteFailureOf(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return {WriteFailure::NoSpace};
    case EACCES:
    case EPERM:
      return {WriteFailure::NoAccess};
    case EROFS:
      return {WriteFailure::ReadOnlyDisk};
    case EBUSY:
    case ETXTBSY:
      return {WriteFailure::Busy};
    case ENOENT:
    case ENOTDIR:
      return {WriteFailure::NoFolder};
    case EISDIR:
      return {WriteFailure::Folder};
    case ELOOP:
      return {WriteFailure::NotRegularFile};
    case ENOMEM:
      return {WriteFailure::OutOfMemory};
    case ENAMETOOLONG:
      return {WriteFailure::NameTooLong};
    default:
      return {WriteFailure::Unwritable, error};
  }
}

// What stands at the target now: nothing, or a regular file that may be replaced (its
// permissions then go to the new file). stat() looks without opening, so a FIFO there
// cannot block.
WriteResult CheckTarget(const QByteArray& target, std::optional<mode_t>& keptMode) {
  struct stat status {};
  if (::stat(target.constData(), &status) != 0) return errno == ENOENT ? WriteResult{} : WriteFailureOf(errno);
  if (S_ISDIR(status.st_mode)) return {WriteFailure::Folder};
  if (!S_ISREG(status.st_mode)) return {WriteFailure::NotRegularFile};
  // A file its owner made read-only stays so: the folder's permission alone would let a
  // rename replace it.
  if (::access(target.constData(), W_OK) != 0) return WriteFailureOf(errno);
  keptMode = status.st_mode & 07777;
  return {};
}

int CreateTemporary(const QString& target, QByteArray& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = QFile::encodeName(TemporaryName(target));
    // 0666 as any new file, less the user's umask.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool WriteAll(int fd, QByteArrayView bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), static_cast<std::size_t>(bytes.size()));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = ENOSPC;
      return false;
    }
    bytes = bytes.sliced(written);
  }
  return true;
}

// Every step that may fail is checked, the flush to the disk and the close too: a disk
// that fills may say so only there.
bool WriteAndClose(int fd, QByteArrayView bytes, const std::optional<mode_t>& keptMode) {
  const bool written = WriteAll(fd, bytes) && (!keptMode || ::fchmod(fd, *keptMode) == 0) && ::fsync(fd) == 0;
  const int error = errno;
  const bool closed = ::close(fd) == 0;
  if (!written) errno = error;
  return written && closed;
}

}  // namespace

WriteResult WriteRegularFile(const QString& path, QByteArrayView bytes) {
  const QString target = WriteTarget(path);
  const QByteArray targetName = QFile::encodeName(target);
  std::optional<mode_t> keptMode;
  if (const WriteResult refusal = CheckTarget(targetName, keptMode); refusal.failure != WriteFailure::None)
    return refusal;
  QByteArray temporary;
  const int fd = CreateTemporary(target, temporary);
  if (fd < 0) return WriteFailureOf(errno);
  if (WriteAndClose(fd, bytes, keptMode) && ::rename(temporary.constData(), targetName.constData()) == 0) return {};
  const WriteResult failure = WriteFailureOf(errno);
  ::unlink(temporary.constData());
  return failure;
}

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
