#include "feiteng/feiteng_method.h"

#include "catalogue/confluent_vessels.h"
#include "catalogue/point_catalogue.h"
#include "catalogue/trigrams.h"
#include "feiteng/feiteng_trigrams.h"

namespace korvel {
namespace {

using feiteng::FeitengRow;
using feiteng::kFeitengRows;

constexpr bool HasStem(const FeitengRow& row, Stem stem) {
  return row.hourStems[0] == stem || row.hourStems[1] == stem;
}

// Indices rather than pointers, which the sanitizers keep out of constant expressions.
constexpr std::size_t RowIndexOf(Stem stem) {
  std::size_t index = 0;
  while (index < kFeitengRows.size() && !HasStem(kFeitengRows[index], stem)) ++index;
  return index;
}

// Every stem in exactly one row, every trigram and every confluent point once; the
// points are catalogued confluent points.
constexpr bool RowsCoverTheStemsAndPoints() {
  for (Stem stem = 1; stem <= kStemCount; ++stem) {
    int rows = 0;
    for (const FeitengRow& row : kFeitengRows) rows += HasStem(row, stem) ? 1 : 0;
    if (rows != 1) return false;
  }
  for (std::size_t i = 0; i < kFeitengRows.size(); ++i) {
    const FeitengRow& row = kFeitengRows[i];
    if (!IsTrigram(row.trigram) || !OpensVessel(row.open) || !IsCatalogued(row.open)) return false;
    for (std::size_t j = 0; j < i; ++j)
      if (kFeitengRows[j].trigram == row.trigram || kFeitengRows[j].open == row.open) return false;
  }
  return true;
}

static_assert(RowsCoverTheStemsAndPoints());

const FeitengRow& RowOf(Stem hourStem) { return kFeitengRows[RowIndexOf(hourStem)]; }

}  // namespace

FeitengOpening FeitengOpeningAt(Stem hourStem) {
  const FeitengRow& row = RowOf(hourStem);
  const std::string_view partner = PairedConfluentPoint(row.open);
  return {hourStem,
          row.trigram,
          TrigramName(row.trigram),
          row.open,
          PointName(*FindPoint(row.open)),
          VesselOf(row.open),
          partner,
          PointName(*FindPoint(partner)),
          VesselOf(partner)};
}

Outlook FeitengOutlook(Stem hourStem, Branch hourBranch) {
  Outlook outlook;
  for (int k = 1; k <= kOutlookRows; ++k) {
    const FeitengRow& row = RowOf((hourStem - 1 + k) % kStemCount + 1);
    outlook[static_cast<std::size_t>(k - 1)] = {.time = DoubleHourLabel(BranchAfter(hourBranch, k)),
                                                .point = std::string(PointName(*FindPoint(row.open))),
                                                .key = row.open};
  }
  return outlook;
}

}  // namespace korvel
