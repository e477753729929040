#include <algorithm>

#include "formats/rtf/interpreter.h"
#include "formats/rtf/limits.h"

// The interpreter's character formatting: the words that set a group's CharacterState,
// and the TextFormat that text is reported with.

namespace korvel::rtf {

namespace {

struct UnderlineWord {
  Word word;
  UnderlineStyle style;
};

/// The underline each word turns on; \ulnone and a word's parameter 0 turn it off.
constexpr UnderlineWord kUnderlineWords[] = {
    {Word::Underline, UnderlineStyle::Single},
    {Word::UnderlineDotted, UnderlineStyle::Dotted},
    {Word::UnderlineDashed, UnderlineStyle::Dashed},
    {Word::UnderlineWave, UnderlineStyle::Wave},
};

int ClampFontSize(int halfPoints) { return std::clamp(halfPoints, 1, kMaxFontSize); }

}  // namespace

bool Interpreter::characterWord(Word word, int value, bool on) {
  return emphasisWord(word, on) || underlineWord(word, on) || fontWord(word, value) || colourWord(word, value) ||
         verticalWord(word, value) || letterShapeWord(word, value, on);
}

// How the letters are drawn: spaced, widened, hollow or shadowed.
bool Interpreter::letterShapeWord(Word word, int value, bool on) {
  CharacterState& c = state().character;
  switch (word) {
    case Word::LetterSpacing:
      c.letterSpacing = std::clamp(value, -kMaxLetterSpacing, kMaxLetterSpacing);
      break;
    case Word::LetterSpacingQuarterPoints:  // a quarter point is five twips
      c.letterSpacing = std::clamp(value, -kMaxLetterSpacing / 5, kMaxLetterSpacing / 5) * 5;
      break;
    case Word::WidthScale:
      c.widthScale = std::clamp(value, 1, kMaxWidthScale);
      break;
    case Word::Outline:
      c.outline = on;
      break;
    case Word::Shadow:
      c.shadow = on;
      break;
    default:
      return false;
  }
  return true;
}

bool Interpreter::emphasisWord(Word word, bool on) {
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
    default:
      return false;
  }
  return true;
}

bool Interpreter::underlineWord(Word word, bool on) {
  CharacterState& c = state().character;
  if (word == Word::UnderlineNone) {
    c.underline = UnderlineStyle::None;
    return true;
  }
  const auto found = std::ranges::find(kUnderlineWords, word, &UnderlineWord::word);
  if (found == std::end(kUnderlineWords)) return false;
  c.underline = on ? found->style : UnderlineStyle::None;
  return true;
}

// \loch, \hich, \dbch and \rtlch say what the following text is, which decides what
// \af and \afs set.
bool Interpreter::fontWord(Word word, int value) {
  CharacterState& c = state().character;
  switch (word) {
    case Word::FontSize:
      c.fontSize = ClampFontSize(value);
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
        c.fontSize = ClampFontSize(value);
      break;
    default:
      return false;
  }
  return true;
}

bool Interpreter::colourWord(Word word, int value) {
  CharacterState& c = state().character;
  switch (word) {
    case Word::Foreground:
      c.foreground = value;
      break;
    case Word::Background:
      c.background = value;
      break;
    default:
      return false;
  }
  return true;
}

bool Interpreter::verticalWord(Word word, int value) {
  CharacterState& c = state().character;
  switch (word) {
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
          .letterSpacing = c.letterSpacing,
          .widthScale = c.widthScale,
          .outline = c.outline,
          .shadow = c.shadow,
          .fontSize = c.fontSize,
          .fontName = font != nullptr ? std::u16string_view(font->name) : std::u16string_view(),
          .family = font != nullptr ? font->family : FontFamily::Any,
          .foreground = colors_.find(c.foreground),
          .background = colors_.find(c.background),
          .link = state().link >= 0 ? std::u16string_view(links_[static_cast<std::size_t>(state().link)])
                                    : std::u16string_view(),
          .bookmarks = {}};
}

}  // namespace korvel::rtf
