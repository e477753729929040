#pragma once
// The one way the program writes a file: whole or not at all, and a failure told in words.

#include <QByteArrayView>
#include <QString>

namespace korvel {

/// Writes the bytes to a file whole or not at all (WriteRegularFile): into a temporary file
/// beside it that then takes its place, so that a failed write never leaves half a file or
/// loses the old one. A failure raises a UserError that names the file and the reason:
/// «Не удалось записать файл report.pdf: на диске нет места».
void SaveFile(const QString& path, QByteArrayView bytes);

/// The message of a file that could not be written for `reason`.
QString WriteFailureMessage(const QString& path, const QString& reason);

}  // namespace korvel
