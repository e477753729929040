#pragma once

#include <QByteArray>
#include <QString>

namespace korvel::picturegen {

struct PictureTable;

/// The file a picture's double-size copy is written to: its resource name, ".png".
QString DoubleSizeFileName(const QString& name);

/// The .rc lines that put the double-size copies of the table's pictures into a module,
/// as PNG data (RCDATA) under their derived names, headed by a comment that names the
/// table. The module's .rc that includes them sets the language.
QByteArray DoubleSizeRc(const PictureTable& table, const QString& tableName);

}  // namespace korvel::picturegen
