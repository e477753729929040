#include "files/saved_file.h"

#include <QCoreApplication>
#include <QDir>
#include <array>

#include "files/user_error.h"
#include "io/regular_file.h"
#include "text/printable.h"

namespace korvel {
namespace {

struct FailureReason {
  WriteFailure failure;
  const char* reason;
};
constexpr std::array<FailureReason, 10> kReasons{{
    {WriteFailure::NoSpace, QT_TRANSLATE_NOOP("korvel::SavedFile", "на диске нет места")},
    {WriteFailure::NoAccess, QT_TRANSLATE_NOOP("korvel::SavedFile", "нет прав на запись")},
    {WriteFailure::ReadOnlyDisk, QT_TRANSLATE_NOOP("korvel::SavedFile", "диск защищен от записи")},
    {WriteFailure::Busy, QT_TRANSLATE_NOOP("korvel::SavedFile", "файл занят другой программой")},
    {WriteFailure::NoFolder, QT_TRANSLATE_NOOP("korvel::SavedFile", "нет такой папки")},
    {WriteFailure::Folder, QT_TRANSLATE_NOOP("korvel::SavedFile", "это папка, а не файл")},
    {WriteFailure::NotRegularFile,
     QT_TRANSLATE_NOOP("korvel::SavedFile", "это не обычный файл, а устройство, канал или сокет")},
    {WriteFailure::OutOfMemory, QT_TRANSLATE_NOOP("korvel::SavedFile", "не хватило памяти")},
    {WriteFailure::NameTooLong, QT_TRANSLATE_NOOP("korvel::SavedFile", "слишком длинное имя")},
    {WriteFailure::Unwritable, QT_TRANSLATE_NOOP("korvel::SavedFile", "ошибка системы %1")},
}};

QString ReasonOf(const WriteResult& result) {
  for (const FailureReason& entry : kReasons) {
    if (entry.failure != result.failure) continue;
    const QString reason = QCoreApplication::translate("korvel::SavedFile", entry.reason);
    return result.failure == WriteFailure::Unwritable ? reason.arg(result.systemError) : reason;
  }
  return QString::number(result.systemError);
}

}  // namespace

QString WriteFailureMessage(const QString& path, const QString& reason) {
  return QCoreApplication::translate("korvel::SavedFile", "Не удалось записать файл %1: %2")
      .arg(Printable(QDir::toNativeSeparators(path)), reason);
}

void SaveFile(const QString& path, QByteArrayView bytes) {
  const WriteResult result = WriteRegularFile(path, bytes);
  if (result.failure != WriteFailure::None) throw UserError(WriteFailureMessage(path, ReasonOf(result)));
}

}  // namespace korvel
