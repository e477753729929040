#pragma once

#include <QList>
#include <QSize>
#include <QString>

namespace korvel::picturegen {

struct PictureKind;

/// One line of a picture table: name, size as WxH, kind and content, split by tabs.
struct PictureRow {
  /// The picture's resource name, and the output file's name without its suffix.
  QString name;
  QSize size;
  const PictureKind* kind = nullptr;
  /// What the kind draws: for "text" and "banner", the characters.
  QString content;
};

struct PictureTable {
  QList<PictureRow> rows;
  /// Empty when the whole table was read; otherwise where and why it stopped.
  QString error;
};

/// Reads a UTF-8 table; blank lines and lines starting with '#' are skipped.
PictureTable ReadPictureTable(const QString& path);

}  // namespace korvel::picturegen
