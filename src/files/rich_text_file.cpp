#include "files/rich_text_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextDocument>
#include <array>
#include <new>

#include "files/user_error.h"
#include "formats/rtf/rich_text_file.h"

namespace korvel {

QString FindDataFile(const QString& fileName) {
  if (QFile::exists(fileName) || QCoreApplication::instance() == nullptr) return fileName;
  const QString besideProgram = QDir(QCoreApplication::applicationDirPath()).filePath(fileName);
  return QFile::exists(besideProgram) ? besideProgram : fileName;
}

namespace {

// Qt's text classes are not safe against a failing allocation: one that fails inside them
// can leave the document unfit even to be destroyed (a hash counts a slot taken before it
// is filled). A document whose reading ran out of memory is therefore let go, never
// deleted; the first few stay listed here, so that a leak check sees them still held.
void LetGo(std::unique_ptr<QTextDocument> document) {
  static std::array<QTextDocument*, 16> letGo{};
  static std::size_t count = 0;
  QTextDocument* held = document.release();
  if (count < letGo.size()) letGo[count++] = held;
}

}  // namespace

std::optional<QString> DamageOf(const rtf::LoadResult& loaded) {
  if (loaded.empty) return QCoreApplication::translate("korvel::RichTextFile", "файл пуст");
  if (loaded.endsEarly) return QCoreApplication::translate("korvel::RichTextFile", "текст RTF обрывается на середине");
  if (loaded.garbled) return QCoreApplication::translate("korvel::RichTextFile", "вместо текста нечитаемые знаки");
  return std::nullopt;
}

std::unique_ptr<QTextDocument> ReadRichTextFile(const QString& fileName) {
  std::unique_ptr<QTextDocument> document;
  rtf::LoadResult loaded;
  try {
    document = std::make_unique<QTextDocument>();
    loaded = rtf::LoadFile(FindDataFile(fileName), *document);
  } catch (const std::bad_alloc&) {
    LetGo(std::move(document));
    throw UserError(QCoreApplication::translate("korvel::RichTextFile", "Не хватило памяти, чтобы прочитать файл %1")
                        .arg(fileName));
  }
  switch (loaded.problem) {
    case FileProblem::None:
      break;
    case FileProblem::CannotOpen:
      throw UserError(QCoreApplication::translate("korvel::RichTextFile", "Не удалось открыть файл %1").arg(fileName));
    case FileProblem::TooLarge:
      throw FileTooLargeError(fileName, rtf::kMaxFileSize);
  }
  if (loaded.empty)
    throw UserError(QCoreApplication::translate("korvel::RichTextFile", "Файл %1 пуст или поврежден").arg(fileName));
  if (const std::optional<QString> damage = DamageOf(loaded))
    throw UserError(
        QCoreApplication::translate("korvel::RichTextFile", "Файл %1 поврежден: %2").arg(fileName, *damage));
  // The views are read-only: nothing to undo.
  document->setUndoRedoEnabled(false);
  return document;
}

}  // namespace korvel
