#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "formats/pe/byte_view.h"
#include "formats/pe/result.h"

namespace korvel::pe {

/// The file-backed part of one section.
struct Section {
  std::string name;  ///< up to 8 bytes, as stored
  std::uint32_t rva = 0;
  std::uint32_t size = 0;  ///< min(VirtualSize, SizeOfRawData); SizeOfRawData when VirtualSize is 0
  std::uint32_t fileOffset = 0;
  std::uint32_t characteristics = 0;  ///< IMAGE_SCN_* flags: contents and access
};

/// One entry of the optional header's data directories.
struct DataDirectory {
  std::uint32_t rva = 0;
  std::uint32_t size = 0;
};

/// The fields that say what kind of image a file is.
struct ImageKind {
  std::uint16_t machine = 0;
  std::uint16_t characteristics = 0;  ///< IMAGE_FILE_* flags, e.g. DLL
  std::uint16_t subsystem = 0;
  std::uint32_t entryPoint = 0;  ///< AddressOfEntryPoint; 0 when nothing runs on loading
  /// As many as the header declares, up to the 16 the format defines.
  std::vector<DataDirectory> directories;
};

/// Where an RVA lies in the file, and how many bytes of its section follow it there.
struct FileRange {
  std::uint64_t offset = 0;
  std::uint64_t size = 0;
};

/// What the resource reader needs from a PE32 or PE32+ image's headers: the section table
/// (checked to lie within the file) and the resource directory of data directory 2; and
/// what kind of image it is, for the checks that a module is resource-only.
struct PeImage {
  ImageKind kind;
  std::vector<Section> sections;
  /// The resource directory up to the end of its section; offsets in the tree count from
  /// here. The directory's declared size bounds nothing: the section's does.
  FileRange resources;

  static Result<PeImage> parse(const ByteView& file);

  /// The file position of `rva`, if a section holds it.
  std::optional<FileRange> locate(std::uint32_t rva) const;
};

}  // namespace korvel::pe
