#include "picturegen/picture_table.h"

#include <QRegularExpression>

#include "picturegen/data_lines.h"
#include "picturegen/picture_kinds.h"

namespace korvel::picturegen {
namespace {

// Large enough for the location drawings, small enough that a typo cannot ask for gigabytes.
constexpr int kMaxSide = 1024;

// Resource names go into .rc files and file names unquoted.
bool IsValidName(const QString& name) {
  static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_]+$"));
  return pattern.match(name).hasMatch();
}

QSize ParseSize(const QString& text) {
  static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,4})x([0-9]{1,4})$"));
  const QRegularExpressionMatch match = pattern.match(text);
  if (!match.hasMatch()) {
    return {};
  }
  const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
  const bool inRange = size.width() >= 1 && size.height() >= 1 && size.width() <= kMaxSide && size.height() <= kMaxSide;
  return inRange ? size : QSize();
}

// The row of one line, or the reason it is not one.
QString ParseRow(const QString& line, PictureRow& row) {
  const QStringList fields = line.split(u'\t');
  if (fields.size() != 4) {
    return QStringLiteral("expected 4 tab-separated fields, found %1").arg(fields.size());
  }
  row = {fields[0], ParseSize(fields[1]), FindPictureKind(fields[2]), fields[3]};
  if (!IsValidName(row.name)) {
    return QStringLiteral("bad picture name '%1'").arg(row.name);
  }
  if (!row.size.isValid()) {
    return QStringLiteral("bad size '%1', expected WxH up to %2").arg(fields[1]).arg(kMaxSide);
  }
  if (row.kind == nullptr) {
    return QStringLiteral("unknown kind '%1'").arg(fields[2]);
  }
  if (row.content.isEmpty()) {
    return QStringLiteral("empty content");
  }
  return {};
}

}  // namespace

PictureTable ReadPictureTable(const QString& path) {
  PictureTable table;
  table.error = ReadDataLines(path, [&table](const QString& line) {
    PictureRow row;
    QString reason = ParseRow(line, row);
    if (reason.isEmpty()) {
      table.rows.append(row);
    }
    return reason;
  });
  return table;
}

}  // namespace korvel::picturegen
