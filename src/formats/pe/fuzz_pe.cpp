// libFuzzer entry point for the PE resource reader.
#include <cstddef>
#include <cstdint>

#include "formats/pe/resource_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  korvel::pe::ExerciseResourceFile(data, size);
  return 0;
}
