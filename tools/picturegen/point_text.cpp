#include "picturegen/point_text.h"

#include <QPointF>
#include <QRegularExpression>
#include <QString>

namespace korvel::picturegen {

bool ParsePoint(const QString& text, QPointF& point) {
  static const QRegularExpression pattern(QStringLiteral("^(-?[0-9]+(?:\\.[0-9]+)?),(-?[0-9]+(?:\\.[0-9]+)?)$"));
  const QRegularExpressionMatch match = pattern.match(text);
  if (!match.hasMatch()) {
    return false;
  }
  point = {match.captured(1).toDouble(), match.captured(2).toDouble()};
  return true;
}

}  // namespace korvel::picturegen
