#pragma once

// The PE resource reader. The program's resource modules (Kzw.dll, Klg.dll, Kwzg.dll)
// are resource-only Windows DLLs that users may replace, so they are read as hostile
// data, never loaded or executed.
//
// Data flow: ResourceFile reads the file's bytes through a ByteSource: a buffer in
// memory, or the files layer's file read piece by piece as each look-up needs it. PeImage checks the
// DOS, PE, COFF and optional headers and the section table, and finds the resource
// directory through data directory 2. ResourceTree walks type → name or id → language
// (Russian preferred, or the one a string is asked in) to a data entry, whose bytes
// string_table (RT_STRING blocks), dib (RT_BITMAP, checked and wrapped into a .bmp file)
// or png (PNG pictures as RT_RCDATA, their header checked) interpret. Every read goes through a
// ByteView that returns an Error, with the file offset, instead of leaving the file;
// limits.h bounds what a file may claim. Errors are codes, worded in English by Describe;
// the files layer tells the user in its own words.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/pe/byte_source.h"
#include "formats/pe/dib.h"
#include "formats/pe/language.h"
#include "formats/pe/pe_image.h"
#include "formats/pe/png.h"
#include "formats/pe/resource_tree.h"
#include "formats/pe/result.h"

namespace korvel::pe {

/// One string, bitmap or PNG picture of a module, as listed by ResourceFile::Entries.
struct ResourceEntry {
  enum class Kind { String, Bitmap, Png };
  Kind kind;
  std::uint32_t id = 0;    ///< strings: the string id
  std::string name;        ///< pictures: the resource name
  std::size_t length = 0;  ///< strings: length in UTF-16 units
  BitmapInfo bitmap;       ///< pictures
  bool valid = true;       ///< false for a picture that fails the checks of its kind
};

/// A module's resources, read from their source as each look-up needs them; the headers
/// are read once, when it is parsed.
class ResourceFile {
 public:
  static Result<ResourceFile> parse(std::unique_ptr<const ByteSource> source);
  /// Over bytes in memory, which must outlive the ResourceFile.
  static Result<ResourceFile> parse(std::span<const std::uint8_t> bytes);
  /// A temporary buffer would be gone before the first look-up.
  static Result<ResourceFile> parse(std::vector<std::uint8_t>&& bytes) = delete;

  /// The whole string in that language. Where the module holds none there, or cannot read
  /// it there, the string in Russian, and without Russian in the first language its block
  /// is stored in: a translation that lacks a string shows the original. NotFound when
  /// absent or empty, as Windows' LoadString sees it.
  Result<std::u16string> string(std::uint32_t id, Language language = Language::Russian) const;
  /// The string stored in that language only, without falling back: what a translation
  /// is checked by. NotFound when that language has no block for it or leaves it empty.
  Result<std::u16string> stringIn(std::uint32_t id, Language language) const;
  /// The checked header of the bitmap of that name (names compare as Windows does).
  Result<BitmapInfo> bitmap(std::string_view name) const;
  /// The bitmap as a complete .bmp file, for QImage::fromData(bytes, "BMP"); with
  /// `topRows`, only so many rows from its top are read.
  Result<std::vector<std::uint8_t>> bitmapFile(std::string_view name, std::uint64_t topRows = kAllRows) const;
  /// The checked header of the PNG picture stored as RT_RCDATA under that name.
  Result<BitmapInfo> png(std::string_view name) const;
  /// That PNG picture's bytes, for QImage::fromData(bytes, "PNG").
  Result<std::vector<std::uint8_t>> pngFile(std::string_view name) const;
  /// Strings by id ascending, then bitmaps by name, then PNG pictures by name. Lists what the look-ups would find:
  /// the first of entries with the same id or name, stopping where a directory breaks.
  std::vector<ResourceEntry> entries() const;

 private:
  ResourceFile(std::unique_ptr<const ByteSource> source, PeImage image);

  ByteView file() const;
  ResourceTree tree() const;
  void appendStrings(std::vector<ResourceEntry>& entries) const;
  void appendPictures(std::uint32_t type, ResourceEntry::Kind kind, std::vector<ResourceEntry>& entries) const;

  std::unique_ptr<const ByteSource> source_;
  PeImage image_;
};

/// Parses `data` and runs every look-up on what it lists, checking that they agree.
/// The one entry point the fuzzer, the tests and the tools share; a disagreement is a
/// bug in this reader and aborts, so that the fuzzer reports it.
void ExerciseResourceFile(const std::uint8_t* data, std::size_t size);

}  // namespace korvel::pe
