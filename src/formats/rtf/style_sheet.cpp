#include "formats/rtf/style_sheet.h"

#include <algorithm>
#include <cctype>

#include "formats/rtf/limits.h"

namespace korvel::rtf {

namespace {

/// Qt knows six heading levels, as HTML does; deeper outline levels join the sixth.
constexpr int kDeepestHeading = 6;
constexpr std::string_view kHeadingName = "heading ";

/// Style names are short; a longer one is no heading name, so the rest need not be kept.
constexpr std::size_t kNameKept = 64;

// "heading 1" … "heading 9" in any case; Word may add aliases after a comma.
int HeadingLevelOfName(std::string_view name) {
  name = name.substr(0, name.find(','));
  while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  if (name.size() != kHeadingName.size() + 1) return 0;
  for (std::size_t i = 0; i < kHeadingName.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(name[i])) != kHeadingName[i]) return 0;
  const char digit = name.back();
  return digit >= '1' && digit <= '9' ? std::min(digit - '0', kDeepestHeading) : 0;
}

}  // namespace

int HeadingLevelOfOutline(int outlineLevel) {
  return outlineLevel >= 0 && outlineLevel <= 8 ? std::min(outlineLevel + 1, kDeepestHeading) : 0;
}

void StyleSheet::setParagraphStyle(int number) {
  current_.number = number;
  current_.paragraph = true;
}

void StyleSheet::setOtherStyle() { current_.paragraph = false; }

void StyleSheet::setOutlineLevel(int level) { current_.outlineLevel = level; }

void StyleSheet::addName(std::string_view bytes) {
  for (const char c : bytes) {
    if (c == ';')
      finish();
    else if (current_.name.size() < kNameKept)
      current_.name.push_back(c);
  }
}

void StyleSheet::finish() {
  const int level =
      current_.outlineLevel >= 0 ? HeadingLevelOfOutline(current_.outlineLevel) : HeadingLevelOfName(current_.name);
  if (current_.paragraph && level > 0 && headingLevels_.size() < static_cast<std::size_t>(kMaxTableEntries))
    headingLevels_[current_.number] = level;
  current_ = {};
}

int StyleSheet::headingLevel(int style) const {
  const auto found = headingLevels_.find(style);
  return found == headingLevels_.end() ? 0 : found->second;
}

}  // namespace korvel::rtf
