#include "formats/rtf/field_instruction.h"

#include <algorithm>
#include <vector>

namespace korvel::rtf {

namespace {

bool IsSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == 0x00A0; }

// Words of a field instruction: a quoted argument is one word without its quotes.
std::vector<std::u16string_view> Words(std::u16string_view instruction) {
  std::vector<std::u16string_view> words;
  std::size_t i = 0;
  while (i < instruction.size()) {
    if (IsSpace(instruction[i])) {
      ++i;
      continue;
    }
    if (instruction[i] == u'"') {
      const std::size_t end = std::min(instruction.find(u'"', i + 1), instruction.size());
      words.push_back(instruction.substr(i + 1, end - i - 1));
      i = end + 1;
      continue;
    }
    std::size_t end = i;
    while (end < instruction.size() && !IsSpace(instruction[end])) ++end;
    words.push_back(instruction.substr(i, end - i));
    i = end;
  }
  return words;
}

bool IsHyperlink(std::u16string_view word) {
  constexpr std::u16string_view kName = u"HYPERLINK";
  return std::equal(word.begin(), word.end(), kName.begin(), kName.end(),
                    [](char16_t a, char16_t b) { return (a >= u'a' && a <= u'z' ? a - 32 : a) == b; });
}

}  // namespace

// Switches: \l names the bookmark, \o (a tip) and \t (a frame) take an argument that is
// no part of the target, \m and \n none.
std::optional<std::u16string> HyperlinkTarget(std::u16string_view instruction) {
  const std::vector<std::u16string_view> words = Words(instruction);
  if (words.empty() || !IsHyperlink(words.front())) return std::nullopt;
  std::u16string address;
  std::u16string bookmark;
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::u16string_view word = words[i];
    const bool takesArgument = word == u"\\o" || word == u"\\t";
    if (word == u"\\l" && i + 1 < words.size())
      bookmark = words[++i];
    else if (takesArgument)
      ++i;
    else if (!word.starts_with(u'\\') && address.empty())
      address = word;
  }
  if (!bookmark.empty()) address += u'#' + bookmark;
  if (address.empty()) return std::nullopt;
  return address;
}

}  // namespace korvel::rtf
