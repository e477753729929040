#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "formats/rtf/formats.h"

namespace korvel::rtf {

/// The \colortbl destination: \redN\greenN\blueN; per entry, an entry without them
/// (the usual first one) meaning the default colour.
class ColorTable {
 public:
  void setRed(int value) { set(current_.red, value); }
  void setGreen(int value) { set(current_.green, value); }
  void setBlue(int value) { set(current_.blue, value); }
  /// Text of the table; each ';' ends an entry.
  void addText(std::string_view text);

  /// None for the default colour and for an index the table does not define.
  std::optional<Rgb> find(int index) const;

 private:
  void set(std::uint8_t& component, int value);

  std::vector<std::optional<Rgb>> entries_;
  Rgb current_;
  bool hasComponent_ = false;
};

}  // namespace korvel::rtf
