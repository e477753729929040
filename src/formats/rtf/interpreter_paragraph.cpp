#include <algorithm>

#include "formats/rtf/interpreter.h"
#include "formats/rtf/limits.h"

// The interpreter's paragraphs: their ends and breaks, their layout and tab stops.

namespace korvel::rtf {

namespace {

int ClampLength(int twips) { return std::clamp(twips, -kMaxLength, kMaxLength); }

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
  return format;
}

}  // namespace korvel::rtf
