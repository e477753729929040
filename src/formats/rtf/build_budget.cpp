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
    case BudgetLimit::TextRuns:
      return kMaxTextRuns;
  }
  return 0;
}

bool BuildBudget::take(std::int64_t& used, std::int64_t count, BudgetLimit limit) {
  if (spent()) return false;
  if (count > Allowed(limit) - used) {
    spentOn_ = limit;
    return false;
  }
  used += count;
  return true;
}

std::int64_t BuildBudget::takeCharacters(std::int64_t count) {
  if (spent()) return 0;
  const std::int64_t taken = std::min(count, kMaxCharacters - characters_);
  characters_ += taken;
  if (taken < count) spentOn_ = BudgetLimit::Characters;
  return taken;
}

// A paragraph end is a character of the document too.
bool BuildBudget::takeParagraph() { return takeCharacters(1) == 1 && take(paragraphs_, 1, BudgetLimit::Paragraphs); }

bool BuildBudget::takeCells(std::int64_t count) { return take(cells_, count, BudgetLimit::TableCells); }

bool BuildBudget::takePixels(std::int64_t count) { return take(pixels_, count, BudgetLimit::PicturePixels); }

bool BuildBudget::takeRun() { return take(runs_, 1, BudgetLimit::TextRuns); }

}  // namespace korvel::rtf
