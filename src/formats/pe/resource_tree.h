#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/pe/byte_view.h"
#include "formats/pe/language.h"
#include "formats/pe/pe_image.h"
#include "formats/pe/result.h"

namespace korvel::pe {

/// One 8-byte entry of a resource directory, as stored.
struct DirectoryEntry {
  static constexpr std::uint32_t kHighBit = 0x80000000;

  std::uint32_t name;    ///< an id, or with the high bit set the offset of a name
  std::uint32_t target;  ///< the offset of a data entry, or with the high bit set of a subdirectory

  bool isNamed() const { return (name & kHighBit) != 0; }
  bool isDirectory() const { return (target & kHighBit) != 0; }
  std::uint32_t nameOffset() const { return name & ~kHighBit; }
  std::uint32_t targetOffset() const { return target & ~kHighBit; }
};

/// The entries of one directory, named ones first as stored.
struct Directory {
  std::uint64_t fileOffset = 0;
  std::vector<DirectoryEntry> entries;
};

/// The first numbered entry with that id, or null.
const DirectoryEntry* FindId(const Directory& directory, std::uint32_t id);

/// The resource tree: resource type, then name or id, then language, then the data.
/// Every walk takes exactly those steps, so a directory pointing back at itself (or at
/// an ancestor) cannot make it go round.
class ResourceTree {
 public:
  ResourceTree(const ByteView& file, const PeImage& image);

  Result<Directory> root() const;
  /// The names or ids under a resource type; NotFound when the module has none of that type.
  Result<Directory> itemsOf(std::uint32_t type) const;
  /// The data of an item, in Russian if the item has it, else in its first language.
  Result<ByteView> dataOf(const DirectoryEntry& item) const;
  /// A named entry's name, as UTF-8.
  Result<std::string> nameOf(const DirectoryEntry& entry) const;

  Result<ByteView> find(std::uint32_t type, std::uint32_t id) const;
  /// In that language only; NotFound when the item is not stored in it.
  Result<ByteView> find(std::uint32_t type, std::uint32_t id, Language language) const;
  /// By name, compared as Windows does (NamesMatch).
  Result<ByteView> find(std::uint32_t type, std::string_view name) const;

 private:
  Result<Directory> readDirectory(std::uint32_t offset) const;
  /// The languages of the first item numbered `id` under `type`.
  Result<Directory> languagesOf(std::uint32_t type, std::uint32_t id) const;
  Result<Directory> subdirectory(const DirectoryEntry& entry) const;
  Result<ByteView> leaf(const DirectoryEntry& entry) const;
  /// The leaf of the language chosen from `languages`; NotFound when none was.
  Result<ByteView> leafOf(const Directory& languages, const DirectoryEntry* language) const;

  ByteView file_;
  ByteView resources_;  ///< offsets in the tree count from its start
  const PeImage* image_;
};

}  // namespace korvel::pe
