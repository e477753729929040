#include "formats/rtf/interpreter.h"

#include <algorithm>
#include <utility>

#include "formats/rtf/east_asian_text.h"
#include "formats/rtf/limits.h"
#include "formats/rtf/symbol_fonts.h"

// The interpreter's core: tokens, groups and their destinations, the document's own
// words, and the text on its way to the listener. The other groups of control words
// have files of their own (interpreter_character.cpp, interpreter_paragraph.cpp, …).

namespace korvel::rtf {

namespace {

/// What is kept of the body's text before a note: enough for any mark of the note's own.
constexpr std::size_t kMarkTail = 16;

}  // namespace

Interpreter::Interpreter(Listener& listener, CodePageDecoder& decoder)
    : listener_(listener), decoder_(decoder), text_(decoder), stack_(1) {
  body_.listener = &listener_;
}

void Interpreter::run(std::string_view input) {
  Tokenizer tokenizer(input);
  Token token = tokenizer.next();
  for (; token.kind != Token::Kind::End && !listener_.full(); token = tokenizer.next()) {
    if (skippedDepth_ > 0) {
      if (token.kind == Token::Kind::GroupStart) ++skippedDepth_;
      if (token.kind == Token::Kind::GroupEnd) --skippedDepth_;
      continue;
    }
    if (skipFallback(token)) continue;
    dispatch(token);
  }
  endedInsideGroup_ = token.kind == Token::Kind::End && (stack_.size() > 1 || skippedDepth_ > 0);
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
  if (state().textBox != stack_[stack_.size() - 2].textBox) endTextBox();
  const Destination ended = state().destination;
  stack_.pop_back();
  if (state().destination != ended) endDestination(ended);
  if (endsNote && !anchorNumberDue_.empty()) addRaisedText(std::exchange(anchorNumberDue_, {}));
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
    case Destination::BookmarkStart:
      if (state().destination == Destination::Text) endBookmarkName();
      break;
    case Destination::ShapeInstruction:
      if (state().destination == Destination::Text && shape_.hasPicture()) showShapePicture();
      if (state().destination == Destination::Text && (shape_.hasPicture() || textBoxShown_)) state().shapeShown = true;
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
  // A field within an instruction gives it its result, as Word computes the instruction.
  if (group.destination == Destination::FieldInstruction) {
    if (destination == Destination::Text) return;
    if (destination == Destination::FieldInstruction) destination = Destination::Skip;
  }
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
      textBoxShown_ = false;
      group.destination = destination;
      break;
    case Destination::TextBox:
      startTextBox(group.destination == Destination::ShapeInstruction ? shape_.width() : 0);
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
    case Destination::BookmarkStart:
      bookmarkName_.clear();
      group.destination = destination;
      break;
    default:
      group.destination = destination;
      break;
  }
}

// Any destination starts in the text; in a shape only its properties, the picture one of
// them names and its text box, as in a drawing; in a table, a picture or a skipped group none.
bool Interpreter::canStart(Destination inside, Destination destination) const {
  switch (inside) {
    case Destination::Text:
      return true;
    case Destination::ShapeInstruction:
      return destination == Destination::ShapeProperty || destination == Destination::TextBox;
    case Destination::DrawingObject:
      return destination == Destination::TextBox;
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
  paragraphBoxWord(word, value);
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
    case Word::Endnote:
      if (state().inNote) makeNoteAnEndnote();
      break;
    case Word::FootnoteNumbering:
      footnoteNumbering_ = static_cast<NoteNumbering>(value);
      break;
    case Word::EndnoteNumbering:
      endnoteNumbering_ = static_cast<NoteNumbering>(value);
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
    case Destination::BookmarkStart: {
      std::u16string decoded;
      decoder_.decode(codePage(), bytes, decoded);
      addToBookmarkName(decoded);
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

// A symbol font's pictures are shown by their Unicode forms, and so are those of a list
// marker, whose font may be missing; the marker waits for its paragraph's list level.
// Text once in a symbol font is Unicode now, for the text's own fonts to draw: a font
// of that name on Linux draws nothing, or other pictures, at those characters.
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
  TextFormat format = currentTextFormat();
  if (symbols != SymbolFont::None) format.fontName = {};
  if (marker) {
    marker_.add(text, format);
    return;
  }
  format.bookmarks = bookmarksDue_;
  sendText(contentListener(), text, format);
  bookmarksDue_.clear();
  if (flow_ == &body_) bodyTail_ = text.substr(text.size() - std::min<std::size_t>(text.size(), kMarkTail));
}

// East Asian characters in their own font, where the text has one, else in the Han faces.
void Interpreter::sendText(Listener& listener, std::u16string_view text, const TextFormat& format) {
  const Font* eastAsian = fonts_.find(state().character.eastAsianFont);
  if (eastAsian != nullptr && eastAsian->name == format.fontName) {
    listener.text(text, format);
    return;
  }
  TextFormat eastAsianFormat = format;
  if (eastAsian != nullptr)
    eastAsianFormat.fontName = eastAsian->name;
  else
    eastAsianFormat.hanFaces = true;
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
  if (flow_ == &body_) releaseAnchorMark();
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

// The footnotes follow the body, the endnotes the footnotes.
void Interpreter::endDocument() {
  flushAllText();
  releaseAnchorMark();
  closeTablesDeeperThan(0);
  if ((footnotes_.empty() && endnotes_.empty()) || listener_.full()) {
    listener_.documentEnd(currentParagraphFormat());
    return;
  }
  ParagraphFormat last = currentParagraphFormat();
  if (!footnotes_.empty()) {
    listener_.notesStart(last);
    footnotes_.replay(listener_);
    last = {};
  }
  if (!endnotes_.empty()) {
    listener_.endnotesStart(last);
    endnotes_.replay(listener_);
  }
  listener_.documentEnd({});
}

}  // namespace korvel::rtf
