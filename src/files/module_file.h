#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "formats/pe/byte_source.h"
#include "io/regular_file.h"

namespace korvel {

/// A module's file as the PE reader reads it: copied out piece by piece at the positions
/// a look-up asks for, never mapped, so that a file cut short or rewritten meanwhile
/// fails a read instead of the program. Small reads lie close together (headers,
/// directories, names), so they are served from whole pages read once; large ones, the
/// bitmaps, go straight to the file.
class ModuleFile final : public pe::ByteSource {
 public:
  explicit ModuleFile(std::unique_ptr<RegularFile> file) : file_(std::move(file)) {}

  std::uint64_t size() const override { return static_cast<std::uint64_t>(file_->size()); }
  bool readAt(std::uint64_t offset, std::span<std::uint8_t> bytes) const override;

 private:
  using Page = std::vector<std::uint8_t>;

  const Page* page(std::uint64_t number) const;

  std::unique_ptr<RegularFile> file_;
  mutable std::map<std::uint64_t, Page> pages_;
};

}  // namespace korvel
