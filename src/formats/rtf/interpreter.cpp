#include "formats/rtf/interpreter.h"

#include <algorithm>
#include <string>
#include <utility>

#include "formats/rtf/east_asian_text.h"
#include "formats/rtf/field_instruction.h"
#include "formats/rtf/limits.h"
#include "formats/rtf/symbol_fonts.h"

namespace korvel::rtf {

namespace {

int ClampLength(int twips) { return std::clamp(twips, -kMaxLength, kMaxLength); }

/// What is kept of the body's text before a note: enough for any mark of the note's own.
constexpr std::size_t kMarkTail = 16;

std::u16string Number(int value) {
  std::u16string text;
  for (const char c : std::to_string(value)) text.push_back(static_cast<char16_t>(c));
  return text;
}

}  // namespace

Interpreter::Interpreter(Listener& listener, CodePageDecoder& decoder)
    : listener_(listener), decoder_(decoder), text_(decoder), stack_(1) {
  body_.listener = &listener_;
}

void Interpreter::run(std::string_view input) {
  Tokenizer tokenizer(input);
  for (Token token = tokenizer.next(); token.kind != Token::Kind::End && !listener_.full(); token = tokenizer.next()) {
    if (skippedDepth_ > 0) {
      if (token.kind == Token::Kind::GroupStart) ++skippedDepth_;
      if (token.kind == Token::Kind::GroupEnd) --skippedDepth_;
      continue;
    }
    if (skipFallback(token)) continue;
    dispatch(token);
  }
  // A file cut short, or one the listener took no more of, closes its open groups, so
  // that what was read still shows.
  while (stack_.size() > 1) groupEnd();
  endDocument();
}

// The characters after \uN are for readers without Unicode: each text byte, \'hh,
// control word or \bin counts as one. Skipping stops at a group boundary.
bool Interpreter::skipFallback(Token& token) {
  if (fallbackToSkip_ == 0) return false;
  switch (token.kind) {
    case Token::Kind::GroupStart:
    case Token::Kind::GroupEnd:
      fallbackToSkip_ = 0;
      return false;
    case Token::Kind::Text: {
      const std::size_t skipped = std::min<std::size_t>(token.text.size(), static_cast<std::size_t>(fallbackToSkip_));
      fallbackToSkip_ -= static_cast<int>(skipped);
      token.text.remove_prefix(skipped);
      return token.text.empty();
    }
    default:
      --fallbackToSkip_;
      return true;
  }
}

void Interpreter::dispatch(const Token& token) {
  switch (token.kind) {
    case Token::Kind::GroupStart:
      groupStart();
      break;
    case Token::Kind::GroupEnd:
      groupEnd();
      break;
    case Token::Kind::ControlWord:
      onControlWord(token);
      break;
    case Token::Kind::ControlSymbol:
      onControlSymbol(token.symbol);
      break;
    case Token::Kind::HexByte: {
      const char byte = static_cast<char>(token.byte);
      if (byte != '\0') addText(std::string_view(&byte, 1));
      break;
    }
    case Token::Kind::Text:
      addText(token.text);
      break;
    case Token::Kind::Binary:
      if (state().destination == Destination::Picture) picture_.addBinary(token.text);
      break;
    case Token::Kind::End:
      break;
  }
  if (token.kind != Token::Kind::ControlSymbol) ignorableNext_ = false;
}

void Interpreter::groupStart() {
  flushText();
  if (stack_.size() > static_cast<std::size_t>(kMaxGroupDepth)) {
    skippedDepth_ = 1;
    return;
  }
  stack_.push_back(stack_.back());
}

// A } at the outermost level has no group to close and is ignored.
void Interpreter::groupEnd() {
  if (stack_.size() == 1) return;
  flushText();
  // The note ends while its last paragraph's format is still in force; its anchor's
  // number, where due, goes where the note stood.
  const bool endsNote = state().inNote && !stack_[stack_.size() - 2].inNote;
  if (endsNote) endNote();
  const Destination ended = state().destination;
  stack_.pop_back();
  if (state().destination != ended) endDestination(ended);
  if (endsNote && anchorNumberDue_) {
    anchorNumberDue_ = false;
    addRaisedNumber(notesStarted_);
  }
}

void Interpreter::endDestination(Destination ended) {
  switch (ended) {
    case Destination::FontTable:
      fonts_.finish(decoder_, ansiCodePage_);
      break;
    case Destination::Picture:
      if (state().destination == Destination::Text) contentListener().image(picture_.result());
      if (state().destination == Destination::ShapePropertyValue) shape_.pictureRead();
      break;
    case Destination::ShapePropertyValue:
      shape_.endValue();
      break;
    case Destination::FieldInstruction:
      if (state().destination == Destination::Text) endFieldInstruction();
      break;
    case Destination::ShapeInstruction:
      if (state().destination == Destination::Text && shape_.hasPicture()) {
        showShapePicture();
        state().shapeShown = true;
      }
      break;
    default:
      break;
  }
}

void Interpreter::onControlWord(const Token& token) {
  const ControlWord* row = FindControlWord(token.text);
  if (ignorableNext_) {
    ignorableNext_ = false;
    if (row == nullptr || row->kind != WordKind::Destination) {
      flushText();
      state().destination = Destination::Skip;
      return;
    }
  }
  if (row == nullptr || state().destination == Destination::Skip) return;
  if (row->kind == WordKind::Symbol) {
    addCharacter(static_cast<char16_t>(row->value));
    return;
  }
  if (row->word == Word::Unicode) {
    addUnicode(token.hasParameter ? token.parameter : 0);
    return;
  }
  flushText();
  if (row->kind == WordKind::Destination) {
    startDestination(row->destination);
    return;
  }
  const int value = token.hasParameter ? token.parameter : row->value;
  const bool on = row->kind != WordKind::Toggle || !token.hasParameter || token.parameter != 0;
  switch (state().destination) {
    case Destination::Text:
      bodyWord(row->word, value, on);
      break;
    case Destination::FontTable:
      fontTableWord(row->word, value);
      break;
    case Destination::ColorTable:
      colorTableWord(row->word, value);
      break;
    case Destination::StyleSheet:
      styleSheetWord(row->word, value);
      break;
    case Destination::ListTable:
      listTableWord(row->word, value);
      break;
    case Destination::ListOverrideTable:
      listOverrideWord(row->word, value);
      break;
    case Destination::Picture:
      picture_.handle(row->word, value);
      break;
    case Destination::ShapeInstruction:
      shape_.handle(row->word, value);
      break;
    default:
      break;
  }
}

void Interpreter::onControlSymbol(char symbol) {
  ignorableNext_ = symbol == '*';
  if (ignorableNext_) return;
  const char name[] = {symbol, '\0'};
  const ControlWord* row = FindControlWord(std::string_view(name, 1));
  if (row != nullptr && row->kind == WordKind::Symbol) addCharacter(static_cast<char16_t>(row->value));
}

// A note inside a note is skipped, as is a destination where none may start. Notes, list
// markers and nested row definitions are text with a mark of their own.
void Interpreter::startDestination(Destination destination) {
  GroupState& group = state();
  if (!canStart(group.destination, destination) || (destination == Destination::Note && group.inNote))
    destination = Destination::Skip;
  if (destination == Destination::ShapeResult) destination = group.shapeShown ? Destination::Skip : Destination::Text;
  switch (destination) {
    case Destination::Note:
      startNote();
      break;
    case Destination::NestedRowProperties:
      group.nestedRowProperties = true;
      break;
    case Destination::ListText:
      group.inListText = true;
      break;
    case Destination::Picture:
      picture_.begin();
      group.destination = destination;
      break;
    case Destination::ShapeInstruction:
      shape_.begin();
      group.destination = destination;
      break;
    case Destination::ShapePropertyName:
      shape_.startName();
      group.destination = destination;
      break;
    case Destination::ShapePropertyValue:
      shape_.startValue();
      group.destination = destination;
      break;
    case Destination::FieldInstruction:
      fieldInstruction_.clear();
      group.destination = destination;
      break;
    default:
      group.destination = destination;
      break;
  }
}

// Any destination starts in the text; in a shape only its properties and the picture one
// of them names; in a table, a picture or a skipped group none.
bool Interpreter::canStart(Destination inside, Destination destination) const {
  switch (inside) {
    case Destination::Text:
      return true;
    case Destination::ShapeInstruction:
      return destination == Destination::ShapeProperty;
    case Destination::ShapeProperty:
      return destination == Destination::ShapePropertyName || destination == Destination::ShapePropertyValue;
    case Destination::ShapePropertyValue:
      return destination == Destination::Picture && shape_.valueIsPicture();
    default:
      return false;
  }
}

void Interpreter::bodyWord(Word word, int value, bool on) {
  if (characterWord(word, value, on) || paragraphWord(word, value) || tabWord(word, value) || tableWord(word, value))
    return;
  // Its style words follow and go to no cell, so the row reader takes the word as well.
  if (word == Word::ParagraphBorderBottom) state().paragraph.format.bottomRule = true;
  if (currentRowReader().handle(word, value, colors_)) return;
  switch (word) {
    case Word::Ansi:
      ansiCodePage_ = 1252;
      break;
    case Word::Mac:
      ansiCodePage_ = 10000;
      break;
    case Word::Pc:
      ansiCodePage_ = 437;
      break;
    case Word::Pca:
      ansiCodePage_ = 850;
      break;
    case Word::AnsiCodePage:
      if (value > 0) ansiCodePage_ = value;
      break;
    case Word::DefaultFont:
      defaultFont_ = value;
      break;
    case Word::PaperWidth:
      paperWidth_ = std::clamp(value, 0, kMaxLength);
      break;
    case Word::MarginLeft:
      marginLeft_ = std::clamp(value, 0, kMaxLength);
      break;
    case Word::MarginRight:
      marginRight_ = std::clamp(value, 0, kMaxLength);
      break;
    case Word::UnicodeSkip:
      state().unicodeSkip = std::clamp(value, 0, 16);
      break;  // Word writes 0..2
    case Word::FootnoteMark:
      addNoteMark();
      break;
    default:
      break;
  }
}

bool Interpreter::characterWord(Word word, int value, bool on) {
  CharacterState& c = state().character;
  switch (word) {
    case Word::Plain:
      c = {};
      break;
    case Word::Bold:
      c.bold = on;
      break;
    case Word::Italic:
      c.italic = on;
      break;
    case Word::Underline:
      c.underline = on ? UnderlineStyle::Single : UnderlineStyle::None;
      break;
    case Word::UnderlineDotted:
      c.underline = on ? UnderlineStyle::Dotted : UnderlineStyle::None;
      break;
    case Word::UnderlineDashed:
      c.underline = on ? UnderlineStyle::Dashed : UnderlineStyle::None;
      break;
    case Word::UnderlineWave:
      c.underline = on ? UnderlineStyle::Wave : UnderlineStyle::None;
      break;
    case Word::UnderlineNone:
      c.underline = UnderlineStyle::None;
      break;
    case Word::Strike:
      c.strike = on;
      break;
    case Word::Caps:
      c.caps = on;
      break;
    case Word::SmallCaps:
      c.smallCaps = on;
      break;
    case Word::Hidden:
      c.hidden = on;
      break;
    case Word::FontSize:
      c.fontSize = std::clamp(value, 1, kMaxFontSize);
      break;
    case Word::Font:
      c.font = value;
      break;
    case Word::LowAnsi:
      c.characterClass = CharacterClass::LowAnsi;
      break;
    case Word::HighAnsi:
      c.characterClass = CharacterClass::HighAnsi;
      break;
    case Word::DoubleByte:
      c.characterClass = CharacterClass::DoubleByte;
      break;
    case Word::RightToLeft:
      c.characterClass = CharacterClass::RightToLeft;
      break;
    case Word::AssociatedFont:
      if (c.characterClass == CharacterClass::DoubleByte)
        c.eastAsianFont = value;
      else if (c.characterClass != CharacterClass::RightToLeft)
        c.font = value;
      break;
    case Word::AssociatedFontSize:
      if (c.characterClass == CharacterClass::LowAnsi || c.characterClass == CharacterClass::DoubleByte)
        c.fontSize = std::clamp(value, 1, kMaxFontSize);
      break;
    case Word::Foreground:
      c.foreground = value;
      break;
    case Word::Background:
      c.background = value;
      break;
    case Word::Subscript:
      c.vertical = VerticalPosition::Subscript;
      break;
    case Word::Superscript:
      c.vertical = VerticalPosition::Superscript;
      break;
    case Word::NoSuperSub:
      c.vertical = VerticalPosition::Normal;
      break;
    // LibreOffice writes raised and lowered text so, with its own size in {\*\updnprop}.
    case Word::Raise:
      c.vertical = value > 0 ? VerticalPosition::Superscript : VerticalPosition::Normal;
      break;
    case Word::Lower:
      c.vertical = value > 0 ? VerticalPosition::Subscript : VerticalPosition::Normal;
      break;
    default:
      return false;
  }
  return true;
}

bool Interpreter::paragraphWord(Word word, int value) {
  ParagraphState& p = state().paragraph;
  switch (word) {
    case Word::Par:
      endParagraph();
      break;
    case Word::Pard:
      // A list marker's own \pard (LibreOffice writes one) stays in the item's table cell.
      {
        const int tableDepth = state().inListText ? p.tableDepth : 0;
        p = {};
        p.tableDepth = tableDepth;
        break;
      }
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
    case Word::AlignLeft:
      p.format.alignment = Alignment::Left;
      break;
    case Word::AlignCenter:
      p.format.alignment = Alignment::Center;
      break;
    case Word::AlignRight:
      p.format.alignment = Alignment::Right;
      break;
    case Word::AlignJustify:
      p.format.alignment = Alignment::Justify;
      break;
    case Word::LeftIndent:
      p.format.leftIndent = ClampLength(value);
      break;
    case Word::RightIndent:
      p.format.rightIndent = ClampLength(value);
      break;
    case Word::FirstIndent:
      p.format.firstLineIndent = ClampLength(value);
      break;
    case Word::SpaceBefore:
      p.format.spaceBefore = std::clamp(value, 0, kMaxLength);
      break;
    case Word::SpaceAfter:
      p.format.spaceAfter = std::clamp(value, 0, kMaxLength);
      break;
    case Word::LineSpacing:
      p.format.lineSpacing = ClampLength(value);
      break;
    case Word::LineMultiple:
      p.format.lineMultiple = value != 0;
      break;
    case Word::Line:
      addCharacter(0x2028);
      break;  // QTextDocument's line break inside a paragraph
    case Word::Tab:
      addCharacter(u'\t');
      break;
    case Word::Page:
      endParagraph();
      flow_->pageBreakBefore = true;
      break;
    case Word::PageBreakBefore:
      p.format.pageBreakBefore = true;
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

// \itap gives the nesting level of a paragraph; \cell and \nestcell end the cell of
// that level, \row ends a row of the outermost table, \nestrow one of a nested table.
bool Interpreter::tableWord(Word word, int value) {
  ParagraphState& p = state().paragraph;
  switch (word) {
    case Word::InTable:
      p.tableDepth = std::max(p.tableDepth, 1);
      break;
    case Word::TableLevel:
      p.tableDepth = std::clamp(value, 0, kMaxTableDepth);
      break;
    case Word::Cell:
    case Word::NestedCell:
      endCell();
      break;
    case Word::Row:
      endRow(1);
      break;
    case Word::NestedRow:
      endRow(std::max(p.tableDepth, 2));
      break;
    default:
      return false;
  }
  return true;
}

void Interpreter::fontTableWord(Word word, int value) {
  switch (word) {
    case Word::Font:
      fonts_.begin(value);
      break;
    case Word::Charset:
      fonts_.setCharset(value);
      break;
    case Word::CodePage:
      fonts_.setCodePage(value);
      break;
    case Word::FamilyModern:
      fonts_.setFamily(FontFamily::Monospace);
      break;
    case Word::FamilyOther:
      fonts_.setFamily(FontFamily::Any);
      break;
    default:
      break;
  }
}

void Interpreter::styleSheetWord(Word word, int value) {
  switch (word) {
    case Word::Style:
      styles_.setParagraphStyle(value);
      break;
    case Word::OtherStyle:
      styles_.setOtherStyle();
      break;
    case Word::OutlineLevel:
      styles_.setOutlineLevel(value);
      break;
    default:
      break;
  }
}

void Interpreter::listTableWord(Word word, int value) {
  switch (word) {
    case Word::List:
      lists_.startList();
      break;
    case Word::ListLevel:
      lists_.startLevel();
      break;
    case Word::LevelNumberFormat:
      lists_.setNumberFormat(value);
      break;
    case Word::LevelFollow:
      lists_.setFollow(value);
      break;
    case Word::ListId:
      lists_.setListId(value);
      break;
    default:
      break;
  }
}

void Interpreter::listOverrideWord(Word word, int value) {
  switch (word) {
    case Word::ListOverride:
      lists_.startOverride();
      break;
    case Word::ListId:
      lists_.setOverrideListId(value);
      break;
    case Word::ListOverrideNumber:
      lists_.setOverrideNumber(value);
      break;
    default:
      break;
  }
}

void Interpreter::colorTableWord(Word word, int value) {
  switch (word) {
    case Word::Red:
      colors_.setRed(value);
      break;
    case Word::Green:
      colors_.setGreen(value);
      break;
    case Word::Blue:
      colors_.setBlue(value);
      break;
    default:
      break;
  }
}

void Interpreter::addText(std::string_view bytes) {
  switch (state().destination) {
    case Destination::Text:
      if (!state().character.hidden) text_.addBytes(codePage(), bytes);
      break;
    case Destination::FontTable:
      fonts_.addName(bytes);
      break;
    case Destination::ColorTable:
      colors_.addText(bytes);
      break;
    case Destination::StyleSheet:
      styles_.addName(bytes);
      break;
    case Destination::Picture:
      picture_.addHex(bytes);
      break;
    case Destination::ShapePropertyName:
      shape_.addName(bytes);
      break;
    case Destination::ShapePropertyValue:
      shape_.addValue(bytes);
      break;
    case Destination::FieldInstruction: {
      std::u16string decoded;
      decoder_.decode(codePage(), bytes, decoded);
      addToInstruction(decoded);
      break;
    }
    default:
      break;
  }
}

void Interpreter::addCharacter(char16_t c) {
  if (state().destination == Destination::FieldInstruction) addToInstruction(std::u16string_view(&c, 1));
  if (state().destination == Destination::Text && !state().character.hidden) text_.addCharacter(c);
}

// \uN writes a UTF-16 unit as a signed 16-bit number; N below 0 stands for N + 65536.
void Interpreter::addUnicode(std::int32_t value) {
  fallbackToSkip_ = state().unicodeSkip;
  const std::int32_t unit = value < 0 ? value + 65536 : value;
  const char16_t c = unit > 0 && unit <= 0xFFFF ? static_cast<char16_t>(unit) : u'\uFFFD';
  if (state().destination == Destination::FieldInstruction && unit != 0) addToInstruction(std::u16string_view(&c, 1));
  if (state().destination != Destination::Text || state().character.hidden || unit == 0) return;
  text_.addUnicodeUnit(c);
}

// A longer instruction holds no target worth following; it is kept one past the bound,
// so that it stays too long.
void Interpreter::addToInstruction(std::u16string_view text) {
  fieldInstruction_.append(
      text.substr(0, kMaxFieldInstruction + 1 - std::min(fieldInstruction_.size(), kMaxFieldInstruction + 1)));
}

// A link's field result follows its instruction in the field's group, which takes the link.
void Interpreter::endFieldInstruction() {
  if (fieldInstruction_.size() > kMaxFieldInstruction || links_.size() >= static_cast<std::size_t>(kMaxLinks)) return;
  std::optional<std::u16string> target = HyperlinkTarget(fieldInstruction_);
  if (!target) return;
  links_.push_back(std::move(*target));
  state().link = static_cast<int>(links_.size()) - 1;
}

// \chftn: the number of the note it anchors, or of the note it stands in.
void Interpreter::addNoteMark() {
  if (state().character.hidden) return;
  const bool inNote = state().inNote;
  if (inNote)
    notes_.setNumbered();
  else
    anchorHasMark_ = true;
  addRaisedNumber(inNote ? notesStarted_ : notesStarted_ + 1);
}

void Interpreter::addRaisedNumber(int number) {
  if (state().character.hidden) return;
  contentListener().text(Number(number), raisedTextFormat());
}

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

// A symbol font's pictures are shown by their Unicode forms, and so are those of a list
// marker, whose font may be missing; the marker waits for its paragraph's list level.
void Interpreter::flushText() {
  if (text_.empty()) return;
  std::u16string_view text = text_.take();
  if (text.empty()) return;
  const Font* font = currentFont();
  const SymbolFont symbols = SymbolFontNamed(font != nullptr ? std::u16string_view(font->name) : u"");
  const bool marker = state().inListText;
  std::u16string replaced;
  if (symbols != SymbolFont::None || marker) {
    replaced = text;
    ReplaceSymbols(symbols, marker, replaced);
    text = replaced;
  }
  if (marker) {
    marker_.add(text, currentTextFormat());
    return;
  }
  sendText(contentListener(), text);
  if (flow_ == &body_) bodyTail_ = text.substr(text.size() - std::min<std::size_t>(text.size(), kMarkTail));
}

// East Asian characters in their own font, where the text has one.
void Interpreter::sendText(Listener& listener, std::u16string_view text) {
  const TextFormat format = currentTextFormat();
  const Font* eastAsian = fonts_.find(state().character.eastAsianFont);
  if (eastAsian == nullptr || eastAsian->name == format.fontName) {
    listener.text(text, format);
    return;
  }
  TextFormat eastAsianFormat = format;
  eastAsianFormat.fontName = eastAsian->name;
  while (!text.empty()) {
    const std::size_t run = SameScriptRun(text);
    listener.text(text.substr(0, run), IsEastAsian(text.front()) ? eastAsianFormat : format);
    text.remove_prefix(run);
  }
}

// Before the text goes elsewhere: a high surrogate waiting for its partner gets none, and
// a list marker waits no longer for its paragraph.
void Interpreter::flushAllText() {
  flushText();
  text_.dropLoneHigh();
  flushText();
  releaseMarker();
}

// Content starts the rows of its paragraph's nesting level and closes the tables below
// it. A paragraph that names no level (no \intbl) stays in the row it is read in: once
// a row has started it takes everything up to its \row.
void Interpreter::beforeContent() {
  enterTableDepth(contentDepth());
  if (!state().inListText) releaseMarker();
}

// A list item's marker goes before its paragraph's first content, unless its list level
// draws nothing.
void Interpreter::releaseMarker() {
  if (marker_.empty()) return;
  if (lists_.drawsNothing(state().paragraph.list, state().paragraph.listLevel)) {
    marker_.drop();
    return;
  }
  flow_->paragraphHasContent = true;
  marker_.sendTo(*flow_->listener);
}

// Where text and pictures go: into the rows of their level, in a paragraph now begun.
Listener& Interpreter::contentListener() {
  beforeContent();
  flow_->paragraphHasContent = true;
  return *flow_->listener;
}

int Interpreter::contentDepth() const {
  const int depth = state().paragraph.tableDepth;
  return depth > 0 ? depth : flow_->openRows;
}

void Interpreter::enterTableDepth(int depth) {
  Flow& flow = *flow_;
  closeTablesDeeperThan(depth);
  while (flow.openRows < depth) {
    if (flow.openRows == flow.openTables && flow.openTables > 0) {  // a nested table starts
      if (nestedTables_ >= kMaxNestedTables) break;
      ++nestedTables_;
    }
    flow.listener->rowStart(flow.rows[static_cast<std::size_t>(flow.openRows)].row(), flow.openRows + 1);
    flow.paragraphHasContent = false;
    ++flow.openRows;
    flow.openTables = std::max(flow.openTables, flow.openRows);
  }
}

void Interpreter::closeTablesDeeperThan(int depth) {
  Flow& flow = *flow_;
  while (flow.openTables > depth) {
    if (flow.openRows == flow.openTables) endInnermostRow();
    flow.listener->tableEnd();
    flow.paragraphHasContent = false;
    --flow.openTables;
  }
}

void Interpreter::endInnermostRow() {
  Flow& flow = *flow_;
  RowReader& rows = flow.rows[static_cast<std::size_t>(flow.openRows - 1)];
  flow.listener->rowEnd(rows.row());
  flow.paragraphHasContent = false;
  // A nested row's definition follows its cells, so it serves that row only.
  if (flow.openRows > 1) rows = {};
  --flow.openRows;
}

void Interpreter::endParagraph() {
  beforeContent();
  flow_->listener->paragraphEnd(currentParagraphFormat());
  flow_->paragraphHasContent = false;
}

// A \cell outside any table, or of a nested table beyond kMaxNestedTables, ends a
// paragraph, so its text still shows.
void Interpreter::endCell() {
  beforeContent();
  if (flow_->openRows == 0 || flow_->openRows < contentDepth())
    flow_->listener->paragraphEnd(currentParagraphFormat());
  else
    flow_->listener->cellEnd(currentParagraphFormat());
  flow_->paragraphHasContent = false;
}

// A \row with no row of its level open has nothing to end.
void Interpreter::endRow(int level) {
  if (flow_->openRows < level) return;
  closeTablesDeeperThan(level);
  endInnermostRow();
}

void Interpreter::startNote() {
  flushAllText();
  ++notesStarted_;
  note_ = Flow{.listener = &notes_};
  flow_ = &note_;
  notes_.startNote();
  // A note is text of its own, in no table of the anchor's; its mark keeps the anchor's
  // character format (LibreOffice raises it only there).
  state().paragraph = {};
  state().inNote = true;
}

// A note is numbered when its anchor or the note itself writes the number (\chftn), or
// when it has no mark of its own at all, as LibreOffice numbers it; the number then
// stands at both places, so that the reader can match the two.
void Interpreter::endNote() {
  flushAllText();
  closeTablesDeeperThan(0);
  const bool numbered = anchorHasMark_ || notes_.numbered() || !noteHasMarkOfItsOwn();
  notes_.endNote(currentParagraphFormat(), numbered ? Number(notesStarted_) + u' ' : std::u16string(),
                 raisedTextFormat());
  anchorNumberDue_ = numbered && !anchorHasMark_;
  anchorHasMark_ = false;
  flow_ = &body_;
}

// A mark of its own is written twice, as text: before the note and at its start.
bool Interpreter::noteHasMarkOfItsOwn() const {
  std::u16string_view mark = notes_.firstText();
  while (!mark.empty() && mark.front() == u' ') mark.remove_prefix(1);
  mark = mark.substr(0, mark.find_first_of(u" \t"));
  std::u16string_view before = bodyTail_;
  while (!before.empty() && before.back() == u' ') before.remove_suffix(1);
  return !mark.empty() && before.ends_with(mark);
}

void Interpreter::endDocument() {
  flushAllText();
  closeTablesDeeperThan(0);
  if (notes_.empty() || listener_.full()) {
    listener_.documentEnd(currentParagraphFormat());
    return;
  }
  listener_.notesStart(currentParagraphFormat());
  notes_.replay(listener_);
  listener_.documentEnd({});
}

// Inside a nested row's definition, row words define the row of the paragraph's level.
RowReader& Interpreter::currentRowReader() {
  const int level = state().nestedRowProperties ? std::clamp(state().paragraph.tableDepth, 2, kMaxTableDepth) : 1;
  return flow_->rows[static_cast<std::size_t>(level - 1)];
}

const Font* Interpreter::currentFont() const {
  return fonts_.find(state().character.font >= 0 ? state().character.font : defaultFont_);
}

// \'hh bytes are in the code page of the current font's charset, else the document's.
int Interpreter::codePage() const {
  const Font* font = currentFont();
  return font != nullptr && font->codePage != 0 ? font->codePage : ansiCodePage_;
}

// Note numbers are raised whatever the file says around them.
TextFormat Interpreter::raisedTextFormat() const {
  TextFormat format = currentTextFormat();
  format.vertical = VerticalPosition::Superscript;
  return format;
}

TextFormat Interpreter::currentTextFormat() const {
  const CharacterState& c = state().character;
  const Font* font = currentFont();
  return {.bold = c.bold,
          .italic = c.italic,
          .underline = c.underline,
          .strike = c.strike,
          .caps = c.caps,
          .smallCaps = c.smallCaps,
          .vertical = c.vertical,
          .fontSize = c.fontSize,
          .fontName = font != nullptr ? std::u16string_view(font->name) : std::u16string_view(),
          .family = font != nullptr ? font->family : FontFamily::Any,
          .foreground = colors_.find(c.foreground),
          .background = colors_.find(c.background),
          .link = state().link >= 0 ? std::u16string_view(links_[static_cast<std::size_t>(state().link)])
                                    : std::u16string_view()};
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
