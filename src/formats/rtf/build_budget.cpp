#include "formats/rtf/build_budget.h"

#include <algorithm>

namespace korvel::rtf {

std::int64_t Allowed(BudgetLimit limit) {
  switch (limit) {
    case BudgetLimit::Characters:
      return kMaxCharacters;
    case BudgetLimit::Paragraphs:
      return kMaxParagraphs;
    case BudgetLimit::TableCells:
      return kMaxTableCells;
    case BudgetLimit::PicturePixels:
      return kMaxPicturePixels;
  }
  return 0;
}

bool BuildBudget::Take(std::int64_t& used, std::int64_t count, BudgetLimit limit) {
  if (Spent()) return false;
  if (count > Allowed(limit) - used) {
    spentOn_ = limit;
    return false;
  }
  used += count;
  return true;
}

std::int64_t BuildBudget::TakeCharacters(std::int64_t count) {
  if (Spent()) return 0;
  const std::int64_t taken = std::min(count, kMaxCharacters - characters_);
  characters_ += taken;
  if (taken < count) spentOn_ = BudgetLimit::Characters;
  return taken;
}

// A paragraph end is a character of the document too.
bool BuildBudget::TakeParagraph() {
  return TakeCharacters(1) == 1 && Take(paragraphs_, 1, BudgetLimit::Paragraphs);
}

bool BuildBudget::TakeCells(std::int64_t count) { return Take(cells_, count, BudgetLimit::TableCells); }

bool BuildBudget::TakePixels(std::int64_t count) { return Take(pixels_, count, BudgetLimit::PicturePixels); }

}  // namespace korvel::rtf
