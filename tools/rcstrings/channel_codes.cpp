#include "rcstrings/channel_codes.h"

#include <QRegularExpression>

namespace korvel::rcstrings {

QString JoinChannelCodes(const QString& text) {
  // One or two Latin capitals that begin a word, a full stop, a digit: the codes of the
  // channels («P», «GI», … «VB») with a point's number.
  static const QRegularExpression kCodeStop(QStringLiteral(R"((?<![A-Za-z])([A-Z]{1,2}\.)(?=\d))"));
  QString joined = text;
  joined.replace(kCodeStop, QStringLiteral("\\1\u2060"));
  return joined;
}

}  // namespace korvel::rcstrings
