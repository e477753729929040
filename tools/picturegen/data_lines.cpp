#include "picturegen/data_lines.h"

#include <QFile>
#include <QString>
#include <QStringList>

namespace korvel::picturegen {

QString ReadDataLines(const QString& path, const std::function<QString(const QString& line)>& take) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    return QStringLiteral("%1: %2").arg(path, file.errorString());
  }
  const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString& line = lines[i];
    if (line.trimmed().isEmpty() || line.startsWith(u'#')) {
      continue;
    }
    if (const QString reason = take(line); !reason.isEmpty()) {
      return QStringLiteral("%1:%2: %3").arg(path).arg(i + 1).arg(reason);
    }
  }
  return {};
}

}  // namespace korvel::picturegen
