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

void Interpreter::Run(std::string_view input) {
  Tokenizer tokenizer(input);
  for (Token token = tokenizer.Next(); token.kind != Token::Kind::End && !listener_.Full();
       token = tokenizer.Next()) {
    if (skippedDepth_ > 0) {
      if (token.kind == Token::Kind::GroupStart) ++skippedDepth_;
      if (token.kind == Token::Kind::GroupEnd) --skippedDepth_;
      continue;
    }
    if (SkipFallback(token)) continue;
    Dispatch(token);
  }
  // A file cut short, or one the listener took no more of, closes its open groups, so
  // that what was read still shows.
  while (stack_.size() > 1) GroupEnd();
  EndDocument();
}

// The characters after \uN are for readers without Unicode: each text byte, \'hh,
// control word or \bin counts as one. Skipping stops at a group boundary.
bool Interpreter::SkipFallback(Token& token) {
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

void Interpreter::Dispatch(const Token& token) {
  switch (token.kind) {
    case Token::Kind::GroupStart:
      GroupStart();
      break;
    case Token::Kind::GroupEnd:
      GroupEnd();
      break;
    case Token::Kind::ControlWord:
      OnControlWord(token);
      break;
    case Token::Kind::ControlSymbol:
      OnControlSymbol(token.symbol);
      break;
    case Token::Kind::HexByte: {
      const char byte = static_cast<char>(token.byte);
      if (byte != '\0') AddText(std::string_view(&byte, 1));
      break;
    }
    case Token::Kind::Text:
      AddText(token.text);
      break;
    case Token::Kind::Binary:
      if (State().destination == Destination::Picture) picture_.AddBinary(token.text);
      break;
    case Token::Kind::End:
      break;
  }
  if (token.kind != Token::Kind::ControlSymbol) ignorableNext_ = false;
}

void Interpreter::GroupStart() {
  FlushText();
  if (stack_.size() > static_cast<std::size_t>(kMaxGroupDepth)) {
    skippedDepth_ = 1;
    return;
  }
  stack_.push_back(stack_.back());
}

// A } at the outermost level has no group to close and is ignored.
void Interpreter::GroupEnd() {
  if (stack_.size() == 1) return;
  FlushText();
  // The note ends while its last paragraph's format is still in force; its anchor's
  // number, where due, goes where the note stood.
  const bool endsNote = State().inNote && !stack_[stack_.size() - 2].inNote;
  if (endsNote) EndNote();
  const Destination ended = State().destination;
  stack_.pop_back();
  if (State().destination != ended) EndDestination(ended);
  if (endsNote && anchorNumberDue_) {
    anchorNumberDue_ = false;
    AddRaisedNumber(notesStarted_);
  }
}

void Interpreter::EndDestination(Destination ended) {
  switch (ended) {
    case Destination::FontTable:
      fonts_.Finish(decoder_, ansiCodePage_);
      break;
    case Destination::Picture:
      if (State().destination == Destination::Text) ContentListener().Image(picture_.Result());
      if (State().destination == Destination::ShapePropertyValue) shape_.PictureRead();
      break;
    case Destination::ShapePropertyValue:
      shape_.EndValue();
      break;
    case Destination::FieldInstruction:
      if (State().destination == Destination::Text) EndFieldInstruction();
      break;
    case Destination::ShapeInstruction:
      if (State().destination == Destination::Text && shape_.HasPicture()) {
        ShowShapePicture();
        State().shapeShown = true;
      }
      break;
    default:
      break;
  }
}

void Interpreter::OnControlWord(const Token& token) {
  const ControlWord* row = FindControlWord(token.text);
  if (ignorableNext_) {
    ignorableNext_ = false;
    if (row == nullptr || row->kind != WordKind::Destination) {
      FlushText();
      State().destination = Destination::Skip;
      return;
    }
  }
  if (row == nullptr || State().destination == Destination::Skip) return;
  if (row->kind == WordKind::Symbol) {
    AddCharacter(static_cast<char16_t>(row->value));
    return;
  }
  if (row->word == Word::Unicode) {
    AddUnicode(token.hasParameter ? token.parameter : 0);
    return;
  }
  FlushText();
  if (row->kind == WordKind::Destination) {
    StartDestination(row->destination);
    return;
  }
  const int value = token.hasParameter ? token.parameter : row->value;
  const bool on = row->kind != WordKind::Toggle || !token.hasParameter || token.parameter != 0;
  switch (State().destination) {
    case Destination::Text:
      BodyWord(row->word, value, on);
      break;
    case Destination::FontTable:
      FontTableWord(row->word, value);
      break;
    case Destination::ColorTable:
      ColorTableWord(row->word, value);
      break;
    case Destination::StyleSheet:
      StyleSheetWord(row->word, value);
      break;
    case Destination::ListTable:
      ListTableWord(row->word, value);
      break;
    case Destination::ListOverrideTable:
      ListOverrideWord(row->word, value);
      break;
    case Destination::Picture:
      picture_.Handle(row->word, value);
      break;
    case Destination::ShapeInstruction:
      shape_.Handle(row->word, value);
      break;
    default:
      break;
  }
}

void Interpreter::OnControlSymbol(char symbol) {
  ignorableNext_ = symbol == '*';
  if (ignorableNext_) return;
  const char name[] = {symbol, '\0'};
  const ControlWord* row = FindControlWord(std::string_view(name, 1));
  if (row != nullptr && row->kind == WordKind::Symbol) AddCharacter(static_cast<char16_t>(row->value));
}

// A note inside a note is skipped, as is a destination where none may start. Notes, list
// markers and nested row definitions are text with a mark of their own.
void Interpreter::StartDestination(Destination destination) {
  GroupState& state = State();
  if (!CanStart(state.destination, destination) || (destination == Destination::Note && state.inNote))
    destination = Destination::Skip;
  if (destination == Destination::ShapeResult) destination = state.shapeShown ? Destination::Skip : Destination::Text;
  switch (destination) {
    case Destination::Note:
      StartNote();
      break;
    case Destination::NestedRowProperties:
      state.nestedRowProperties = true;
      break;
    case Destination::ListText:
      state.inListText = true;
      break;
    case Destination::Picture:
      picture_.Begin();
      state.destination = destination;
      break;
    case Destination::ShapeInstruction:
      shape_.Begin();
      state.destination = destination;
      break;
    case Destination::ShapePropertyName:
      shape_.StartName();
      state.destination = destination;
      break;
    case Destination::ShapePropertyValue:
      shape_.StartValue();
      state.destination = destination;
      break;
    case Destination::FieldInstruction:
      fieldInstruction_.clear();
      state.destination = destination;
      break;
    default:
      state.destination = destination;
      break;
  }
}

// Any destination starts in the text; in a shape only its properties and the picture one
// of them names; in a table, a picture or a skipped group none.
bool Interpreter::CanStart(Destination inside, Destination destination) const {
  switch (inside) {
    case Destination::Text:
      return true;
    case Destination::ShapeInstruction:
      return destination == Destination::ShapeProperty;
    case Destination::ShapeProperty:
      return destination == Destination::ShapePropertyName || destination == Destination::ShapePropertyValue;
    case Destination::ShapePropertyValue:
      return destination == Destination::Picture && shape_.ValueIsPicture();
    default:
      return false;
  }
}

void Interpreter::BodyWord(Word word, int value, bool on) {
  if (CharacterWord(word, value, on) || ParagraphWord(word, value) || TabWord(word, value) || TableWord(word, value))
    return;
  // Its style words follow and go to no cell, so the row reader takes the word as well.
  if (word == Word::ParagraphBorderBottom) State().paragraph.format.bottomRule = true;
  if (CurrentRowReader().Handle(word, value, colors_)) return;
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
      State().unicodeSkip = std::clamp(value, 0, 16);
      break;  // Word writes 0..2
    case Word::FootnoteMark:
      AddNoteMark();
      break;
    default:
      break;
  }
}

