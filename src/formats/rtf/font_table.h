#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "formats/rtf/code_pages.h"
#include "formats/rtf/formats.h"

namespace korvel::rtf {

struct Font {
  std::u16string name;
  int codePage = 0;  ///< from \cpg or \fcharset; 0 defers to the document's \ansicpg
  FontFamily family = FontFamily::Any;
};

/// The \fonttbl destination: entries are defined by \fN and named by the text up to ';'.
class FontTable {
 public:
  void begin(int index);
  void setCharset(int charset);
  void setCodePage(int codePage);
  void setFamily(FontFamily family);
  /// Name bytes in the entry's own code page; a ';' ends the name.
  void addName(std::string_view bytes);
  /// Decodes the names once the table is complete.
  void finish(CodePageDecoder& decoder, int ansiCodePage);

  /// nullptr for an index the table does not define.
  const Font* find(int index) const;

 private:
  struct Entry {
    Font font;
    std::string nameBytes;
    bool nameComplete = false;
  };
  std::map<int, Entry> entries_;
  Entry* current_ = nullptr;
  std::vector<Entry*> undecoded_;  ///< entries with name bytes since the last finish()
};

}  // namespace korvel::rtf
