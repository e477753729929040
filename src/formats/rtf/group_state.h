#pragma once

#include "formats/rtf/control_words.h"
#include "formats/rtf/formats.h"

namespace korvel::rtf {

/// Character formatting as the file sets it, with font and colours still table indices.
struct CharacterState {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  bool caps = false;
  bool smallCaps = false;
  bool hidden = false;  ///< \v text is not shown
  VerticalPosition vertical = VerticalPosition::Normal;
  int fontSize = 24;
  int font = -1;       ///< -1: the \deff font
  int foreground = 0;  ///< colour table index; 0 is the default colour
  int background = 0;
};

struct ParagraphState {
  ParagraphFormat format;
  bool inTable = false;  ///< \intbl or \itapN with N > 0
};

/// What RTF saves at { and restores at }.
struct GroupState {
  CharacterState character;
  ParagraphState paragraph;
  Destination destination = Destination::Text;
  int unicodeSkip = 1;  ///< \ucN: fallback characters after each \uN
};

}  // namespace korvel::rtf