bool Interpreter::CharacterWord(Word word, int value, bool on) {
  CharacterState& c = State().character;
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

bool Interpreter::ParagraphWord(Word word, int value) {
  ParagraphState& p = State().paragraph;
  switch (word) {
    case Word::Par:
      EndParagraph();
      break;
    case Word::Pard:
      // A list marker's own \pard (LibreOffice writes one) stays in the item's table cell.
      {
        const int tableDepth = State().inListText ? p.tableDepth : 0;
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
      AddCharacter(0x2028);
      break;  // QTextDocument's line break inside a paragraph
    case Word::Tab:
      AddCharacter(u'\t');
      break;
    case Word::Page:
      EndParagraph();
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
bool Interpreter::TabWord(Word word, int value) {
  ParagraphState& p = State().paragraph;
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
bool Interpreter::TableWord(Word word, int value) {
  ParagraphState& p = State().paragraph;
  switch (word) {
    case Word::InTable:
      p.tableDepth = std::max(p.tableDepth, 1);
      break;
    case Word::TableLevel:
      p.tableDepth = std::clamp(value, 0, kMaxTableDepth);
      break;
    case Word::Cell:
    case Word::NestedCell:
      EndCell();
      break;
    case Word::Row:
      EndRow(1);
      break;
    case Word::NestedRow:
      EndRow(std::max(p.tableDepth, 2));
      break;
    default:
      return false;
  }
  return true;
}

void Interpreter::FontTableWord(Word word, int value) {
  switch (word) {
    case Word::Font:
      fonts_.Begin(value);
      break;
    case Word::Charset:
      fonts_.SetCharset(value);
      break;
    case Word::CodePage:
      fonts_.SetCodePage(value);
      break;
    case Word::FamilyModern:
      fonts_.SetFamily(FontFamily::Monospace);
      break;
    case Word::FamilyOther:
      fonts_.SetFamily(FontFamily::Any);
      break;
    default:
      break;
  }
}

void Interpreter::StyleSheetWord(Word word, int value) {
  switch (word) {
    case Word::Style:
      styles_.SetParagraphStyle(value);
      break;
    case Word::OtherStyle:
      styles_.SetOtherStyle();
      break;
    case Word::OutlineLevel:
      styles_.SetOutlineLevel(value);
      break;
    default:
      break;
  }
}

void Interpreter::ListTableWord(Word word, int value) {
  switch (word) {
    case Word::List:
      lists_.StartList();
      break;
    case Word::ListLevel:
      lists_.StartLevel();
      break;
    case Word::LevelNumberFormat:
      lists_.SetNumberFormat(value);
      break;
    case Word::LevelFollow:
      lists_.SetFollow(value);
      break;
    case Word::ListId:
      lists_.SetListId(value);
      break;
    default:
      break;
  }
}

void Interpreter::ListOverrideWord(Word word, int value) {
  switch (word) {
    case Word::ListOverride:
      lists_.StartOverride();
      break;
    case Word::ListId:
      lists_.SetOverrideListId(value);
      break;
    case Word::ListOverrideNumber:
      lists_.SetOverrideNumber(value);
      break;
    default:
      break;
  }
}

void Interpreter::ColorTableWord(Word word, int value) {
  switch (word) {
    case Word::Red:
      colors_.SetRed(value);
      break;
    case Word::Green:
      colors_.SetGreen(value);
      break;
    case Word::Blue:
      colors_.SetBlue(value);
      break;
    default:
      break;
  }
}

void Interpreter::AddText(std::string_view bytes) {
  switch (State().destination) {
    case Destination::Text:
      if (!State().character.hidden) text_.AddBytes(CodePage(), bytes);
      break;
    case Destination::FontTable:
      fonts_.AddName(bytes);
      break;
    case Destination::ColorTable:
      colors_.AddText(bytes);
      break;
    case Destination::StyleSheet:
      styles_.AddName(bytes);
      break;
    case Destination::Picture:
      picture_.AddHex(bytes);
      break;
    case Destination::ShapePropertyName:
      shape_.AddName(bytes);
      break;
    case Destination::ShapePropertyValue:
      shape_.AddValue(bytes);
      break;
    case Destination::FieldInstruction: {
      std::u16string decoded;
      decoder_.Decode(CodePage(), bytes, decoded);
      AddToInstruction(decoded);
      break;
    }
    default:
      break;
  }
}

void Interpreter::AddCharacter(char16_t c) {
  if (State().destination == Destination::FieldInstruction) AddToInstruction(std::u16string_view(&c, 1));
  if (State().destination == Destination::Text && !State().character.hidden) text_.AddCharacter(c);
}

// \uN writes a UTF-16 unit as a signed 16-bit number; N below 0 stands for N + 65536.
void Interpreter::AddUnicode(std::int32_t value) {
  fallbackToSkip_ = State().unicodeSkip;
  const std::int32_t unit = value < 0 ? value + 65536 : value;
  const char16_t c = unit > 0 && unit <= 0xFFFF ? static_cast<char16_t>(unit) : u'\uFFFD';
  if (State().destination == Destination::FieldInstruction && unit != 0) AddToInstruction(std::u16string_view(&c, 1));
  if (State().destination != Destination::Text || State().character.hidden || unit == 0) return;
  text_.AddUnicodeUnit(c);
}

// A longer instruction holds no target worth following; it is kept one past the bound,
// so that it stays too long.
void Interpreter::AddToInstruction(std::u16string_view text) {
  fieldInstruction_.append(
      text.substr(0, kMaxFieldInstruction + 1 - std::min(fieldInstruction_.size(), kMaxFieldInstruction + 1)));
}

// A link's field result follows its instruction in the field's group, which takes the link.
void Interpreter::EndFieldInstruction() {
  if (fieldInstruction_.size() > kMaxFieldInstruction || links_.size() >= static_cast<std::size_t>(kMaxLinks)) return;
  std::optional<std::u16string> target = HyperlinkTarget(fieldInstruction_);
  if (!target) return;
  links_.push_back(std::move(*target));
  State().link = static_cast<int>(links_.size()) - 1;
}

// \chftn: the number of the note it anchors, or of the note it stands in.
void Interpreter::AddNoteMark() {
  if (State().character.hidden) return;
  const bool inNote = State().inNote;
  if (inNote)
    notes_.SetNumbered();
  else
    anchorHasMark_ = true;
  AddRaisedNumber(inNote ? notesStarted_ : notesStarted_ + 1);
}

void Interpreter::AddRaisedNumber(int number) {
  if (State().character.hidden) return;
  ContentListener().Text(Number(number), RaisedTextFormat());
}

// A shape shows its picture at the size of its box: in the line, or, floating beside the
// text as no line can show it, in a paragraph of its own at its anchor.
void Interpreter::ShowShapePicture() {
  Picture picture = picture_.Result();
  shape_.SizePicture(picture);
  const ShapePlacement placement = shape_.Placement(marginLeft_, ColumnWidth());
  if (placement == ShapePlacement::Inline) {
    ContentListener().Image(picture);
    return;
  }
  EnterTableDepth(ContentDepth());
  if (flow_->paragraphHasContent) EndParagraph();
  ContentListener().Image(picture);
  ParagraphFormat own;
  own.alignment = placement == ShapePlacement::Center  ? Alignment::Center
                  : placement == ShapePlacement::Right ? Alignment::Right
                                                       : Alignment::Left;
  own.pageBreakBefore = std::exchange(flow_->pageBreakBefore, false);
  flow_->listener->ParagraphEnd(own);
  flow_->paragraphHasContent = false;
}

int Interpreter::ColumnWidth() const { return std::max(paperWidth_ - marginLeft_ - marginRight_, 1); }

// A symbol font's pictures are shown by their Unicode forms, and so are those of a list
// marker, whose font may be missing; the marker waits for its paragraph's list level.
void Interpreter::FlushText() {
  if (text_.Empty()) return;
  std::u16string_view text = text_.Take();
  if (text.empty()) return;
  const Font* font = CurrentFont();
  const SymbolFont symbols = SymbolFontNamed(font != nullptr ? std::u16string_view(font->name) : u"");
  const bool marker = State().inListText;
  std::u16string replaced;
  if (symbols != SymbolFont::None || marker) {
    replaced = text;
    ReplaceSymbols(symbols, marker, replaced);
    text = replaced;
  }
  if (marker) {
    marker_.Add(text, CurrentTextFormat());
    return;
  }
  SendText(ContentListener(), text);
  if (flow_ == &body_) bodyTail_ = text.substr(text.size() - std::min<std::size_t>(text.size(), kMarkTail));
}

// East Asian characters in their own font, where the text has one.
void Interpreter::SendText(Listener& listener, std::u16string_view text) {
  const TextFormat format = CurrentTextFormat();
  const Font* eastAsian = fonts_.Find(State().character.eastAsianFont);
  if (eastAsian == nullptr || eastAsian->name == format.fontName) {
    listener.Text(text, format);
    return;
  }
  TextFormat eastAsianFormat = format;
  eastAsianFormat.fontName = eastAsian->name;
  while (!text.empty()) {
    const std::size_t run = SameScriptRun(text);
    listener.Text(text.substr(0, run), IsEastAsian(text.front()) ? eastAsianFormat : format);
    text.remove_prefix(run);
  }
}

// Before the text goes elsewhere: a high surrogate waiting for its partner gets none, and
// a list marker waits no longer for its paragraph.
void Interpreter::FlushAllText() {
  FlushText();
  text_.DropLoneHigh();
  FlushText();
  ReleaseMarker();
}

// Content starts the rows of its paragraph's nesting level and closes the tables below
// it. A paragraph that names no level (no \intbl) stays in the row it is read in: once
// a row has started it takes everything up to its \row.
void Interpreter::BeforeContent() {
  EnterTableDepth(ContentDepth());
  if (!State().inListText) ReleaseMarker();
}

// A list item's marker goes before its paragraph's first content, unless its list level
// draws nothing.
void Interpreter::ReleaseMarker() {
  if (marker_.Empty()) return;
  if (lists_.DrawsNothing(State().paragraph.list, State().paragraph.listLevel)) {
    marker_.Drop();
    return;
  }
  flow_->paragraphHasContent = true;
  marker_.SendTo(*flow_->listener);
}

// Where text and pictures go: into the rows of their level, in a paragraph now begun.
Listener& Interpreter::ContentListener() {
  BeforeContent();
  flow_->paragraphHasContent = true;
  return *flow_->listener;
}

int Interpreter::ContentDepth() const {
  const int depth = State().paragraph.tableDepth;
  return depth > 0 ? depth : flow_->openRows;
}

void Interpreter::EnterTableDepth(int depth) {
  Flow& flow = *flow_;
  CloseTablesDeeperThan(depth);
  while (flow.openRows < depth) {
    if (flow.openRows == flow.openTables && flow.openTables > 0) {  // a nested table starts
      if (nestedTables_ >= kMaxNestedTables) break;
      ++nestedTables_;
    }
    flow.listener->RowStart(flow.rows[static_cast<std::size_t>(flow.openRows)].Row(), flow.openRows + 1);
    flow.paragraphHasContent = false;
    ++flow.openRows;
    flow.openTables = std::max(flow.openTables, flow.openRows);
  }
}

void Interpreter::CloseTablesDeeperThan(int depth) {
  Flow& flow = *flow_;
  while (flow.openTables > depth) {
    if (flow.openRows == flow.openTables) EndInnermostRow();
    flow.listener->TableEnd();
    flow.paragraphHasContent = false;
    --flow.openTables;
  }
}

void Interpreter::EndInnermostRow() {
  Flow& flow = *flow_;
  RowReader& rows = flow.rows[static_cast<std::size_t>(flow.openRows - 1)];
  flow.listener->RowEnd(rows.Row());
  flow.paragraphHasContent = false;
  // A nested row's definition follows its cells, so it serves that row only.
  if (flow.openRows > 1) rows = {};
  --flow.openRows;
}

void Interpreter::EndParagraph() {
  BeforeContent();
  flow_->listener->ParagraphEnd(CurrentParagraphFormat());
  flow_->paragraphHasContent = false;
}

// A \cell outside any table, or of a nested table beyond kMaxNestedTables, ends a
// paragraph, so its text still shows.
void Interpreter::EndCell() {
  BeforeContent();
  if (flow_->openRows == 0 || flow_->openRows < ContentDepth())
    flow_->listener->ParagraphEnd(CurrentParagraphFormat());
  else
    flow_->listener->CellEnd(CurrentParagraphFormat());
  flow_->paragraphHasContent = false;
}

// A \row with no row of its level open has nothing to end.
void Interpreter::EndRow(int level) {
  if (flow_->openRows < level) return;
  CloseTablesDeeperThan(level);
  EndInnermostRow();
}

void Interpreter::StartNote() {
  FlushAllText();
  ++notesStarted_;
  note_ = Flow{.listener = &notes_};
  flow_ = &note_;
  notes_.StartNote();
  // A note is text of its own, in no table of the anchor's; its mark keeps the anchor's
  // character format (LibreOffice raises it only there).
  State().paragraph = {};
  State().inNote = true;
}

// A note is numbered when its anchor or the note itself writes the number (\chftn), or
// when it has no mark of its own at all, as LibreOffice numbers it; the number then
// stands at both places, so that the reader can match the two.
void Interpreter::EndNote() {
  FlushAllText();
  CloseTablesDeeperThan(0);
  const bool numbered = anchorHasMark_ || notes_.Numbered() || !NoteHasMarkOfItsOwn();
  notes_.EndNote(CurrentParagraphFormat(), numbered ? Number(notesStarted_) + u' ' : std::u16string(),
                 RaisedTextFormat());
  anchorNumberDue_ = numbered && !anchorHasMark_;
  anchorHasMark_ = false;
  flow_ = &body_;
}

// A mark of its own is written twice, as text: before the note and at its start.
bool Interpreter::NoteHasMarkOfItsOwn() const {
  std::u16string_view mark = notes_.FirstText();
  while (!mark.empty() && mark.front() == u' ') mark.remove_prefix(1);
  mark = mark.substr(0, mark.find_first_of(u" \t"));
  std::u16string_view before = bodyTail_;
  while (!before.empty() && before.back() == u' ') before.remove_suffix(1);
  return !mark.empty() && before.ends_with(mark);
}

void Interpreter::EndDocument() {
  FlushAllText();
  CloseTablesDeeperThan(0);
  if (notes_.Empty() || listener_.Full()) {
    listener_.DocumentEnd(CurrentParagraphFormat());
    return;
  }
  listener_.NotesStart(CurrentParagraphFormat());
  notes_.Replay(listener_);
  listener_.DocumentEnd({});
}

// Inside a nested row's definition, row words define the row of the paragraph's level.
RowReader& Interpreter::CurrentRowReader() {
  const int level = State().nestedRowProperties ? std::clamp(State().paragraph.tableDepth, 2, kMaxTableDepth) : 1;
  return flow_->rows[static_cast<std::size_t>(level - 1)];
}

const Font* Interpreter::CurrentFont() const {
  return fonts_.Find(State().character.font >= 0 ? State().character.font : defaultFont_);
}

// \'hh bytes are in the code page of the current font's charset, else the document's.
int Interpreter::CodePage() const {
  const Font* font = CurrentFont();
  return font != nullptr && font->codePage != 0 ? font->codePage : ansiCodePage_;
}

// Note numbers are raised whatever the file says around them.
TextFormat Interpreter::RaisedTextFormat() const {
  TextFormat format = CurrentTextFormat();
  format.vertical = VerticalPosition::Superscript;
  return format;
}

TextFormat Interpreter::CurrentTextFormat() const {
  const CharacterState& c = State().character;
  const Font* font = CurrentFont();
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
          .foreground = colors_.Find(c.foreground),
          .background = colors_.Find(c.background),
          .link = State().link >= 0 ? std::u16string_view(links_[static_cast<std::size_t>(State().link)])
                                    : std::u16string_view()};
}

ParagraphFormat Interpreter::CurrentParagraphFormat() {
  const ParagraphState& p = State().paragraph;
  ParagraphFormat format = p.format;
  format.headingLevel = p.outlineLevel >= 0 ? HeadingLevelOfOutline(p.outlineLevel) : styles_.HeadingLevel(p.style);
  format.pageBreakBefore = format.pageBreakBefore || flow_->pageBreakBefore;
  flow_->pageBreakBefore = false;
  return format;
}

}  // namespace korvel::rtf
