#include "io/write_target.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

namespace korvel {

// A link is followed to the file it leads to, even one that does not exist yet, so that
// the new file takes the place of that one and the link stays.
QString WriteTarget(const QString& path) {
  const QFileInfo info(path);
  if (!info.isSymbolicLink()) return path;
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

// Beside the target, so that the rename stays on one disk; the random part keeps two
// programs saving the same file apart.
QString TemporaryName(const QString& target) {
  const QFileInfo info(target);
  return info.dir().filePath(QStringLiteral(".%1.%2.tmp")
                                 .arg(info.fileName())
                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
}

}  // namespace korvel
