#pragma once

#include "formats/rtf/color_table.h"
#include "formats/rtf/control_words.h"
#include "formats/rtf/formats.h"

namespace korvel::rtf {

/// Reads the table row definition: \trowd starts one, cell properties collect until
/// the \cellx that ends each cell, and border words apply to the border named last.
class RowReader {
 public:
  /// Applies the word when it belongs to row definitions; false when it does not.
  bool handle(Word word, int value, const ColorTable& colors);
  const RowDefinition& row() const { return row_; }

 private:
  void setBorderStyle(BorderStyle style);

  RowDefinition row_;
  CellDefinition cell_;
  BorderLine* border_ = nullptr;
  /// Row and paragraph borders, which we do not draw (but for the rule a paragraph's
  /// bottom border gives), so that their \brdr words do not land on a cell border.
  BorderLine ignored_;
};

}  // namespace korvel::rtf
