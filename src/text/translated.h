#pragma once

#include <QCoreApplication>
#include <string>
#include <string_view>

namespace korvel {

/// A text of a constant table, marked there with QT_TRANSLATE_NOOP in `context`, in the
/// edition's language; the table's own text where no translation is loaded.
inline QString Translated(const char* context, std::string_view text) {
  const std::string source(text);
  return QCoreApplication::translate(context, source.c_str());
}

}  // namespace korvel
