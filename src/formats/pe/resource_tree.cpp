#include "formats/pe/resource_tree.h"

#include "formats/pe/limits.h"
#include "formats/pe/resource_name.h"

namespace korvel::pe {
namespace {

struct DirectoryHeader {
  std::uint32_t characteristics;
  std::uint32_t timeDateStamp;
  std::uint16_t majorVersion;
  std::uint16_t minorVersion;
  std::uint16_t namedEntries;
  std::uint16_t idEntries;
};
static_assert(sizeof(DirectoryHeader) == 16);
static_assert(sizeof(DirectoryEntry) == 8);

struct DataEntry {
  std::uint32_t rva;
  std::uint32_t size;
  std::uint32_t codePage;
  std::uint32_t reserved;
};
static_assert(sizeof(DataEntry) == 16);

// Parse placed the resources inside a section that lies within the file; should that ever
// not hold, an empty window makes every read fail cleanly.
ByteView ResourceWindow(const ByteView& file, const FileRange& resources) {
  const auto window = file.sub(resources.offset, resources.size);
  return (window ? *window : file.empty()).reporting(ErrorCode::BadDirectory);
}

const DirectoryEntry* FindLanguage(const Directory& languages, Language language) {
  for (const DirectoryEntry& entry : languages.entries)
    if (!entry.isNamed() && IsLanguage(entry.name, language)) return &entry;
  return nullptr;
}

const DirectoryEntry* PreferredLanguage(const Directory& languages) {
  if (const DirectoryEntry* russian = FindLanguage(languages, Language::Russian)) return russian;
  return languages.entries.empty() ? nullptr : &languages.entries.front();
}

}  // namespace

const DirectoryEntry* FindId(const Directory& directory, std::uint32_t id) {
  for (const DirectoryEntry& entry : directory.entries)
    if (!entry.isNamed() && entry.name == id) return &entry;
  return nullptr;
}

ResourceTree::ResourceTree(const ByteView& file, const PeImage& image)
    : file_(file), resources_(ResourceWindow(file, image.resources)), image_(&image) {}

Result<Directory> ResourceTree::root() const { return readDirectory(0); }

Result<Directory> ResourceTree::itemsOf(std::uint32_t type) const {
  const auto types = root();
  if (!types) return types.error();
  const DirectoryEntry* entry = FindId(*types, type);
  if (entry == nullptr) return Error{ErrorCode::NotFound, types->fileOffset};
  return subdirectory(*entry);
}

Result<ByteView> ResourceTree::dataOf(const DirectoryEntry& item) const {
  const auto languages = subdirectory(item);
  if (!languages) return languages.error();
  return leafOf(*languages, PreferredLanguage(*languages));
}

Result<std::string> ResourceTree::nameOf(const DirectoryEntry& entry) const {
  const std::uint32_t offset = entry.nameOffset();
  const auto length = resources_.read<std::uint16_t>(offset);
  if (!length) return length.error();
  if (*length > kMaxNameLength) return resources_.fail(offset);
  const auto text = resources_.readUtf16(std::uint64_t{offset} + sizeof(std::uint16_t), *length);
  if (!text) return text.error();
  return ToUtf8(*text);
}

Result<ByteView> ResourceTree::find(std::uint32_t type, std::uint32_t id) const {
  const auto languages = languagesOf(type, id);
  if (!languages) return languages.error();
  return leafOf(*languages, PreferredLanguage(*languages));
}

Result<ByteView> ResourceTree::find(std::uint32_t type, std::uint32_t id, Language language) const {
  const auto languages = languagesOf(type, id);
  if (!languages) return languages.error();
  return leafOf(*languages, FindLanguage(*languages, language));
}

Result<ByteView> ResourceTree::find(std::uint32_t type, std::string_view name) const {
  const auto items = itemsOf(type);
  if (!items) return items.error();
  for (const DirectoryEntry& item : items->entries) {
    if (!item.isNamed()) continue;
    const auto itemName = nameOf(item);
    if (!itemName) return itemName.error();
    if (NamesMatch(*itemName, name)) return dataOf(item);
  }
  return Error{ErrorCode::NotFound, items->fileOffset};
}

Result<Directory> ResourceTree::readDirectory(std::uint32_t offset) const {
  const auto header = resources_.read<DirectoryHeader>(offset);
  if (!header) return header.error();
  const std::uint64_t count = std::uint64_t{header->namedEntries} + header->idEntries;
  if (count > kMaxDirectoryEntries) return Error{ErrorCode::TooManyEntries, resources_.fileOffset(offset)};
  auto entries = resources_.readArray<DirectoryEntry>(std::uint64_t{offset} + sizeof(DirectoryHeader), count);
  if (!entries) return entries.error();
  return Directory{resources_.fileOffset(offset), std::move(*entries)};
}

Result<Directory> ResourceTree::languagesOf(std::uint32_t type, std::uint32_t id) const {
  const auto items = itemsOf(type);
  if (!items) return items.error();
  const DirectoryEntry* item = FindId(*items, id);
  if (item == nullptr) return Error{ErrorCode::NotFound, items->fileOffset};
  return subdirectory(*item);
}

Result<Directory> ResourceTree::subdirectory(const DirectoryEntry& entry) const {
  if (!entry.isDirectory()) return resources_.fail(entry.targetOffset());
  return readDirectory(entry.targetOffset());
}

Result<ByteView> ResourceTree::leaf(const DirectoryEntry& entry) const {
  if (entry.isDirectory()) return resources_.fail(entry.targetOffset());
  const auto data = resources_.read<DataEntry>(entry.targetOffset());
  if (!data) return data.error();
  // The data entry holds an RVA, which may lie in any section.
  const auto range = image_->locate(data->rva);
  if (!range || data->size > range->size) return resources_.fail(entry.targetOffset());
  return file_.sub(range->offset, data->size);
}

Result<ByteView> ResourceTree::leafOf(const Directory& languages, const DirectoryEntry* language) const {
  if (language == nullptr) return Error{ErrorCode::NotFound, languages.fileOffset};
  return leaf(*language);
}

}  // namespace korvel::pe
