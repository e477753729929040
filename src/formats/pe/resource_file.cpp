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
// Blocks above this hold no id a 32-bit look-up can ask for.
constexpr std::uint32_t kLastStringBlock = StringBlockId(std::numeric_limits<std::uint32_t>::max());

ResourceEntry StringEntry(std::uint32_t id, std::uint16_t length) {
  ResourceEntry entry{};
  entry.kind = ResourceEntry::Kind::String;
  entry.id = id;
  entry.length = length;
  return entry;
}

ResourceEntry BitmapEntry(std::string name, const Result<ByteView>& dib) {
  ResourceEntry entry{};
  entry.kind = ResourceEntry::Kind::Bitmap;
  entry.name = std::move(name);
  const auto layout = dib ? CheckDib(*dib) : Result<DibLayout>(dib.error());
  entry.valid = layout.has_value();
  if (layout) entry.bitmap = layout->info;
  return entry;
}

}  // namespace

ResourceFile::ResourceFile(std::span<const std::uint8_t> bytes, PeImage image)
    : bytes_(bytes), image_(std::move(image)) {}

Result<ResourceFile> ResourceFile::Parse(std::span<const std::uint8_t> bytes) {
  auto image = PeImage::Parse(ByteView(bytes, 0, ErrorCode::Truncated));
  if (!image) return image.error();
  ResourceFile file(bytes, std::move(*image));
  // Without a readable root directory the module holds nothing; say so on opening.
  const auto root = file.Tree().Root();
  if (!root) return root.error();
  return file;
}

ByteView ResourceFile::File() const { return ByteView(bytes_, 0, ErrorCode::Truncated); }

ResourceTree ResourceFile::Tree() const { return ResourceTree(File(), image_); }

Result<std::u16string> ResourceFile::String(std::uint32_t id) const {
  const auto block = Tree().Find(kStringType, StringBlockId(id));
  if (!block) return block.error();
  auto text = StringText(*block, StringIndex(id));
  if (text && text->empty()) return Error{ErrorCode::NotFound, block->FileOffset(0)};
  return text;
}

Result<BitmapInfo> ResourceFile::Bitmap(std::string_view name) const {
  const auto dib = Tree().Find(kBitmapType, name);
  if (!dib) return dib.error();
  const auto layout = CheckDib(*dib);
  if (!layout) return layout.error();
  return layout->info;
}

Result<std::vector<std::uint8_t>> ResourceFile::BitmapFile(std::string_view name) const {
  const auto dib = Tree().Find(kBitmapType, name);
  if (!dib) return dib.error();
  return BmpFile(*dib);
}

std::vector<ResourceEntry> ResourceFile::Entries() const {
  std::vector<ResourceEntry> entries;
  AppendStrings(entries);
  AppendBitmaps(entries);
  return entries;
}

void ResourceFile::AppendStrings(std::vector<ResourceEntry>& entries) const {
  const ResourceTree tree = Tree();
  const auto blocks = tree.Items(kStringType);
  if (!blocks) return;
  const std::size_t first = entries.size();
  for (const DirectoryEntry& block : blocks->entries) {
    // A look-up sees only the first block with an id.
    if (block.IsNamed() || block.name == 0 || block.name > kLastStringBlock || FindId(*blocks, block.name) != &block)
      continue;
    const auto data = tree.Data(block);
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

void ResourceFile::AppendBitmaps(std::vector<ResourceEntry>& entries) const {
  const ResourceTree tree = Tree();
  const auto items = tree.Items(kBitmapType);
  if (!items) return;
  std::vector<ResourceEntry> bitmaps;
  for (const DirectoryEntry& item : items->entries) {
    if (!item.IsNamed()) continue;
    auto name = tree.Name(item);
    if (!name) break;  // a look-up by name stops here too, so nothing after it can be found
    bitmaps.push_back(BitmapEntry(std::move(*name), tree.Data(item)));
  }
  // A look-up finds the first of names that match; a stable sort keeps it ahead of the rest.
  std::stable_sort(bitmaps.begin(), bitmaps.end(),
                   [](const ResourceEntry& a, const ResourceEntry& b) { return NameKey(a.name) < NameKey(b.name); });
  const auto end = std::unique(bitmaps.begin(), bitmaps.end(), [](const ResourceEntry& a, const ResourceEntry& b) {
    return NamesMatch(a.name, b.name);
  });
  std::move(bitmaps.begin(), end, std::back_inserter(entries));
}

}  // namespace korvel::pe
