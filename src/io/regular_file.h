#pragma once

#include <QByteArray>
#include <QtGlobal>

class QFile;
class QString;

namespace korvel {

enum class FileProblem {
  None,
  CannotOpen,  ///< missing, unreadable, a symlink loop, or not a regular file
  TooLarge,    ///< a regular file over the limit its reader sets
};

/// Opens `path` for reading into `file` only when it is a regular file of at most
/// `limit` bytes. Opening never blocks: a FIFO, device, socket or directory is refused.
FileProblem OpenRegularFile(QFile& file, const QString& path, qint64 limit);

struct FileBytes {
  FileProblem problem = FileProblem::None;
  QByteArray bytes;
};

/// Reads a whole regular file of at most `limit` bytes, checked again while reading in
/// case the file grows.
FileBytes ReadRegularFile(const QString& path, qint64 limit);

}  // namespace korvel
