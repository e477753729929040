#include "formats/rtf/picture_reader.h"

#include <algorithm>

#include "formats/rtf/limits.h"
#include "formats/rtf/tokenizer.h"

namespace korvel::rtf {

void PictureReader::begin() {
  picture_ = {};
  data_.clear();
  highNibble_ = -1;
}

bool PictureReader::handle(Word word, int value) {
  switch (word) {
    case Word::PictPng:
      picture_.type = PictureType::Png;
      break;
    case Word::PictJpeg:
      picture_.type = PictureType::Jpeg;
      break;
    case Word::PictOther:
      picture_.type = PictureType::Other;
      break;
    case Word::PictWidth:
      picture_.width = std::clamp(value, 0, kMaxLength);
      break;
    case Word::PictHeight:
      picture_.height = std::clamp(value, 0, kMaxLength);
      break;
    case Word::PictGoalWidth:
      picture_.goalWidth = std::clamp(value, 0, kMaxLength);
      break;
    case Word::PictGoalHeight:
      picture_.goalHeight = std::clamp(value, 0, kMaxLength);
      break;
    // Word writes 1..1000 percent; more would only make a hostile picture huge.
    case Word::PictScaleX:
      picture_.scaleX = std::clamp(value, 1, 1000);
      break;
    case Word::PictScaleY:
      picture_.scaleY = std::clamp(value, 1, 1000);
      break;
    default:
      return false;
  }
  return true;
}

void PictureReader::addHex(std::string_view text) {
  for (const char c : text) {
    const int digit = HexValue(c);
    if (digit < 0) continue;
    if (highNibble_ < 0) {
      highNibble_ = digit;
    } else {
      data_.push_back(static_cast<char>(highNibble_ * 16 + digit));
      highNibble_ = -1;
    }
  }
}

Picture PictureReader::result() const {
  Picture picture = picture_;
  picture.data = data_;
  return picture;
}

}  // namespace korvel::rtf
