#include "module_builder.h"

#include <map>
#include <tuple>

namespace korvel::pe::test {
namespace {

constexpr std::uint32_t kSectionRva = 0x1000;
constexpr std::size_t kPeOffset = 0x40;
constexpr std::size_t kCoffSize = 20;
constexpr std::size_t kSectionHeaderSize = 40;
constexpr std::uint32_t kDataDirectories = 16;

/// Where NumberOfRvaAndSizes and the data directories lie in each optional header.
struct OptionalHeader {
  std::uint16_t magic;
  std::size_t directoryCount;
  std::size_t directories;
};
constexpr OptionalHeader kPe32Header{kPe32, 92, 96};
constexpr OptionalHeader kPe32PlusHeader{kPe32Plus, 108, 112};

// Named entries sort before numbered ones, as a directory stores them.
using Key = std::tuple<bool, std::string, std::uint32_t>;
using Tree = std::map<std::uint32_t, std::map<Key, std::map<std::uint16_t, std::vector<std::uint8_t>>>>;

void Append16(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Pad4(std::vector<std::uint8_t>& out) { out.resize((out.size() + 3) / 4 * 4, 0); }

/// Writes the resource section; offsets in it count from its start.
class SectionWriter {
 public:
  std::vector<std::uint8_t> bytes;
  std::vector<std::size_t> dataEntries;

  std::size_t directory(std::size_t named, std::size_t numbered) {
    const std::size_t offset = bytes.size();
    bytes.resize(offset + 16 + 8 * (named + numbered), 0);
    Put16(bytes, offset + 12, static_cast<std::uint16_t>(named));
    Put16(bytes, offset + 14, static_cast<std::uint16_t>(numbered));
    return offset;
  }

  void entry(std::size_t directory, std::size_t index, std::uint32_t name, std::uint32_t target) {
    Put32(bytes, directory + 16 + 8 * index, name);
    Put32(bytes, directory + 20 + 8 * index, target);
  }

  std::uint32_t name(const std::string& name) {
    const auto offset = static_cast<std::uint32_t>(bytes.size());
    Append16(bytes, static_cast<std::uint16_t>(name.size()));
    for (const char c : name) Append16(bytes, static_cast<std::uint8_t>(c));
    Pad4(bytes);
    return offset | kSubdirectory;  // the same high bit marks a name
  }

  std::uint32_t data(const std::vector<std::uint8_t>& data) {
    const std::size_t dataOffset = bytes.size();
    bytes.insert(bytes.end(), data.begin(), data.end());
    Pad4(bytes);
    const std::size_t entry = bytes.size();
    bytes.resize(entry + 16, 0);
    Put32(bytes, entry, kSectionRva + static_cast<std::uint32_t>(dataOffset));
    Put32(bytes, entry + 4, static_cast<std::uint32_t>(data.size()));
    dataEntries.push_back(entry);
    return static_cast<std::uint32_t>(entry);
  }

  void write(const Tree& tree) {
    const std::size_t root = directory(0, tree.size());
    std::size_t typeIndex = 0;
    for (const auto& [type, items] : tree) {
      std::size_t named = 0;
      for (const auto& item : items) named += std::get<0>(item.first) ? 0 : 1;
      const std::size_t itemsDirectory = directory(named, items.size() - named);
      entry(root, typeIndex++, type, kSubdirectory | static_cast<std::uint32_t>(itemsDirectory));
      std::size_t itemIndex = 0;
      for (const auto& [key, languages] : items) {
        const auto& [numbered, itemName, id] = key;
        const std::uint32_t nameField = numbered ? id : name(itemName);
        const std::size_t languagesDirectory = directory(0, languages.size());
        entry(itemsDirectory, itemIndex++, nameField, kSubdirectory | static_cast<std::uint32_t>(languagesDirectory));
        std::size_t languageIndex = 0;
        for (const auto& [language, content] : languages)
          entry(languagesDirectory, languageIndex++, language, data(content));
      }
    }
  }
};

}  // namespace

void Put16(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint16_t value) {
  bytes[offset] = static_cast<std::uint8_t>(value);
  bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

void Put32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value) {
  Put16(bytes, offset, static_cast<std::uint16_t>(value));
  Put16(bytes, offset + 2, static_cast<std::uint16_t>(value >> 16));
}

std::uint32_t Get32(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value |= std::uint32_t{bytes[offset + i]} << (8 * i);
  return value;
}

TestModule BuildModule(const std::vector<TestResource>& resources, std::uint16_t magic) {
  Tree tree;
  for (const TestResource& r : resources) tree[r.type][Key{r.name.empty(), r.name, r.id}][r.language] = r.data;
  SectionWriter section;
  section.write(tree);

  const OptionalHeader& optional = magic == kPe32 ? kPe32Header : kPe32PlusHeader;
  const std::size_t optionalSize = optional.directories + 8 * kDataDirectories;
  TestModule module;
  module.coffHeader = kPeOffset + 4;
  const std::size_t optionalHeader = module.coffHeader + kCoffSize;
  module.directoryCount = optionalHeader + optional.directoryCount;
  module.resourceDirectory = optionalHeader + optional.directories + 8 * 2;
  module.sectionHeader = optionalHeader + optionalSize;
  module.resources = module.sectionHeader + kSectionHeaderSize;
  for (const std::size_t entry : section.dataEntries) module.dataEntries.push_back(module.resources + entry);

  std::vector<std::uint8_t>& bytes = module.bytes;
  bytes.resize(module.resources, 0);
  Put16(bytes, 0, 0x5a4d);  // "MZ"
  Put32(bytes, 0x3c, kPeOffset);
  Put32(bytes, kPeOffset, 0x00004550);      // "PE\0\0"
  Put16(bytes, module.coffHeader, 0x8664);  // x86-64
  Put16(bytes, module.coffHeader + 2, 1);   // one section
  Put16(bytes, module.coffHeader + 16, static_cast<std::uint16_t>(optionalSize));
  Put16(bytes, module.coffHeader + 18, 0x2022);  // executable, large-address-aware DLL
  Put16(bytes, optionalHeader, magic);
  Put32(bytes, module.directoryCount, kDataDirectories);
  const auto sectionSize = static_cast<std::uint32_t>(section.bytes.size());
  Put32(bytes, module.resourceDirectory, kSectionRva);
  Put32(bytes, module.resourceDirectory + 4, sectionSize);
  const std::string name = ".rsrc";
  std::copy(name.begin(), name.end(), bytes.begin() + static_cast<std::ptrdiff_t>(module.sectionHeader));
  Put32(bytes, module.sectionHeader + 8, sectionSize);  // VirtualSize
  Put32(bytes, module.sectionHeader + 12, kSectionRva);
  Put32(bytes, module.sectionHeader + 16, sectionSize);  // SizeOfRawData
  Put32(bytes, module.sectionHeader + 20, static_cast<std::uint32_t>(module.resources));
  bytes.insert(bytes.end(), section.bytes.begin(), section.bytes.end());
  return module;
}

std::vector<std::uint8_t> StringBlock(const std::vector<std::u16string>& strings) {
  std::vector<std::uint8_t> block;
  for (std::size_t i = 0; i < 16; ++i) {
    const std::u16string text = i < strings.size() ? strings[i] : std::u16string();
    Append16(block, static_cast<std::uint16_t>(text.size()));
    for (const char16_t unit : text) Append16(block, unit);
  }
  return block;
}

}  // namespace korvel::pe::test
