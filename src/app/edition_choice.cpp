#include "app/edition_choice.h"

namespace korvel {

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
