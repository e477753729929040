#include "files/user_error.h"

#include <QString>

namespace korvel {

UserError::UserError(const QString& message) : std::runtime_error(message.toStdString()) {}

QString UserError::message() const { return QString::fromStdString(what()); }

MissingPictureError::MissingPictureError(const QString& picture, const QString& module)
    : UserError(QStringLiteral("Не найден рисунок %1 в %2").arg(picture, module)) {}

FileTooLargeError::FileTooLargeError(const QString& file, long long limit)
    : UserError(QStringLiteral("Файл %1 слишком велик: больше %2 МБ").arg(file).arg(limit / (1024 * 1024))) {}

}  // namespace korvel
