#include <windows.h>

#include <QDir>
#include <algorithm>
#include <string>

#include "io/regular_file.h"
#include "io/write_target.h"

namespace korvel {
namespace {

HANDLE Native(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

std::wstring NativePath(const QString& path) { return QDir::toNativeSeparators(path).toStdWString(); }

bool IsFolder(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// CON, NUL, COM1 and the other device names are reserved in every folder: Windows makes
// "\\.\CON" of "C:\folder\CON". Opening one may fail (a console for a program without
// one), but it is never a file.
bool IsDeviceName(const std::wstring& path) {
  std::wstring full(MAX_PATH, L'\0');
  const DWORD length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  return length > 0 && length < full.size() && full.compare(0, 4, LR"(\\.\)") == 0;
}

OpenFailure FailureOf(DWORD error, const std::wstring& path) {
  if (IsDeviceName(path)) return OpenFailure::NotRegularFile;
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
      return OpenFailure::NotFound;
    case ERROR_ACCESS_DENIED:
      // Windows opens no folder as a file, and says so only as a refusal.
      return IsFolder(path) ? OpenFailure::Folder : OpenFailure::NoAccess;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return OpenFailure::NoAccess;
    default:
      return OpenFailure::Unreadable;
  }
}

WriteResult WriteFailureOf(DWORD error) {
  switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return {WriteFailure::NoSpace};
    case ERROR_ACCESS_DENIED:
      return {WriteFailure::NoAccess};
    case ERROR_WRITE_PROTECT:
      return {WriteFailure::ReadOnlyDisk};
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
      return {WriteFailure::Busy};
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
    case ERROR_INVALID_NAME:
      return {WriteFailure::NoFolder};
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return {WriteFailure::OutOfMemory};
    case ERROR_FILENAME_EXCED_RANGE:
      return {WriteFailure::NameTooLong};
    default:
      return {WriteFailure::Unwritable, static_cast<long>(error)};
  }
}

// What stands at the target now: nothing, or a disk file that may be replaced. A device
// name is refused before anything opens it.
WriteResult CheckTarget(const std::wstring& target) {
  if (IsDeviceName(target)) return {WriteFailure::NotRegularFile};
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND ? WriteResult{} : WriteFailureOf(error);
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return {WriteFailure::Folder};
  // A file its owner made read-only stays so.
  if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) return {WriteFailure::NoAccess};
  // Opened for no access at all, which neither blocks nor disturbs another program's hold.
  const HANDLE file = CreateFileW(target.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return WriteFailureOf(GetLastError());
  const DWORD type = GetFileType(file);
  CloseHandle(file);
  return type == FILE_TYPE_DISK ? WriteResult{} : WriteResult{WriteFailure::NotRegularFile};
}

HANDLE CreateTemporary(const QString& target, std::wstring& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = NativePath(TemporaryName(target));
    const HANDLE file =
        CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  return INVALID_HANDLE_VALUE;
}

// Every step that may fail is checked, the flush to the disk and the close too.
bool WriteAndClose(HANDLE file, QByteArrayView bytes) {
  bool written = true;
  while (written && !bytes.empty()) {
    const DWORD wanted = static_cast<DWORD>(std::min<qsizetype>(bytes.size(), 1 << 30));
    DWORD done = 0;
    written = WriteFile(file, bytes.data(), wanted, &done, nullptr) && done > 0;
    if (written) bytes = bytes.sliced(done);
  }
  written = written && FlushFileBuffers(file);
  const DWORD error = GetLastError();
  const bool closed = CloseHandle(file);
  if (!written) SetLastError(error == ERROR_SUCCESS ? ERROR_HANDLE_DISK_FULL : error);
  return written && closed;
}

}  // namespace

WriteResult WriteRegularFile(const QString& path, QByteArrayView bytes) {
  const QString target = WriteTarget(path);
  const std::wstring native = NativePath(target);
  if (const WriteResult refusal = CheckTarget(native); refusal.failure != WriteFailure::None) return refusal;
  std::wstring temporary;
  const HANDLE file = CreateTemporary(target, temporary);
  if (file == INVALID_HANDLE_VALUE) return WriteFailureOf(GetLastError());
  if (WriteAndClose(file, bytes) &&
      MoveFileExW(temporary.c_str(), native.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return {};
  const WriteResult failure = WriteFailureOf(GetLastError());
  DeleteFileW(temporary.c_str());
  return failure;
}

FileProblem RegularFile::open(const QString& path, qint64 limit) {
  close();
  failure_ = OpenFailure::None;
  const std::wstring native = NativePath(path);
  // Others may go on writing, renaming or deleting the file while it is open here; the
  // reads notice a file cut short.
  const HANDLE file = CreateFileW(native.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return refuse(FailureOf(GetLastError(), native));
  handle_ = reinterpret_cast<std::intptr_t>(file);
  // NUL, CON and the like are character devices, pipes are pipes: only a disk file is read.
  if (GetFileType(file) != FILE_TYPE_DISK) return refuse(OpenFailure::NotRegularFile);
  FILE_STANDARD_INFO standard{};
  if (!GetFileInformationByHandleEx(file, FileStandardInfo, &standard, sizeof standard))
    return refuse(OpenFailure::NotRegularFile);
  if (standard.Directory) return refuse(OpenFailure::Folder);
  if (standard.EndOfFile.QuadPart > limit) {
    close();
    return FileProblem::TooLarge;
  }
  size_ = standard.EndOfFile.QuadPart;
  return FileProblem::None;
}

bool RegularFile::readAt(std::uint64_t offset, std::span<std::uint8_t> bytes) const {
  if (!isOpen()) return false;
  while (!bytes.empty()) {
    OVERLAPPED position{};
    position.Offset = static_cast<DWORD>(offset);
    position.OffsetHigh = static_cast<DWORD>(offset >> 32);
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    DWORD read = 0;
    // Nothing more where the file held bytes when it was opened: it has been cut short.
    if (!ReadFile(Native(handle_), bytes.data(), wanted, &read, &position) || read == 0) return false;
    bytes = bytes.subspan(read);
    offset += read;
  }
  return true;
}

void RegularFile::close() {
  if (isOpen()) CloseHandle(Native(handle_));
  handle_ = kNoHandle;
  size_ = 0;
}

}  // namespace korvel
