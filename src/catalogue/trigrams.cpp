#include "catalogue/trigrams.h"

#include "text/edition.h"

namespace korvel {

std::string_view TrigramName(std::string_view picture) {
  for (const Trigram& trigram : kTrigrams)
    if (trigram.picture == picture)
      return CurrentEdition() == Edition::English ? trigram.englishName : trigram.russianName;
  return {};
}

}  // namespace korvel
