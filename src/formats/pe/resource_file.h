#pragma once

// The PE resource reader. The program's resource modules (Kzw.dll, Klg.dll, Kwzg.dll)
// are resource-only Windows DLLs that users may replace, so they are read as hostile
// data, never loaded or executed.
//
// Data flow: ResourceFile reads the file's bytes in place, from a mapping or a buffer
// that its owner keeps alive (a ResourceModule of the files layer). PeImage checks the
// DOS, PE, COFF and optional headers and the section table, and finds the resource
// directory through data directory 2. ResourceTree walks type → name or id → language
// (Russian preferred) to a data entry, whose bytes string_table (RT_STRING blocks) or dib
// (RT_BITMAP, checked and wrapped into a .bmp file) interpret. Every read goes through a
// ByteView that returns an Error, with the file offset, instead of leaving the file;
// limits.h bounds what a file may claim. Errors are codes, worded in English by Describe;
// the files layer tells the user in its own words.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/pe/dib.h"
#include "formats/pe/pe_image.h"
#include "formats/pe/resource_tree.h"
#include "formats/pe/result.h"

namespace korvel::pe {

/// One string or bitmap of a module, as listed by ResourceFile::Entries.
struct ResourceEntry {
  enum class Kind { String, Bitmap };
  Kind kind;
  std::uint32_t id = 0;    ///< strings: the string id
  std::string name;        ///< bitmaps: the resource name
  std::size_t length = 0;  ///< strings: length in UTF-16 units
  BitmapInfo bitmap;       ///< bitmaps
  bool valid = true;       ///< false for a bitmap whose DIB fails the checks
};

/// A module's resources, read where the bytes lie, without copying them. The bytes must
/// outlive the ResourceFile: it can be moved but not copied, so one that an owner of a
/// mapping hands out by reference cannot be taken past the mapping's end.
class ResourceFile {
 public:
  static Result<ResourceFile> Parse(std::span<const std::uint8_t> bytes);
  /// A temporary buffer would be gone before the first look-up.
  static Result<ResourceFile> Parse(std::vector<std::uint8_t>&& bytes) = delete;

  ResourceFile(ResourceFile&&) = default;
  ResourceFile& operator=(ResourceFile&&) = default;
  ResourceFile(const ResourceFile&) = delete;
  ResourceFile& operator=(const ResourceFile&) = delete;

  /// The whole string; NotFound when absent or empty, as Windows' LoadString sees it.
  Result<std::u16string> String(std::uint32_t id) const;
  /// The checked header of the bitmap of that name (names compare as Windows does).
  Result<BitmapInfo> Bitmap(std::string_view name) const;
  /// The bitmap as a complete .bmp file, for QImage::fromData(bytes, "BMP").
  Result<std::vector<std::uint8_t>> BitmapFile(std::string_view name) const;
  /// Strings by id ascending, then bitmaps by name. Lists what the look-ups would find:
  /// the first of entries with the same id or name, stopping where a directory breaks.
  std::vector<ResourceEntry> Entries() const;

 private:
  ResourceFile(std::span<const std::uint8_t> bytes, PeImage image);

  ByteView File() const;
  ResourceTree Tree() const;
  void AppendStrings(std::vector<ResourceEntry>& entries) const;
  void AppendBitmaps(std::vector<ResourceEntry>& entries) const;

  std::span<const std::uint8_t> bytes_;
  PeImage image_;
};

/// Parses `data` and runs every look-up on what it lists, checking that they agree.
/// The one entry point the fuzzer, the tests and the tools share; a disagreement is a
/// bug in this reader and aborts, so that the fuzzer reports it.
void ExerciseResourceFile(const std::uint8_t* data, std::size_t size);

}  // namespace korvel::pe
