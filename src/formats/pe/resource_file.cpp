#include "formats/pe/resource_file.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

#include "formats/pe/resource_name.h"
#include "formats/pe/string_table.h"

namespace korvel::pe {
namespace {

constexpr std::uint32_t kBitmapType = 2;  // RT_BITMAP
constexpr std::uint32_t kStringType = 6;  // RT_STRING
constexpr std::uint32_t kDataType = 10;   // RT_RCDATA, which holds the PNG pictures
// Blocks above this hold no id a 32-bit look-up can ask for.
constexpr std::uint32_t kLastStringBlock = StringBlockId(std::numeric_limits<std::uint32_t>::max());

ResourceEntry StringEntry(std::uint32_t id, std::uint16_t length) {
  ResourceEntry entry{};
  entry.kind = ResourceEntry::Kind::String;
  entry.id = id;
  entry.length = length;
  return entry;
}

// The header of a picture of either kind, as its look-up checks it.
Result<BitmapInfo> PictureInfo(ResourceEntry::Kind kind, const ByteView& data) {
  if (kind == ResourceEntry::Kind::Png) return CheckPng(data);
  const auto layout = CheckDib(data);
  if (!layout) return layout.error();
  return layout->info;
}

ResourceEntry PictureEntry(ResourceEntry::Kind kind, std::string name, const Result<ByteView>& data) {
  ResourceEntry entry{};
  entry.kind = kind;
  entry.name = std::move(name);
  const auto info = data ? PictureInfo(kind, *data) : Result<BitmapInfo>(data.error());
  entry.valid = info.has_value();
  if (info) entry.bitmap = *info;
  return entry;
}

// String `id` of its block, as a look-up returns it: an empty slot is no string.
Result<std::u16string> TextOf(const Result<ByteView>& block, std::uint32_t id) {
  if (!block) return block.error();
  auto text = StringText(*block, StringIndex(id));
  if (text && text->empty()) return Error{ErrorCode::NotFound, block->fileOffset(0)};
  return text;
}

}  // namespace

ResourceFile::ResourceFile(std::unique_ptr<const ByteSource> source, PeImage image)
    : source_(std::move(source)), image_(std::move(image)) {}

Result<ResourceFile> ResourceFile::parse(std::unique_ptr<const ByteSource> source) {
  auto image = PeImage::parse(ByteView(*source, ErrorCode::Truncated));
  if (!image) return image.error();
  ResourceFile file(std::move(source), std::move(*image));
  // Without a readable root directory the module holds nothing; say so on opening.
  const auto root = file.tree().root();
  if (!root) return root.error();
  return file;
}

Result<ResourceFile> ResourceFile::parse(std::span<const std::uint8_t> bytes) {
  return parse(std::make_unique<MemoryBytes>(bytes));
}

ByteView ResourceFile::file() const { return ByteView(*source_, ErrorCode::Truncated); }

ResourceTree ResourceFile::tree() const { return ResourceTree(file(), image_); }

Result<std::u16string> ResourceFile::string(std::uint32_t id, Language language) const {
  if (language != Language::Russian) {
    auto translated = stringIn(id, language);
    if (translated) return translated;
  }
  return TextOf(tree().find(kStringType, StringBlockId(id)), id);
}

Result<std::u16string> ResourceFile::stringIn(std::uint32_t id, Language language) const {
  return TextOf(tree().find(kStringType, StringBlockId(id), language), id);
}

Result<BitmapInfo> ResourceFile::bitmap(std::string_view name) const {
  const auto dib = tree().find(kBitmapType, name);
  if (!dib) return dib.error();
  const auto layout = CheckDib(*dib);
  if (!layout) return layout.error();
  return layout->info;
}

Result<std::vector<std::uint8_t>> ResourceFile::bitmapFile(std::string_view name, std::uint64_t topRows) const {
  const auto dib = tree().find(kBitmapType, name);
  if (!dib) return dib.error();
  return BmpFile(*dib, topRows);
}

Result<BitmapInfo> ResourceFile::png(std::string_view name) const {
  const auto data = tree().find(kDataType, name);
  if (!data) return data.error();
  return CheckPng(*data);
}

Result<std::vector<std::uint8_t>> ResourceFile::pngFile(std::string_view name) const {
  const auto data = tree().find(kDataType, name);
  if (!data) return data.error();
  return PngFile(*data);
}

std::vector<ResourceEntry> ResourceFile::entries() const {
  std::vector<ResourceEntry> entries;
  appendStrings(entries);
  appendPictures(kBitmapType, ResourceEntry::Kind::Bitmap, entries);
  appendPictures(kDataType, ResourceEntry::Kind::Png, entries);
  return entries;
}

void ResourceFile::appendStrings(std::vector<ResourceEntry>& entries) const {
  const ResourceTree tree = this->tree();
  const auto blocks = tree.itemsOf(kStringType);
  if (!blocks) return;
  const std::size_t first = entries.size();
  for (const DirectoryEntry& block : blocks->entries) {
    // A look-up sees only the first block with an id.
    if (block.isNamed() || block.name == 0 || block.name > kLastStringBlock || FindId(*blocks, block.name) != &block)
      continue;
    const auto data = tree.dataOf(block);
    if (!data) continue;
    const std::uint32_t firstId = (block.name - 1) * kStringsPerBlock;
    for (std::uint32_t index = 0; index < kStringsPerBlock; ++index) {
      const auto length = StringLength(*data, index);
      if (!length) break;  // the rest of the block cannot be read either
      if (*length > 0) entries.push_back(StringEntry(firstId + index, *length));
    }
  }
  std::sort(entries.begin() + static_cast<std::ptrdiff_t>(first), entries.end(),
            [](const ResourceEntry& a, const ResourceEntry& b) { return a.id < b.id; });
}

void ResourceFile::appendPictures(std::uint32_t type, ResourceEntry::Kind kind,
                                  std::vector<ResourceEntry>& entries) const {
  const ResourceTree tree = this->tree();
  const auto items = tree.itemsOf(type);
  if (!items) return;
  std::vector<ResourceEntry> pictures;
  for (const DirectoryEntry& item : items->entries) {
    if (!item.isNamed()) continue;
    auto name = tree.nameOf(item);
    if (!name) break;  // a look-up by name stops here too, so nothing after it can be found
    pictures.push_back(PictureEntry(kind, std::move(*name), tree.dataOf(item)));
  }
  // A look-up finds the first of names that match; a stable sort keeps it ahead of the rest.
  std::stable_sort(pictures.begin(), pictures.end(),
                   [](const ResourceEntry& a, const ResourceEntry& b) { return NameKey(a.name) < NameKey(b.name); });
  const auto end = std::unique(pictures.begin(), pictures.end(), [](const ResourceEntry& a, const ResourceEntry& b) {
    return NamesMatch(a.name, b.name);
  });
  std::move(pictures.begin(), end, std::back_inserter(entries));
}

}  // namespace korvel::pe
