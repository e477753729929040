#include <windows.h>

#include <QDir>
#include <algorithm>
#include <string>

#include "io/regular_file.h"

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

}  // namespace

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
