#pragma once
// Files from outside the program, opened only when they are plain files: a FIFO, a device
// or a folder in a file's place must neither block nor stream without end, and a file is
// measured before anything is read. Files the program writes are written whole or not at
// all, and only where a plain file is or may be. The system calls behind it differ between
// Linux and Windows (regular_file_posix.cpp, regular_file_windows.cpp); nothing else asks
// which.

#include <QByteArray>
#include <QtGlobal>
#include <cstdint>
#include <span>

class QString;

namespace korvel {

enum class FileProblem {
  None,
  CannotOpen,  ///< missing, unreadable, a symlink loop, or not a regular file
  TooLarge,    ///< a regular file over the limit its reader sets
};

/// Why a file could not be opened, for a message that names the cause.
enum class OpenFailure {
  None,
  NotFound,        ///< no such file (or a link that leads nowhere)
  Folder,          ///< a folder where a file was expected
  NotRegularFile,  ///< a FIFO, a device, a socket or a link loop
  NoAccess,        ///< the file exists but may not be read
  Unreadable,      ///< any other failure of the system
};

/// One regular file opened for reading, read at any position without moving anything,
/// so that what it holds is copied out piece by piece instead of mapped: a file cut
/// short or rewritten while it is open makes a read fail, never the program.
class RegularFile {
 public:
  RegularFile() = default;
  ~RegularFile();
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;

  /// Opens `path` only when it is a regular file of at most `limit` bytes; never blocks.
  FileProblem open(const QString& path, qint64 limit);

  bool isOpen() const { return handle_ != kNoHandle; }
  /// Why the last open failed; None after a success or a refusal for the size.
  OpenFailure openFailure() const { return failure_; }
  /// The size measured when the file was opened.
  qint64 size() const { return size_; }

  /// Fills `bytes` from `offset` on; false when the file no longer holds them all.
  bool readAt(std::uint64_t offset, std::span<std::uint8_t> bytes) const;

 private:
  static constexpr std::intptr_t kNoHandle = -1;

  FileProblem refuse(OpenFailure failure);
  void close();

  std::intptr_t handle_ = kNoHandle;  ///< a file descriptor, or a Windows HANDLE
  qint64 size_ = 0;
  OpenFailure failure_ = OpenFailure::None;
};

struct FileBytes {
  FileProblem problem = FileProblem::None;
  QByteArray bytes;
};

/// Reads a whole regular file of at most `limit` bytes; a file that changes its size
/// while it is read fails rather than giving half of it.
FileBytes ReadRegularFile(const QString& path, qint64 limit);

/// Why a file could not be written, for a message that names the cause.
enum class WriteFailure {
  None,
  NoSpace,         ///< the disk (or the user's quota) is full
  NoAccess,        ///< the file or its folder may not be written
  ReadOnlyDisk,    ///< the disk is mounted read-only, or write-protected
  Busy,            ///< another program holds the file
  NoFolder,        ///< the folder to write in does not exist
  Folder,          ///< a folder where the file should be
  NotRegularFile,  ///< a device, a FIFO, a socket or a link loop where the file should be
  OutOfMemory,     ///< the system had no memory for the write
  NameTooLong,     ///< the path is longer than the system allows
  Unwritable,      ///< any other failure of the system
};

struct WriteResult {
  WriteFailure failure = WriteFailure::None;
  long systemError = 0;  ///< errno or GetLastError() of an Unwritable failure, for the message
};

/// Writes `bytes` as the whole new content of the file at `path`: into a new file beside
/// it, every write and the flush to the disk checked, which then takes the old file's
/// place with the old file's permissions. On any failure the old file stays as it was and
/// nothing is left beside it. A link to a regular file writes the file it leads to; a
/// target that is not a regular file is refused without being opened, so that a FIFO
/// cannot block and a device is never written.
WriteResult WriteRegularFile(const QString& path, QByteArrayView bytes);

}  // namespace korvel
