#pragma once

#include <QString>

namespace korvel {

/// Text from the user, echoed in a message, with its control characters written as
/// escapes ("\x1B", "\u2028"): a terminal must not obey them, nor a line break split the
/// message.
inline QString Printable(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    const bool control = c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
                         c.category() == QChar::Separator_Paragraph;
    if (!control) {
      out += c;
      continue;
    }
    const QString digits = QString::number(c.unicode(), 16).toUpper();
    out += c.unicode() < 0x100 ? QStringLiteral("\\x") + digits.rightJustified(2, u'0')
                               : QStringLiteral("\\u") + digits.rightJustified(4, u'0');
  }
  return out;
}

}  // namespace korvel
