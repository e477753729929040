#include <algorithm>
#include <utility>

#include "formats/rtf/interpreter.h"
#include "formats/rtf/limits.h"

// The interpreter's shapes: a shape's picture, placed as its box lies on the page, and
// the text of text boxes and frames.

namespace korvel::rtf {

// A shape shows its picture at the size of its box: in the line, or, floating beside the
// text as no line can show it, in a paragraph of its own at its anchor.
void Interpreter::showShapePicture() {
  Picture picture = picture_.result();
  shape_.sizePicture(picture);
  const ShapePlacement placement = shape_.placement(marginLeft_, columnWidth());
  if (placement == ShapePlacement::Inline) {
    contentListener().image(picture);
    return;
  }
  enterTableDepth(contentDepth());
  if (flow_->paragraphHasContent) endParagraph();
  contentListener().image(picture);
  ParagraphFormat own;
  own.alignment = placement == ShapePlacement::Center  ? Alignment::Center
                  : placement == ShapePlacement::Right ? Alignment::Right
                                                       : Alignment::Left;
  own.pageBreakBefore = std::exchange(flow_->pageBreakBefore, false);
  flow_->listener->paragraphEnd(own);
  flow_->paragraphHasContent = false;
}

namespace {

/// The frame of a text box: a cell of the box's width with a thin line around it.
RowDefinition TextBoxFrame(int width) {
  CellDefinition cell{.right = width};
  const BorderLine line{.style = BorderStyle::Solid};
  cell.top = cell.left = cell.bottom = cell.rightBorder = line;
  return {.cells = {cell}};
}

}  // namespace

// A text box's text, or a frame's, is shown where the box is anchored, in a framed block
// of its own, a table of one cell: after the anchoring paragraph's text so far, which
// goes on after it. A box that gives no width gets a third of the column, as Word draws
// a new one. Where no table may start, its paragraphs stand unframed.
void Interpreter::startTextBox(int width) {
  flushAllText();
  enterTableDepth(contentDepth());
  closeTablesDeeperThan(flow_->openRows);
  if (flow_->paragraphHasContent) endParagraph();
  GroupState& group = state();
  group.destination = Destination::Text;
  group.paragraph = {};
  group.textBox = ++textBoxes_;
  group.textBoxLevel = 0;
  Flow& flow = *flow_;
  const bool nested = flow.openTables > 0;
  if (flow.openRows >= kMaxTableDepth || (nested && nestedTables_ >= kMaxNestedTables)) return;
  if (nested) ++nestedTables_;
  flow.listener->rowStart(TextBoxFrame(width > 0 ? std::min(width, columnWidth()) : columnWidth() / 3),
                          flow.openRows + 1);
  flow.paragraphHasContent = false;
  ++flow.openRows;
  flow.openTables = flow.openRows;
  group.textBoxLevel = flow.openRows;
}

void Interpreter::endTextBox() {
  flushAllText();
  textBoxShown_ = true;
  const int level = state().textBoxLevel;
  if (level == 0) {
    if (flow_->paragraphHasContent) endParagraph();
    return;
  }
  closeTablesDeeperThan(level);
  if (flow_->openRows == level) flow_->listener->cellEnd(currentParagraphFormat());
  flow_->paragraphHasContent = false;
  closeTablesDeeperThan(level - 1);
}

int Interpreter::columnWidth() const { return std::max(paperWidth_ - marginLeft_ - marginRight_, 1); }

}  // namespace korvel::rtf
