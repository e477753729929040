#include "files/open_failure_reason.h"

namespace korvel {

QString OpenFailureReason(OpenFailure failure) {
  switch (failure) {
    case OpenFailure::None:
    case OpenFailure::NotFound:
      return QStringLiteral("нет такого файла");
    case OpenFailure::Folder:
      return QStringLiteral("это папка, а не файл");
    case OpenFailure::NotRegularFile:
      return QStringLiteral("это не обычный файл");
    case OpenFailure::NoAccess:
      return QStringLiteral("нет доступа к файлу");
    case OpenFailure::Unreadable:
      break;
  }
  return QStringLiteral("файл не читается");
}

}  // namespace korvel
