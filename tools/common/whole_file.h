#pragma once
// The generators write each output whole, and a short write is a failed build step.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace korvel::tools {

/// Replaces the file at `path` with `bytes`; false when it cannot be written whole.
inline bool WriteWholeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

}  // namespace korvel::tools
