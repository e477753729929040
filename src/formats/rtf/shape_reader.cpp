#include "formats/rtf/shape_reader.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "formats/rtf/limits.h"

namespace korvel::rtf {

namespace {

int ClampLength(int twips) { return std::clamp(twips, -kMaxLength, kMaxLength); }

/// Property names and the numbers of their values are short; longer text is no name
/// this reader looks for.
constexpr std::size_t kPropertyTextKept = 32;

// posh and posrelh, as Word numbers them.
constexpr int kAlignedLeft = 1;
constexpr int kAlignedCenter = 2;
constexpr int kAlignedRight = 3;
constexpr int kFromPage = 1;
constexpr int kFromCharacter = 3;

/// How far a box may lie from the middle of the column and still be centred there: word
/// processors round its place to a twip or two.
constexpr int kCenterTolerance = 72;

void Keep(std::string& kept, std::string_view bytes) {
  kept.append(bytes.substr(0, kPropertyTextKept - std::min(kept.size(), kPropertyTextKept)));
}

int Number(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  int number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

}  // namespace

void ShapeReader::begin() { *this = {}; }

bool ShapeReader::handle(Word word, int value) {
  switch (word) {
    case Word::ShapeLeft:
      left_ = ClampLength(value);
      break;
    case Word::ShapeTop:
      top_ = ClampLength(value);
      break;
    case Word::ShapeRight:
      right_ = ClampLength(value);
      break;
    case Word::ShapeBottom:
      bottom_ = ClampLength(value);
      break;
    case Word::ShapeFromPage:
      relativeToPage_ = true;
      break;
    case Word::ShapeFromMargin:
      relativeToPage_ = false;
      break;
    default:
      return false;
  }
  return true;
}

void ShapeReader::addName(std::string_view bytes) { Keep(name_, bytes); }

void ShapeReader::addValue(std::string_view bytes) { Keep(value_, bytes); }

void ShapeReader::endValue() {
  if (name_ == "posh") horizontalAlignment_ = Number(value_);
  if (name_ == "posrelh") {
    const int from = Number(value_);
    relativeToCharacter_ = from == kFromCharacter;
    relativeToPage_ = from == kFromPage;
  }
}

void ShapeReader::sizePicture(Picture& picture) const {
  if (right_ <= left_ || bottom_ <= top_) return;
  picture.goalWidth = right_ - left_;
  picture.goalHeight = bottom_ - top_;
  picture.scaleX = 100;
  picture.scaleY = 100;
}

// Writer anchors a picture placed as a character to that character, at no distance.
ShapePlacement ShapeReader::placement(int marginLeft, int columnWidth) const {
  if (relativeToCharacter_ && left_ == 0) return ShapePlacement::Inline;
  switch (horizontalAlignment_) {
    case kAlignedLeft:
      return ShapePlacement::Left;
    case kAlignedCenter:
      return ShapePlacement::Center;
    case kAlignedRight:
      return ShapePlacement::Right;
    default:
      break;
  }
  const int left = relativeToPage_ ? left_ - marginLeft : left_;
  const int right = relativeToPage_ ? right_ - marginLeft : right_;
  if (std::abs(left - (columnWidth - right)) <= kCenterTolerance) return ShapePlacement::Center;
  if (right >= columnWidth - kCenterTolerance && left > kCenterTolerance) return ShapePlacement::Right;
  return ShapePlacement::Left;
}

}  // namespace korvel::rtf
