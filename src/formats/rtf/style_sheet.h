#pragma once

#include <map>
#include <string>
#include <string_view>

namespace korvel::rtf {

/// The \stylesheet destination, read only for what marks headings: a paragraph style's
/// \outlinelevel, or a name "heading N" (Word and LibreOffice write the built-in names in
/// English whatever the language of the document). Each entry ends with the ';' of its name.
class StyleSheet {
 public:
  void setParagraphStyle(int number);
  /// \cs, \ds, \ts: an entry that is no paragraph style.
  void setOtherStyle();
  void setOutlineLevel(int level);
  void addName(std::string_view bytes);

  /// 1 for a top heading, 0 for a body style and for a style the sheet does not define.
  int headingLevel(int style) const;

 private:
  struct Entry {
    int number = 0;  ///< an entry without \s is style 0, Normal
    bool paragraph = true;
    int outlineLevel = -1;
    std::string name;
  };
  void finish();

  Entry current_;
  std::map<int, int> headingLevels_;
};

/// The heading level of an outline level: \outlinelevel0 is a top heading, 9 is body text.
int HeadingLevelOfOutline(int outlineLevel);

}  // namespace korvel::rtf
