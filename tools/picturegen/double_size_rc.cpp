#include "picturegen/double_size_rc.h"

#include "files/double_size_name.h"
#include "picturegen/picture_table.h"

namespace korvel::picturegen {
namespace {

QString CopyName(const QString& name) { return QString::fromStdString(DoubleSizeName(name.toStdString())); }

}  // namespace

QString DoubleSizeFileName(const QString& name) { return CopyName(name) + QStringLiteral(".png"); }

QByteArray DoubleSizeRc(const PictureTable& table, const QString& tableName) {
  QString rc =
      QStringLiteral("// The double-size copies of the pictures of %1, written by picturegen.\n").arg(tableName);
  for (const PictureRow& row : table.rows)
    rc += QStringLiteral("%1 RCDATA \"%2\"\n").arg(CopyName(row.name), DoubleSizeFileName(row.name));
  return rc.toUtf8();
}

}  // namespace korvel::picturegen
