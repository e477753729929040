#include "formats/rtf/interpreter.h"

#include <algorithm>

#include "formats/rtf/limits.h"

namespace korvel::rtf {

namespace {

int ClampLength(int twips) { return std::clamp(twips, -kMaxLength, kMaxLength); }

}  // namespace

Interpreter::Interpreter(Listener& listener, CodePageDecoder& decoder)
    : listener_(listener), decoder_(decoder), text_(decoder), stack_(1) {}

void Interpreter::Run(std::string_view input) {
  Tokenizer tokenizer(input);
  for (Token token = tokenizer.Next(); token.kind != Token::Kind::End; token = tokenizer.Next()) {
    if (skippedDepth_ > 0) {
      if (token.kind == Token::Kind::GroupStart) ++skippedDepth_;
      if (token.kind == Token::Kind::GroupEnd) --skippedDepth_;
      continue;
    }
    if (SkipFallback(token)) continue;
    Dispatch(token);
  }
  // A file cut short closes its open groups, so that what was read still shows.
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
  const Destination ended = State().destination;
  stack_.pop_back();
  if (State().destination != ended) EndDestination(ended);
}

void Interpreter::EndDestination(Destination ended) {
  if (ended == Destination::FontTable) fonts_.Finish(decoder_, ansiCodePage_);
  if (ended == Destination::Picture && State().destination == Destination::Text) {
    BeforeContent();
    listener_.Image(picture_.Result());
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
    case Destination::Picture:
      picture_.Handle(row->word, value);
      break;
    case Destination::Skip:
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

// Inside a table, a picture or a skipped group, a destination can only be skipped.
void Interpreter::StartDestination(Destination destination) {
  GroupState& state = State();
  if (state.destination != Destination::Text) destination = Destination::Skip;
  state.destination = destination;
  if (destination == Destination::Picture) picture_.Begin();
}

void Interpreter::BodyWord(Word word, int value, bool on) {
  if (CharacterWord(word, value, on) || ParagraphWord(word, value) || TableWord(word, value)) return;
  if (rowReader_.Handle(word, value, colors_)) return;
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
    case Word::UnicodeSkip:
      State().unicodeSkip = std::clamp(value, 0, 16);
      break;  // Word writes 0..2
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
      c.underline = on;
      break;
    case Word::UnderlineNone:
      c.underline = false;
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
      p = {};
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
      pageBreakBefore_ = true;
      break;
    case Word::PageBreakBefore:
      p.format.pageBreakBefore = true;
      break;
    default:
      return false;
  }
  return true;
}

// Nested tables (\itap above 1) are read as paragraphs of the enclosing cell, so
// their text stays and \itap jumps cannot unbalance anything.
bool Interpreter::TableWord(Word word, int value) {
  ParagraphState& p = State().paragraph;
  switch (word) {
    case Word::InTable:
      p.inTable = true;
      break;
    case Word::TableLevel:
      p.inTable = value > 0;
      break;
    case Word::Cell:
      EndCell();
      break;
    case Word::NestedCell:
    case Word::NestedRow:
      EndParagraph();
      break;
    case Word::Row:
      EndRow();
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
    case Destination::Picture:
      picture_.AddHex(bytes);
      break;
    case Destination::Skip:
      break;
  }
}

void Interpreter::AddCharacter(char16_t c) {
  if (State().destination == Destination::Text && !State().character.hidden) text_.AddCharacter(c);
}

// \uN writes a UTF-16 unit as a signed 16-bit number; N below 0 stands for N + 65536.
void Interpreter::AddUnicode(std::int32_t value) {
  fallbackToSkip_ = State().unicodeSkip;
  const std::int32_t unit = value < 0 ? value + 65536 : value;
  if (State().destination != Destination::Text || State().character.hidden || unit == 0) return;
  text_.AddUnicodeUnit(unit > 0 && unit <= 0xFFFF ? static_cast<char16_t>(unit) : u'\uFFFD');
}

void Interpreter::FlushText() {
  if (text_.Empty()) return;
  const std::u16string_view text = text_.Take();
  if (text.empty()) return;
  BeforeContent();
  listener_.Text(text, CurrentTextFormat());
}

// Content of a table paragraph starts a row; content outside, after rows, ends the table.
// Once a row has started it takes everything up to its \row.
void Interpreter::BeforeContent() {
  if (inRow_) return;
  if (State().paragraph.inTable) {
    listener_.RowStart(rowReader_.Row());
    inRow_ = true;
    inTable_ = true;
  } else if (inTable_) {
    listener_.TableEnd();
    inTable_ = false;
  }
}

void Interpreter::EndParagraph() {
  BeforeContent();
  listener_.ParagraphEnd(CurrentParagraphFormat());
}

// A \cell outside any table ends a paragraph, so its text still shows.
void Interpreter::EndCell() {
  if (!inRow_ && !State().paragraph.inTable) {
    EndParagraph();
    return;
  }
  BeforeContent();
  listener_.CellEnd(CurrentParagraphFormat());
}

void Interpreter::EndRow() {
  if (!inRow_) return;
  listener_.RowEnd(rowReader_.Row());
  inRow_ = false;
}

void Interpreter::EndDocument() {
  FlushText();
  EndRow();
  if (inTable_) listener_.TableEnd();
  inTable_ = false;
  listener_.DocumentEnd(CurrentParagraphFormat());
}

const Font* Interpreter::CurrentFont() const {
  return fonts_.Find(State().character.font >= 0 ? State().character.font : defaultFont_);
}

// \'hh bytes are in the code page of the current font's charset, else the document's.
int Interpreter::CodePage() const {
  const Font* font = CurrentFont();
  return font != nullptr && font->codePage != 0 ? font->codePage : ansiCodePage_;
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
          .background = colors_.Find(c.background)};
}

ParagraphFormat Interpreter::CurrentParagraphFormat() {
  ParagraphFormat format = State().paragraph.format;
  format.pageBreakBefore = format.pageBreakBefore || pageBreakBefore_;
  pageBreakBefore_ = false;
  return format;
}

}  // namespace korvel::rtf
