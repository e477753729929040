#pragma once

#include <QCoreApplication>
#include <string>
#include <string_view>

#include "text/edition.h"

namespace korvel {

/// A text of a constant table, marked there with QT_TRANSLATE_NOOP in `context`, in the
/// edition's language; the table's own text where no translation is loaded.
inline QString Translated(const char* context, std::string_view text) {
  const std::string source(text);
  return QCoreApplication::translate(context, source.c_str());
}

/// The same, but the table's own text in the Russian edition even where the English
/// translations are loaded: what a machine reads is made in the Russian edition.
inline QString EditionText(const char* context, std::string_view text) {
  if (CurrentEdition() == Edition::Russian) return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  return Translated(context, text);
}

}  // namespace korvel
