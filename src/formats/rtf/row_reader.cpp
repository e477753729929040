#include "formats/rtf/row_reader.h"

#include <algorithm>

#include "formats/rtf/limits.h"

namespace korvel::rtf {

namespace {

int ClampLength(int twips) { return std::clamp(twips, -kMaxLength, kMaxLength); }

}  // namespace

bool RowReader::handle(Word word, int value, const ColorTable& colors) {
  switch (word) {
    case Word::RowDefaults:
      row_ = {};
      cell_ = {};
      border_ = nullptr;
      break;
    case Word::RowLeft:
      row_.left = ClampLength(value);
      break;
    case Word::RowHeader:
      row_.header = true;
      break;
    case Word::CellRight:
      if (row_.cells.size() < static_cast<std::size_t>(kMaxCellsPerRow)) {
        cell_.right = ClampLength(value);
        row_.cells.push_back(cell_);
      }
      cell_ = {};
      border_ = nullptr;
      break;
    case Word::CellBorderTop:
      border_ = &cell_.top;
      break;
    case Word::CellBorderLeft:
      border_ = &cell_.left;
      break;
    case Word::CellBorderBottom:
      border_ = &cell_.bottom;
      break;
    case Word::CellBorderRight:
      border_ = &cell_.rightBorder;
      break;
    case Word::RowBorderTop:
    case Word::RowBorderLeft:
    case Word::RowBorderBottom:
    case Word::RowBorderRight:
    case Word::RowBorderInnerH:
    case Word::RowBorderInnerV:
    case Word::ParagraphBorderTop:
    case Word::ParagraphBorderLeft:
    case Word::ParagraphBorderBottom:
    case Word::ParagraphBorderRight:
    case Word::ParagraphBorderBox:
      border_ = &ignored_;
      break;
    case Word::BorderSingle:
      setBorderStyle(BorderStyle::Solid);
      break;
    case Word::BorderThick:
      setBorderStyle(BorderStyle::Thick);
      break;
    case Word::BorderDouble:
      setBorderStyle(BorderStyle::Double);
      break;
    case Word::BorderDotted:
      setBorderStyle(BorderStyle::Dotted);
      break;
    case Word::BorderDashed:
      setBorderStyle(BorderStyle::Dashed);
      break;
    case Word::BorderNone:
      setBorderStyle(BorderStyle::None);
      break;
    case Word::BorderWidth:
      if (border_ != nullptr) border_->width = std::clamp(value, 0, 255);  // Word's own upper limit
      break;
    case Word::BorderColor:
      if (border_ != nullptr) border_->color = colors.find(value);
      break;
    case Word::CellMergeFirst:
      cell_.horizontal = Merge::First;
      break;
    case Word::CellMergeNext:
      cell_.horizontal = Merge::Continue;
      break;
    case Word::CellVMergeFirst:
      cell_.vertical = Merge::First;
      break;
    case Word::CellVMergeNext:
      cell_.vertical = Merge::Continue;
      break;
    case Word::CellShading:
      cell_.shading = colors.find(value);
      break;
    case Word::CellAlignTop:
      cell_.alignment = CellAlignment::Top;
      break;
    case Word::CellAlignCenter:
      cell_.alignment = CellAlignment::Center;
      break;
    case Word::CellAlignBottom:
      cell_.alignment = CellAlignment::Bottom;
      break;
    default:
      return false;
  }
  return true;
}

void RowReader::setBorderStyle(BorderStyle style) {
  if (border_ != nullptr) border_->style = style;
}

}  // namespace korvel::rtf
