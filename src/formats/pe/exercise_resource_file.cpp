#include <cstdlib>

#include "formats/pe/resource_file.h"

namespace korvel::pe {
namespace {

// The listing and the look-ups must agree; when they do not, the reader has a bug.
void Require(bool condition) {
  if (!condition) std::abort();
}

void ExerciseEntry(const ResourceFile& file, const ResourceEntry& entry) {
  if (entry.kind == ResourceEntry::Kind::String) {
    const auto text = file.string(entry.id);
    Require(text && text->size() == entry.length);
    // Another language falls back to what is listed, so it cannot come back empty-handed.
    Require(file.string(entry.id, Language::English).has_value());
    return;
  }
  const bool png = entry.kind == ResourceEntry::Kind::Png;
  const auto info = png ? file.png(entry.name) : file.bitmap(entry.name);
  const auto bytes = png ? file.pngFile(entry.name) : file.bitmapFile(entry.name);
  Require(info.has_value() == entry.valid && bytes.has_value() == entry.valid);
  if (info) Require(info->width == entry.bitmap.width && info->height == entry.bitmap.height);
}

}  // namespace

void ExerciseResourceFile(const std::uint8_t* data, std::size_t size) {
  const auto file = ResourceFile::parse(std::span(data, size));
  if (!file) {
    Require(!Describe(file.error()).empty());
    return;
  }
  for (const ResourceEntry& entry : file->entries()) ExerciseEntry(*file, entry);
  // Look-ups of what is not listed must fail as cleanly.
  for (const std::uint32_t id : {0u, 15u, 16u, 0xffffffffu}) {
    (void)file->string(id);
    (void)file->stringIn(id, Language::English);
  }
  (void)file->bitmapFile("");
  (void)file->pngFile("");
}

}  // namespace korvel::pe
