#include <algorithm>

#include "formats/rtf/interpreter.h"
#include "formats/rtf/limits.h"

// The interpreter's paragraphs: their ends and breaks, their layout and tab stops.

namespace korvel::rtf {

namespace {

int ClampLength(int twips) { return std::clamp(twips, -kMaxLength, kMaxLength); }

/// A border this thin, in twips, is a pixel wide.
constexpr int kHairline = 15;

}  // namespace

bool Interpreter::paragraphWord(Word word, int value) {
  return paragraphBreakWord(word) || paragraphRoleWord(word, value) || alignmentWord(word) || spacingWord(word, value);
}

// The words that end a paragraph, start a new one, or break a line within it.
bool Interpreter::paragraphBreakWord(Word word) {
  ParagraphState& p = state().paragraph;
  switch (word) {
    case Word::Par:
      endParagraph();
      break;
    case Word::Pard: {
      // A list marker's own \pard (LibreOffice writes one) stays in the item's table cell.
      const int tableDepth = state().inListText ? p.tableDepth : 0;
      p = {};
      p.tableDepth = tableDepth;
      break;
    }
    case Word::Line:
      addCharacter(0x2028);  // QTextDocument's line break inside a paragraph
      break;
    case Word::Tab:
      addCharacter(u'\t');
      break;
    case Word::Page:
      endParagraph();
      flow_->pageBreakBefore = true;
      break;
    case Word::SectionEnd:  // Writer puts it after the section's last \par
      if (flow_->paragraphHasContent) endParagraph();
      break;
    case Word::PageBreakBefore:
      p.format.pageBreakBefore = true;
      break;

    default:
      return false;
  }
  return true;
}

// What the paragraph is: its style, its outline level, the list it is an item of.
bool Interpreter::paragraphRoleWord(Word word, int value) {
  ParagraphState& p = state().paragraph;
  switch (word) {
    case Word::Style:
      p.style = value;
      break;
    case Word::OutlineLevel:
      p.outlineLevel = value;
      break;
    case Word::ListOverrideNumber:
      p.list = value;
      break;
    case Word::ListLevelNumber:
      p.listLevel = value;
      break;
    default:
      return false;
  }
  return true;
}

// The side the lines align to, and the direction they run in.
bool Interpreter::alignmentWord(Word word) {
  ParagraphFormat& f = state().paragraph.format;
  Alignment& alignment = f.alignment;
  switch (word) {
    case Word::RightToLeftParagraph:
      f.rightToLeft = true;
      break;
    case Word::LeftToRightParagraph:
      f.rightToLeft = false;
      break;
    case Word::AlignLeft:
      alignment = Alignment::Left;
      break;
    case Word::AlignCenter:
      alignment = Alignment::Center;
      break;
    case Word::AlignRight:
      alignment = Alignment::Right;
      break;
    case Word::AlignJustify:
      alignment = Alignment::Justify;
      break;
    default:
      return false;
  }
  return true;
}

// Indents may be negative (a hanging first line, text in the margin), spaces may not.
bool Interpreter::spacingWord(Word word, int value) {
  ParagraphFormat& f = state().paragraph.format;
  switch (word) {
    case Word::LeftIndent:
      f.leftIndent = ClampLength(value);
      break;
    case Word::RightIndent:
      f.rightIndent = ClampLength(value);
      break;
    case Word::FirstIndent:
      f.firstLineIndent = ClampLength(value);
      break;
    case Word::SpaceBefore:
      f.spaceBefore = std::clamp(value, 0, kMaxLength);
      break;
    case Word::SpaceAfter:
      f.spaceAfter = std::clamp(value, 0, kMaxLength);
      break;
    case Word::LineSpacing:
      f.lineSpacing = ClampLength(value);
      break;
    case Word::LineMultiple:
      f.lineMultiple = value != 0;
      break;
    default:
      return false;
  }
  return true;
}

// \tqr, \tqc and \tqdec say how the stop that the next \tx places aligns its text, and
// the leader words what fills the space before it.
bool Interpreter::tabWord(Word word, int value) {
  ParagraphState& p = state().paragraph;
  switch (word) {
    case Word::LeaderDots:
      p.nextLeader = TabLeader::Dots;
      break;
    case Word::LeaderMiddleDots:
      p.nextLeader = TabLeader::MiddleDots;
      break;
    case Word::LeaderHyphens:
      p.nextLeader = TabLeader::Hyphens;
      break;
    case Word::LeaderUnderline:
      p.nextLeader = TabLeader::Underline;
      break;
    case Word::LeaderThickLine:
      p.nextLeader = TabLeader::ThickLine;
      break;
    case Word::LeaderEquals:
      p.nextLeader = TabLeader::Equals;
      break;
    case Word::TabCenter:
      p.nextTab = TabAlignment::Center;
      break;
    case Word::TabRight:
      p.nextTab = TabAlignment::Right;
      break;
    case Word::TabDecimal:
      p.nextTab = TabAlignment::Decimal;
      break;
    case Word::TabPosition:
      if (p.format.tabs.size() < static_cast<std::size_t>(kMaxTabStops))
        p.format.tabs.push_back(
            {.position = std::clamp(value, 0, kMaxLength), .alignment = p.nextTab, .leader = p.nextLeader});
      p.nextTab = TabAlignment::Left;
      p.nextLeader = TabLeader::None;
      break;
    case Word::TabBar:  // a vertical line at that place, not a stop
      p.nextTab = TabAlignment::Left;
      p.nextLeader = TabLeader::None;
      break;
    default:
      return false;
  }
  return true;
}

void Interpreter::endParagraph() {
  beforeContent();
  flow_->listener->paragraphEnd(currentParagraphFormat());
  flow_->paragraphHasContent = false;
}

ParagraphFormat Interpreter::currentParagraphFormat() {
  const ParagraphState& p = state().paragraph;
  ParagraphFormat format = p.format;
  format.headingLevel = p.outlineLevel >= 0 ? HeadingLevelOfOutline(p.outlineLevel) : styles_.headingLevel(p.style);
  format.pageBreakBefore = format.pageBreakBefore || flow_->pageBreakBefore;
  flow_->pageBreakBefore = false;
  format.shading = paragraphShading();
  // A thin plain line under the paragraph alone, as Word and our writer write a rule, is
  // the rule Qt draws across the text.
  const ParagraphBox& box = format.box;
  if (box == ParagraphBox{.bottom = box.bottom} && box.bottom.style == BorderStyle::Solid &&
      box.bottom.width <= kHairline && !box.bottom.color) {
    format.bottomRule = true;
    format.box = {};
  }
  if (format.box.any()) format.columnWidth = columnWidth();
  return format;
}

// A paragraph's border and shading words, and the style words after a border word. The
// row reader takes the same words, so that they go to no cell; a cell's or a row's
// border word ends the paragraph's.
void Interpreter::paragraphBoxWord(Word word, int value) {
  ParagraphState& p = state().paragraph;
  switch (word) {
    case Word::ParagraphBackground:
      p.background = value;
      break;
    case Word::ParagraphPattern:
      p.pattern = value;
      break;
    case Word::ParagraphShading:
      p.shading = value;
      break;
    // A side draws a single line unless a style word after it says otherwise.
    case Word::ParagraphBorderTop:
      p.border = BoxSide::Top;
      setBorderSides(Word::BorderSingle, 0);
      break;
    case Word::ParagraphBorderLeft:
      p.border = BoxSide::Left;
      setBorderSides(Word::BorderSingle, 0);
      break;
    case Word::ParagraphBorderBottom:
      p.border = BoxSide::Bottom;
      setBorderSides(Word::BorderSingle, 0);
      break;
    case Word::ParagraphBorderRight:
      p.border = BoxSide::Right;
      setBorderSides(Word::BorderSingle, 0);
      break;
    case Word::ParagraphBorderBox:
      p.border = BoxSide::All;
      setBorderSides(Word::BorderSingle, 0);
      break;
    case Word::CellBorderTop:
    case Word::CellBorderLeft:
    case Word::CellBorderBottom:
    case Word::CellBorderRight:
    case Word::RowBorderTop:
    case Word::RowBorderLeft:
    case Word::RowBorderBottom:
    case Word::RowBorderRight:
    case Word::RowBorderInnerH:
    case Word::RowBorderInnerV:
      p.border = BoxSide::None;
      break;
    default:
      setBorderSides(word, value);
      break;
  }
}

void Interpreter::setBorderSides(Word word, int value) {
  ParagraphState& p = state().paragraph;
  ParagraphBox& box = p.format.box;
  BorderLine* const sides[] = {&box.top, &box.left, &box.bottom, &box.right};
  for (int side = 0; side < 4; ++side) {
    if (p.border != BoxSide::All && static_cast<int>(p.border) != side + 1) continue;
    BorderLine& line = *sides[side];
    switch (word) {
      case Word::BorderSingle:
        line.style = BorderStyle::Solid;
        break;
      case Word::BorderThick:
        line.style = BorderStyle::Thick;
        break;
      case Word::BorderDouble:
        line.style = BorderStyle::Double;
        break;
      case Word::BorderDotted:
        line.style = BorderStyle::Dotted;
        break;
      case Word::BorderDashed:
        line.style = BorderStyle::Dashed;
        break;
      case Word::BorderNone:
        line.style = BorderStyle::None;
        break;
      case Word::BorderWidth:
        line.width = std::clamp(value, 0, 255);  // Word's own upper limit
        break;
      case Word::BorderColor:
        line.color = colors_.find(value);
        break;
      default:
        return;
    }
  }
}

// \shadingN lays N hundredths of the pattern's colour (black unless \cfpat names one)
// over the background's (white unless \cbpat does).
std::optional<Rgb> Interpreter::paragraphShading() const {
  const ParagraphState& p = state().paragraph;
  const std::optional<Rgb> background = colors_.find(p.background);
  if (p.shading <= 0) return background;
  const Rgb under = background.value_or(Rgb{255, 255, 255});
  const Rgb over = colors_.find(p.pattern).value_or(Rgb{0, 0, 0});
  const int share = std::min(p.shading, 10000);
  const auto mix = [share](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((a * share + b * (10000 - share) + 5000) / 10000);
  };
  return Rgb{mix(over.red, under.red), mix(over.green, under.green), mix(over.blue, under.blue)};
}

}  // namespace korvel::rtf
