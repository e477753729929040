#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "formats/pe/byte_view.h"
#include "formats/pe/result.h"

namespace korvel::pe {

/// The file-backed part of one section.
struct Section {
  std::uint32_t rva = 0;
  std::uint32_t size = 0;  ///< min(VirtualSize, SizeOfRawData); SizeOfRawData when VirtualSize is 0
  std::uint32_t fileOffset = 0;
};

/// Where an RVA lies in the file, and how many bytes of its section follow it there.
struct FileRange {
  std::uint64_t offset = 0;
  std::uint64_t size = 0;
};

/// What the resource reader needs from a PE32 or PE32+ image's headers: the section table
/// (checked to lie within the file) and the resource directory of data directory 2.
struct PeImage {
  std::vector<Section> sections;
  /// The resource directory up to the end of its section; offsets in the tree count from
  /// here. The directory's declared size bounds nothing: the section's does.
  FileRange resources;

  static Result<PeImage> Parse(const ByteView& file);

  /// The file position of `rva`, if a section holds it.
  std::optional<FileRange> Locate(std::uint32_t rva) const;
};

}  // namespace korvel::pe
