#include "files/saved_file.h"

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
    {WriteFailure::NoSpace, "на диске нет места"},
    {WriteFailure::NoAccess, "нет прав на запись"},
    {WriteFailure::ReadOnlyDisk, "диск защищен от записи"},
    {WriteFailure::Busy, "файл занят другой программой"},
    {WriteFailure::NoFolder, "нет такой папки"},
    {WriteFailure::Folder, "это папка, а не файл"},
    {WriteFailure::NotRegularFile, "это не обычный файл, а устройство, канал или сокет"},
    {WriteFailure::OutOfMemory, "не хватило памяти"},
    {WriteFailure::NameTooLong, "слишком длинное имя"},
    {WriteFailure::Unwritable, "ошибка системы %1"},
}};

QString ReasonOf(const WriteResult& result) {
  for (const FailureReason& entry : kReasons) {
    if (entry.failure != result.failure) continue;
    const QString reason = QString::fromUtf8(entry.reason);
    return result.failure == WriteFailure::Unwritable ? reason.arg(result.systemError) : reason;
  }
  return QString::number(result.systemError);
}

}  // namespace

QString WriteFailureMessage(const QString& path, const QString& reason) {
  return QStringLiteral("Не удалось записать файл %1: %2").arg(Printable(QDir::toNativeSeparators(path)), reason);
}

void SaveFile(const QString& path, QByteArrayView bytes) {
  const WriteResult result = WriteRegularFile(path, bytes);
  if (result.failure != WriteFailure::None) throw UserError(WriteFailureMessage(path, ReasonOf(result)));
}

}  // namespace korvel
