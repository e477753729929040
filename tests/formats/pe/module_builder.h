#pragma once

// Builds small PE resource modules in memory: a DOS header, the PE and optional headers,
// one .rsrc section and a resource tree, laid out as the PE format describes and with the
// file ending where the section does. Tests that need a broken module build a good one and
// patch it at the offsets the builder reports.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace korvel::pe::test {

constexpr std::uint32_t kBitmapType = 2;
constexpr std::uint32_t kStringType = 6;
constexpr std::uint32_t kDataType = 10;  // RT_RCDATA
constexpr std::uint16_t kRussian = 0x419;
constexpr std::uint16_t kEnglish = 0x409;
constexpr std::uint16_t kGerman = 0x407;
constexpr std::uint16_t kPe32 = 0x10b;
constexpr std::uint16_t kPe32Plus = 0x20b;
constexpr std::uint32_t kSubdirectory = 0x80000000;

struct TestResource {
  std::uint32_t type;
  std::string name;  ///< empty: the resource is numbered by `id`
  std::uint32_t id = 0;
  std::uint16_t language = kRussian;
  std::vector<std::uint8_t> data;
};

/// A built module and the file offsets of the parts tests patch.
struct TestModule {
  std::vector<std::uint8_t> bytes;
  std::size_t coffHeader = 0;
  std::size_t directoryCount = 0;     ///< NumberOfRvaAndSizes
  std::size_t resourceDirectory = 0;  ///< data directory 2
  std::size_t sectionHeader = 0;
  std::size_t resources = 0;             ///< the root resource directory, at the start of the section
  std::vector<std::size_t> dataEntries;  ///< in the order of the tree (type, then name or id, then language)
};

/// A module holding `resources`; types, names, ids and languages are stored sorted, as
/// resource compilers store them.
TestModule BuildModule(const std::vector<TestResource>& resources, std::uint16_t magic = kPe32Plus);

/// An RT_STRING block: the given strings first, then empty slots up to sixteen.
std::vector<std::uint8_t> StringBlock(const std::vector<std::u16string>& strings);

void Put16(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint16_t value);
void Put32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value);
std::uint32_t Get32(const std::vector<std::uint8_t>& bytes, std::size_t offset);

}  // namespace korvel::pe::test
