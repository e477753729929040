#include "formats/rtf/interpreter.h"

// The tables of a document's header: fonts, colours, styles, lists and their overrides.

namespace korvel::rtf {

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

}  // namespace korvel::rtf
