#include "formats/rtf/color_table.h"

#include <algorithm>

#include "formats/rtf/limits.h"

namespace korvel::rtf {

void ColorTable::set(std::uint8_t& component, int value) {
  component = static_cast<std::uint8_t>(std::clamp(value, 0, 255));
  hasComponent_ = true;
}

void ColorTable::addText(std::string_view text) {
  for (const char c : text) {
    if (c != ';') continue;
    if (entries_.size() < static_cast<std::size_t>(kMaxTableEntries))
      entries_.push_back(hasComponent_ ? std::optional<Rgb>(current_) : std::nullopt);
    current_ = {};
    hasComponent_ = false;
  }
}

std::optional<Rgb> ColorTable::find(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= entries_.size()) return std::nullopt;
  return entries_[static_cast<std::size_t>(index)];
}

}  // namespace korvel::rtf
