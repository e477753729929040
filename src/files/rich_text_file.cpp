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
  std::unique_ptr<QTextDocument> document;
  rtf::LoadResult loaded;
  try {
    auto read = std::make_unique<QTextDocument>();
    loaded = rtf::LoadFile(FindDataFile(fileName), *read);
    document = std::move(read);
  } catch (const std::bad_alloc&) {
    // The half-built document, never shown, is gone with the unwinding: its memory is
    // free again for the message.
    throw UserError(QStringLiteral("Не хватило памяти, чтобы прочитать файл %1").arg(fileName));
  }
  switch (loaded.problem) {
    case FileProblem::None:
      break;
    case FileProblem::CannotOpen:
      throw UserError(QStringLiteral("Не удалось открыть файл %1").arg(fileName));
    case FileProblem::TooLarge:
      throw FileTooLargeError(fileName, rtf::kMaxFileSize);
  }
  if (loaded.empty) throw UserError(QStringLiteral("Файл %1 пуст или поврежден").arg(fileName));
  // The views are read-only: nothing to undo.
  document->setUndoRedoEnabled(false);
  return document;
}

}  // namespace korvel
