#include "calendar/stems_branches.h"

#include "text/edition.h"

namespace korvel {

std::string_view StemName(Stem s) {
  if (!IsStem(s)) return {};
  const StemRow& row = kStems[static_cast<std::size_t>(s - 1)];
  return CurrentEdition() == Edition::English ? row.englishName : row.russianName;
}

std::string_view BranchName(Branch b) {
  if (!IsBranch(b)) return {};
  const BranchRow& row = kBranches[static_cast<std::size_t>(b - 1)];
  return CurrentEdition() == Edition::English ? row.englishName : row.russianName;
}

}  // namespace korvel
