#include "formats/rtf/unbroken_run.h"

#include "formats/rtf/limits.h"

namespace korvel::rtf {
namespace {

constexpr char16_t kZeroWidthSpace = 0x200B;

bool MayBreakAt(QChar c) { return c.isSpace() || c == QChar(kZeroWidthSpace); }

}  // namespace

QString UnbrokenRun::withBreaks(const QString& text) {
  QString broken;
  qsizetype copied = 0;
  bool anyBreak = false;  // a break may be due before the piece's first letter
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (MayBreakAt(text[i])) {
      length_ = 0;
    } else if (++length_ > kMaxUnbrokenRun) {
      broken += QStringView(text).sliced(copied, i - copied);
      broken += QChar(kZeroWidthSpace);
      copied = i;
      length_ = 1;
      anyBreak = true;
    }
  }
  if (!anyBreak) return text;
  broken += QStringView(text).sliced(copied);
  return broken;
}

}  // namespace korvel::rtf
