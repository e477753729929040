#include "files/rich_text_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextDocument>

#include "files/user_error.h"
#include "formats/rtf/rich_text_file.h"

namespace korvel {

QString FindDataFile(const QString& fileName) {
  if (QFile::exists(fileName) || QCoreApplication::instance() == nullptr) return fileName;
  const QString besideProgram = QDir(QCoreApplication::applicationDirPath()).filePath(fileName);
  return QFile::exists(besideProgram) ? besideProgram : fileName;
}

void LoadRichTextFile(QTextDocument& document, const QString& fileName) {
  switch (rtf::LoadFile(FindDataFile(fileName), document)) {
    case rtf::LoadFailure::None:
      return;
    case rtf::LoadFailure::CannotOpen:
      throw UserError(QStringLiteral("Не удалось открыть файл %1").arg(fileName));
    case rtf::LoadFailure::TooLarge:
      throw UserError(
          QStringLiteral("Файл %1 слишком велик: больше %2 МБ").arg(fileName).arg(rtf::kMaxFileSize / (1024 * 1024)));
  }
}

}  // namespace korvel
