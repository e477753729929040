#pragma once
// The font a generator draws with must come from the files it is given, not from
// whatever the system would substitute, or the pictures would change with the machine.

#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace korvel::tools {

/// Adds the font files to the application and checks that each holds the family: empty
/// when all do, else the reason, naming the first file that does not.
inline QString LoadFontFamily(const QStringList& files, const QString& family) {
  for (const QString& file : files) {
    const int id = QFontDatabase::addApplicationFont(file);
    if (id < 0 || !QFontDatabase::applicationFontFamilies(id).contains(family))
      return QStringLiteral("%1 does not hold the family '%2'").arg(file, family);
  }
  return {};
}

}  // namespace korvel::tools
