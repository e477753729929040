#include "files/module_file.h"

#include <algorithm>
#include <cstring>

namespace korvel {
namespace {

constexpr std::uint64_t kPageSize = 4096;
// A look-up reads a few pages of directories and names; a module whose look-ups wander
// further is read straight from the file instead of cached without end.
constexpr std::size_t kMaxPages = 64;
// Reads this large are pictures: one read each, not page by page.
constexpr std::size_t kDirectReadSize = 4 * kPageSize;

}  // namespace

bool ModuleFile::readAt(std::uint64_t offset, std::span<std::uint8_t> bytes) const {
  if (offset > size() || bytes.size() > size() - offset) return false;
  if (bytes.size() >= kDirectReadSize) return file_->readAt(offset, bytes);
  while (!bytes.empty()) {
    const Page* cached = page(offset / kPageSize);
    if (cached == nullptr) return file_->readAt(offset, bytes);
    const std::uint64_t within = offset % kPageSize;
    if (within >= cached->size()) return false;
    const std::size_t count = std::min<std::size_t>(bytes.size(), cached->size() - within);
    std::memcpy(bytes.data(), cached->data() + within, count);
    bytes = bytes.subspan(count);
    offset += count;
  }
  return true;
}

// The page of that number, read on first use; null once the cache is full.
const ModuleFile::Page* ModuleFile::page(std::uint64_t number) const {
  if (const auto found = pages_.find(number); found != pages_.end()) return &found->second;
  if (pages_.size() >= kMaxPages) return nullptr;
  const std::uint64_t start = number * kPageSize;
  Page read(std::min(kPageSize, size() - start));
  if (!file_->readAt(start, read)) read.clear();
  return &pages_.emplace(number, std::move(read)).first->second;
}

}  // namespace korvel
