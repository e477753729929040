#include "files/rich_text_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextDocument>
#include <new>

#include "files/user_error.h"
#include "formats/rtf/rich_text_file.h"

namespace korvel {

QString FindDataFile(const QString& fileName) {
  if (QFile::exists(fileName) || QCoreApplication::instance() == nullptr) return fileName;
  const QString besideProgram = QDir(QCoreApplication::applicationDirPath()).filePath(fileName);
  return QFile::exists(besideProgram) ? besideProgram : fileName;
}

std::unique_ptr<QTextDocument> ReadRichTextFile(const QString& fileName) {
  auto document = std::make_unique<QTextDocument>();
  // The document was never shown, so one that ran the memory out goes with the unwinding.
  FileProblem problem = FileProblem::None;
  try {
    problem = rtf::LoadFile(FindDataFile(fileName), *document).problem;
  } catch (const std::bad_alloc&) {
    throw UserError(QStringLiteral("Не хватило памяти, чтобы прочитать файл %1").arg(fileName));
  }
  switch (problem) {
    case FileProblem::None:
      break;
    case FileProblem::CannotOpen:
      throw UserError(QStringLiteral("Не удалось открыть файл %1").arg(fileName));
    case FileProblem::TooLarge:
      throw UserError(
          QStringLiteral("Файл %1 слишком велик: больше %2 МБ").arg(fileName).arg(rtf::kMaxFileSize / (1024 * 1024)));
  }
  // The views are read-only: nothing to undo.
  document->setUndoRedoEnabled(false);
  return document;
}

}  // namespace korvel
