#include "files/user_error.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace korvel {

UserError::UserError(const QString& message) : std::runtime_error(message.toStdString()) {}

QString UserError::message() const { return QString::fromStdString(what()); }

MissingPictureError::MissingPictureError(const QString& picture, const QString& module)
    : MissingPictureError(QStringList{picture}, module) {}

MissingPictureError::MissingPictureError(const QStringList& pictures, const QString& module)
    : UserError(pictures.size() == 1 ? QCoreApplication::translate("korvel::UserError", "Не найден рисунок %1 в %2")
                                           .arg(pictures.front(), module)
                                     : QCoreApplication::translate("korvel::UserError", "Не найдены рисунки %1 в %2")
                                           .arg(pictures.join(QStringLiteral(", ")), module)) {}

ModuleUnavailableError::ModuleUnavailableError(const QString& module, const QString& reason)
    : UserError(
          QCoreApplication::translate("korvel::UserError", "Не удалось открыть модуль %1: %2").arg(module, reason)) {}

void DeferredErrors::raise() const {
  if (!messages_.isEmpty()) throw UserError(messages_.join(u'\n'));
}

FileTooLargeError::FileTooLargeError(const QString& file, long long limit)
    : UserError(QCoreApplication::translate("korvel::UserError", "Файл %1 слишком велик: больше %2 МБ")
                    .arg(file)
                    .arg(limit / (1024 * 1024))) {}

}  // namespace korvel
