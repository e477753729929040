#pragma once

#include <string>
#include <string_view>

#include "formats/rtf/control_words.h"
#include "formats/rtf/formats.h"

namespace korvel::rtf {

/// The \pict destination: the picture's type and size words and its data, written as
/// hex digits or as \bin bytes.
class PictureReader {
 public:
  void begin();
  /// Applies the word when it describes the picture; false when it does not.
  bool handle(Word word, int value);
  /// Hex digits; anything else between them (spaces) is passed over.
  void addHex(std::string_view text);
  void addBinary(std::string_view data) { data_.append(data); }
  /// Valid until the next begin().
  Picture result() const;

 private:
  Picture picture_;
  std::string data_;
  int highNibble_ = -1;  ///< the first digit of a byte whose second is still to come
};

}  // namespace korvel::rtf
