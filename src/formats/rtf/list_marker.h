#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/rtf/formats.h"

namespace korvel::rtf {

class Listener;

/// The text of a list item's marker (\listtext), held until the item's paragraph names
/// its list level: Writer writes \ls after the marker, and some levels draw none.
class ListMarker {
 public:
  void add(std::u16string_view text, const TextFormat& format);
  bool empty() const { return pieces_.empty(); }
  /// Sends the marker's text to the listener, or drops it; either way it is gone.
  void sendTo(Listener& listener);
  void drop() { pieces_.clear(); }

 private:
  struct Piece {
    std::u16string text;
    std::u16string fontName;  ///< the format's own copy: the font table may change meanwhile
    TextFormat format;
  };
  std::vector<Piece> pieces_;
};

}  // namespace korvel::rtf
