// Writes the fixture module's bitmap as a .bmp file, for windres to compile.
#include <cstdio>

#include "dib_writer.h"

int main(int argc, char** argv) {
  using namespace korvel::pe::test;
  if (argc != 2) return 2;
  const std::vector<std::uint8_t> dib = WriteDib(kFixtureFormat);
  const std::uint32_t pixelsAt =
      14 + kFixtureFormat.headerSize + 4 * static_cast<std::uint32_t>(PaletteSize(kFixtureFormat));
  std::vector<std::uint8_t> file = {'B', 'M'};
  detail::Append(file, static_cast<std::uint32_t>(14 + dib.size()), 4);
  detail::Append(file, 0, 4);
  detail::Append(file, pixelsAt, 4);
  file.insert(file.end(), dib.begin(), dib.end());
  std::FILE* out = std::fopen(argv[1], "wb");
  if (out == nullptr) return 1;
  const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
  return std::fclose(out) == 0 && written ? 0 : 1;
}
