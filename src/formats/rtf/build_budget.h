#pragma once

#include <cstdint>
#include <optional>

#include "formats/rtf/limits.h"

namespace korvel::rtf {

/// The bounds of limits.h that a document may spend.
enum class BudgetLimit { Characters, Paragraphs, TableCells, PicturePixels, TextRuns };

/// What a document read from one file has built so far, against the limits in limits.h.
/// Each of the take functions answers whether the piece still fits; once one does not,
/// the budget is spent for good and the reader stops.
class BuildBudget {
 public:
  /// How many of `count` characters fit; fewer than asked spends the budget.
  std::int64_t takeCharacters(std::int64_t count);
  bool takeParagraph();
  bool takeCells(std::int64_t count);
  bool takePixels(std::int64_t count);
  /// A run of text in a format other than the text before it.
  bool takeRun();

  bool spent() const { return spentOn_.has_value(); }
  /// The limit that ran out first.
  std::optional<BudgetLimit> spentOn() const { return spentOn_; }

 private:
  bool take(std::int64_t& used, std::int64_t count, BudgetLimit limit);

  std::int64_t characters_ = 0;
  std::int64_t paragraphs_ = 0;
  std::int64_t cells_ = 0;
  std::int64_t pixels_ = 0;
  std::int64_t runs_ = 0;
  std::optional<BudgetLimit> spentOn_;
};

/// The amount a limit allows.
std::int64_t Allowed(BudgetLimit limit);

}  // namespace korvel::rtf
