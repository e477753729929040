#pragma once
// The flying eight methods (fei-teng ba fa): on any day the stem of the double-hour alone
// names a trigram and the confluent point it opens, which is used with its partner of
// the fixed pairs of the eight vessels. Pure functions of the hour stem over the table
// in feiteng_trigrams.h; the window takes the hour stem of CurrentMoment and shows both
// points through the catalogue and the trigram by its picture in Klg.dll.

#include <array>
#include <string_view>

#include "calendar/stems_branches.h"
#include "catalogue/outlook.h"

namespace korvel {

/// What the method opens in a double-hour.
struct FeitengOpening {
  Stem hourStem = 1;
  std::string_view trigram;      ///< its picture in Klg.dll, "T_QIAN"
  std::string_view trigramName;  ///< "Цянь"
  std::string_view key;          ///< the open point in the catalogue
  std::string_view displayName;  ///< "Гун-сунь (RP.4)"
  std::string_view vessel;       ///< the vessel it opens, "Чун-май"
  std::string_view partnerKey;
  std::string_view partnerName;
  std::string_view partnerVessel;
};

FeitengOpening FeitengOpeningAt(Stem hourStem);

/// The 1st to 7th double-hours after the given one, each with its open point. The hour
/// stems run on without a break from one day to the next, so the stem and branch of now
/// are all it needs.
Outlook FeitengOutlook(Stem hourStem, Branch hourBranch);

}  // namespace korvel
