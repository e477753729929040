#include "files/open_failure_reason.h"

#include <QCoreApplication>

namespace korvel {

QString OpenFailureReason(OpenFailure failure) {
  switch (failure) {
    case OpenFailure::None:
    case OpenFailure::NotFound:
      return QCoreApplication::translate("korvel::OpenFailureReason", "нет такого файла");
    case OpenFailure::Folder:
      return QCoreApplication::translate("korvel::OpenFailureReason", "это папка, а не файл");
    case OpenFailure::NotRegularFile:
      return QCoreApplication::translate("korvel::OpenFailureReason", "это не обычный файл");
    case OpenFailure::NoAccess:
      return QCoreApplication::translate("korvel::OpenFailureReason", "нет доступа к файлу");
    case OpenFailure::Unreadable:
      break;
  }
  return QCoreApplication::translate("korvel::OpenFailureReason", "файл не читается");
}

}  // namespace korvel
