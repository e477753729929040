#pragma once

#include <functional>

class QString;

namespace korvel::picturegen {

/// Hands every line of a UTF-8 data file that is neither blank nor a '#' comment to
/// `take`, which returns why the line is wrong or an empty string. Returns the first
/// such reason as "path:line: reason" (or why the file could not be read); empty when
/// every line was taken.
QString ReadDataLines(const QString& path, const std::function<QString(const QString& line)>& take);

}  // namespace korvel::picturegen
