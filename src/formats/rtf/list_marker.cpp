#include "formats/rtf/list_marker.h"

#include "formats/rtf/listener.h"

namespace korvel::rtf {

void ListMarker::add(std::u16string_view text, const TextFormat& format) {
  pieces_.push_back({std::u16string(text), std::u16string(format.fontName), format});
}

void ListMarker::sendTo(Listener& listener) {
  for (Piece& piece : pieces_) {
    piece.format.fontName = piece.fontName;
    listener.text(piece.text, piece.format);
  }
  pieces_.clear();
}

}  // namespace korvel::rtf
