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
  void Begin(int index);
  void SetCharset(int charset);
  void SetCodePage(int codePage);
  void SetFamily(FontFamily family);
  /// Name bytes in the entry's own code page; a ';' ends the name.
  void AddName(std::string_view bytes);
  /// Decodes the names once the table is complete.
  void Finish(CodePageDecoder& decoder, int ansiCodePage);

  /// nullptr for an index the table does not define.
  const Font* Find(int index) const;

 private:
  struct Entry {
    Font font;
    std::string nameBytes;
    bool nameComplete = false;
  };
  std::map<int, Entry> entries_;
  Entry* current_ = nullptr;
  std::vector<Entry*> undecoded_;  ///< entries with name bytes since the last Finish
};

}  // namespace korvel::rtf
