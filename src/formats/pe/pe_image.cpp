#include "formats/pe/pe_image.h"

#include <algorithm>
#include <array>

#include "formats/pe/limits.h"

namespace korvel::pe {
namespace {

constexpr std::uint16_t kDosMagic = 0x5a4d;         // "MZ"
constexpr std::uint32_t kPeSignature = 0x00004550;  // "PE\0\0"
constexpr std::uint32_t kResourceDirectoryIndex = 2;
// The directories the format defines; any further ones mean nothing to a loader.
constexpr std::uint32_t kDefinedDirectories = 16;
// PE32 and PE32+ keep these at the same place in the optional header.
constexpr std::uint32_t kEntryPointOffset = 16;
constexpr std::uint32_t kSubsystemOffset = 68;

struct DosHeader {
  std::uint16_t magic;
  std::uint8_t unused[58];
  std::uint32_t peOffset;  ///< e_lfanew
};
static_assert(sizeof(DosHeader) == 64);

struct CoffHeader {
  std::uint16_t machine;
  std::uint16_t numberOfSections;
  std::uint32_t timeDateStamp;
  std::uint32_t pointerToSymbolTable;
  std::uint32_t numberOfSymbols;
  std::uint16_t sizeOfOptionalHeader;
  std::uint16_t characteristics;
};
static_assert(sizeof(CoffHeader) == 20);

struct SectionHeader {
  char name[8];
  std::uint32_t virtualSize;
  std::uint32_t virtualAddress;
  std::uint32_t sizeOfRawData;
  std::uint32_t pointerToRawData;
  std::uint32_t pointerToRelocations;
  std::uint32_t pointerToLinenumbers;
  std::uint16_t numberOfRelocations;
  std::uint16_t numberOfLinenumbers;
  std::uint32_t characteristics;
};
static_assert(sizeof(SectionHeader) == 40);

/// Where PE32 and PE32+ keep the data directories within the optional header.
struct OptionalHeaderLayout {
  std::uint16_t magic;
  std::uint32_t directoryCountOffset;  ///< NumberOfRvaAndSizes
  std::uint32_t directoriesOffset;
};

constexpr std::array kOptionalHeaderLayouts = {
    OptionalHeaderLayout{0x10b, 92, 96},    // PE32
    OptionalHeaderLayout{0x20b, 108, 112},  // PE32+
};

const OptionalHeaderLayout* FindLayout(std::uint16_t magic) {
  for (const OptionalHeaderLayout& layout : kOptionalHeaderLayouts)
    if (layout.magic == magic) return &layout;
  return nullptr;
}

// The COFF header's fields, then entry point, subsystem and data directories from the
// optional header at `offset`, which must lie within the size the COFF header declares.
Result<ImageKind> ReadImageKind(const ByteView& file, const CoffHeader& coff, std::uint64_t offset) {
  const std::uint16_t size = coff.sizeOfOptionalHeader;
  const auto magic = file.read<std::uint16_t>(offset);
  if (!magic) return magic.error();
  const OptionalHeaderLayout* layout = FindLayout(*magic);
  if (layout == nullptr || size < layout->directoriesOffset) return Error{ErrorCode::BadHeader, offset};
  const auto entryPoint = file.read<std::uint32_t>(offset + kEntryPointOffset);
  const auto subsystem = file.read<std::uint16_t>(offset + kSubsystemOffset);
  const auto count = file.read<std::uint32_t>(offset + layout->directoryCountOffset);
  if (!entryPoint) return entryPoint.error();
  if (!subsystem) return subsystem.error();
  if (!count) return count.error();
  if (*count > (size - layout->directoriesOffset) / sizeof(DataDirectory))
    return Error{ErrorCode::BadHeader, offset + layout->directoryCountOffset};
  auto directories =
      file.readArray<DataDirectory>(offset + layout->directoriesOffset, std::min(*count, kDefinedDirectories));
  if (!directories) return directories.error();
  return ImageKind{coff.machine, coff.characteristics, *subsystem, *entryPoint, std::move(*directories)};
}

Result<Section> CheckSection(const ByteView& file, const SectionHeader& header, std::uint64_t headerOffset) {
  // Past VirtualSize the loader fills with zeros, past SizeOfRawData nothing is in the file.
  const std::uint32_t size =
      header.virtualSize == 0 ? header.sizeOfRawData : std::min(header.virtualSize, header.sizeOfRawData);
  if (size > 0 && !file.contains(header.pointerToRawData, size)) return Error{ErrorCode::BadSection, headerOffset};
  const std::string name(header.name, std::find(std::begin(header.name), std::end(header.name), '\0'));
  return Section{name, header.virtualAddress, size, header.pointerToRawData, header.characteristics};
}

}  // namespace

Result<PeImage> PeImage::parse(const ByteView& file) {
  const ByteView notPe = file.reporting(ErrorCode::NotPe);
  const auto magic = notPe.read<std::uint16_t>(0);
  if (!magic || *magic != kDosMagic) return notPe.fail(0);
  const auto dos = file.read<DosHeader>(0);
  if (!dos) return dos.error();
  const auto signature = notPe.read<std::uint32_t>(dos->peOffset);
  if (!signature || *signature != kPeSignature) return notPe.fail(dos->peOffset);

  const std::uint64_t coffOffset = std::uint64_t{dos->peOffset} + sizeof(kPeSignature);
  const auto coff = file.read<CoffHeader>(coffOffset);
  if (!coff) return coff.error();
  if (coff->numberOfSections > kMaxSections) return Error{ErrorCode::BadHeader, coffOffset};
  const std::uint64_t optionalOffset = coffOffset + sizeof(CoffHeader);
  auto kind = ReadImageKind(file, *coff, optionalOffset);
  if (!kind) return kind.error();
  if (kind->directories.size() <= kResourceDirectoryIndex) return Error{ErrorCode::NoResources, optionalOffset};
  const DataDirectory directory = kind->directories[kResourceDirectoryIndex];

  const std::uint64_t sectionsOffset = optionalOffset + coff->sizeOfOptionalHeader;
  const auto headers = file.readArray<SectionHeader>(sectionsOffset, coff->numberOfSections);
  if (!headers) return headers.error();
  PeImage image;
  image.kind = std::move(*kind);
  for (std::size_t i = 0; i < headers->size(); ++i) {
    const auto section = CheckSection(file, (*headers)[i], sectionsOffset + i * sizeof(SectionHeader));
    if (!section) return section.error();
    image.sections.push_back(*section);
  }

  if (directory.rva == 0 || directory.size == 0) return Error{ErrorCode::NoResources, optionalOffset};
  const auto resources = image.locate(directory.rva);
  if (!resources) return Error{ErrorCode::BadHeader, optionalOffset};
  image.resources = *resources;
  return image;
}

std::optional<FileRange> PeImage::locate(std::uint32_t rva) const {
  for (const Section& section : sections) {
    if (rva < section.rva || rva - section.rva >= section.size) continue;
    const std::uint32_t delta = rva - section.rva;
    return FileRange{std::uint64_t{section.fileOffset} + delta, section.size - delta};
  }
  return std::nullopt;
}

}  // namespace korvel::pe
