#include "app/edition_choice.h"

namespace korvel {

std::optional<Edition> EditionNamed(const QString& name) {
  if (name == u"ru") return Edition::Russian;
  if (name == u"en") return Edition::English;
  return std::nullopt;
}

Edition SystemEdition(const QStringList& uiLanguages) {
  if (uiLanguages.isEmpty()) return Edition::Russian;
  const QString& first = uiLanguages.first();
  const bool english = first == u"en" || first.startsWith(u"en-") || first.startsWith(u"en_");
  return english ? Edition::English : Edition::Russian;
}

Edition EditionFor(std::optional<Edition> asked, std::optional<Edition> stored, Edition system) {
  return asked.value_or(stored.value_or(system));
}

}  // namespace korvel
