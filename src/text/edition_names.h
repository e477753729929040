#pragma once

#include <QString>
#include <array>
#include <optional>

#include "text/edition.h"

namespace korvel {

/// The editions by the names that --lang and the setting ui/language give them.
struct EditionName {
  Edition edition;
  const char* name;
};
inline constexpr std::array<EditionName, 2> kEditionNames{{{Edition::Russian, "ru"}, {Edition::English, "en"}}};

/// The edition of a name, "en"; nothing for any other text.
inline std::optional<Edition> EditionNamed(const QString& name) {
  for (const EditionName& edition : kEditionNames)
    if (name == QLatin1String(edition.name)) return edition.edition;
  return std::nullopt;
}

/// The edition's name, "ru" or "en".
inline QString NameOfEdition(Edition edition) {
  for (const EditionName& named : kEditionNames)
    if (named.edition == edition) return QLatin1String(named.name);
  return {};
}

}  // namespace korvel
