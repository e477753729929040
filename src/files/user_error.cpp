#include "files/user_error.h"

#include <QString>

namespace korvel {

UserError::UserError(const QString& message) : std::runtime_error(message.toStdString()) {}

QString UserError::message() const { return QString::fromStdString(what()); }

MissingPictureError::MissingPictureError(const QString& picture, const QString& module)
    : UserError(QStringLiteral("Не найден рисунок %1 в %2").arg(picture, module)) {}

}  // namespace korvel
