#include "picturegen/picture_table.h"

#include <QFile>
#include <QRegularExpression>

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
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    return {{}, QStringLiteral("%1: %2").arg(path, file.errorString())};
  }
  PictureTable table;
  const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString& line = lines[i];
    if (line.trimmed().isEmpty() || line.startsWith(u'#')) {
      continue;
    }
    PictureRow row;
    if (const QString reason = ParseRow(line, row); !reason.isEmpty()) {
      table.error = QStringLiteral("%1:%2: %3").arg(path).arg(i + 1).arg(reason);
      return table;
    }
    table.rows.append(row);
  }
  return table;
}

}  // namespace korvel::picturegen
