#pragma once
// The three resource modules beside the program, each named here once: the windows, the
// point catalogue and the data check all name a module by this enum.

#include <array>
#include <string_view>

namespace korvel {

enum class Module {
  Kzw,   ///< the points of the stems' and branches' tables: descriptions and pictures
  Klg,   ///< the confluent points in their methods' words, and the eight trigrams
  Kwzg,  ///< the pictures of the stems and branches
};

struct ModuleRow {
  Module module;
  std::string_view fileName;
};

inline constexpr std::array<ModuleRow, 3> kModules{{
    {Module::Kzw, "Kzw.dll"},
    {Module::Klg, "Klg.dll"},
    {Module::Kwzg, "Kwzg.dll"},
}};

static_assert([] {
  for (std::size_t i = 0; i < kModules.size(); ++i)
    if (static_cast<std::size_t>(kModules[i].module) != i) return false;
  return true;
}());

constexpr std::string_view ModuleFileName(Module module) { return kModules[static_cast<std::size_t>(module)].fileName; }

}  // namespace korvel
