#include <algorithm>
#include <utility>

#include "formats/rtf/interpreter.h"

// The interpreter's shapes: a shape's picture, placed as its box lies on the page.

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

int Interpreter::columnWidth() const { return std::max(paperWidth_ - marginLeft_ - marginRight_, 1); }

}  // namespace korvel::rtf
