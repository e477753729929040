#pragma once

#include "formats/rtf/control_words.h"
#include "formats/rtf/formats.h"

namespace korvel::rtf {

/// What the following text is, for the associated font words: Writer reads \af as the
/// font of text in general, of East Asian text after \dbch, and \afs as its size, but
/// both after \rtlch and \afs after \hich as those of right-to-left text, which this
/// reader does not tell apart.
enum class CharacterClass { LowAnsi, HighAnsi, DoubleByte, RightToLeft };

/// Character formatting as the file sets it, with font and colours still table indices.
struct CharacterState {
  bool bold = false;
  bool italic = false;
  UnderlineStyle underline = UnderlineStyle::None;
  bool strike = false;
  bool caps = false;
  bool smallCaps = false;
  bool hidden = false;    ///< \v text is not shown
  int letterSpacing = 0;  ///< twips
  int widthScale = 100;   ///< percent
  bool outline = false;
  bool shadow = false;
  VerticalPosition vertical = VerticalPosition::Normal;
  int fontSize = 24;
  int font = -1;           ///< -1: the \deff font
  int eastAsianFont = -1;  ///< for Han, kana and Hangul; -1: the font above
  CharacterClass characterClass = CharacterClass::LowAnsi;
  int foreground = 0;  ///< colour table index; 0 is the default colour
  int background = 0;
};

/// A side of a paragraph's box; All for \box.
enum class BoxSide { None, Top, Left, Bottom, Right, All };

struct ParagraphState {
  ParagraphFormat format;
  int tableDepth = 0;                         ///< 0 outside tables, 1 in a table, 2 in a table nested in it, …
  int style = 0;                              ///< \sN, for the heading level the style sheet gives it
  int outlineLevel = -1;                      ///< \outlinelevelN of the paragraph itself; -1 when it has none
  int list = 0;                               ///< \lsN: the list override of a list item; 0 for none
  int listLevel = 0;                          ///< \ilvlN
  TabAlignment nextTab = TabAlignment::Left;  ///< \tqr, \tqc, \tqdec wait for their \tx
  TabLeader nextLeader = TabLeader::None;     ///< as do \tldot and the other leaders
  /// The side of `format.box` that the border style words set; none for a cell's border,
  /// which the row reader takes.
  BoxSide border = BoxSide::None;
  int background = 0;  ///< \cbpat, \cfpat: colour table indices; 0 the default
  int pattern = 0;
  int shading = 0;  ///< \shading, in hundredths of a percent
};

/// What RTF saves at { and restores at }.
struct GroupState {
  CharacterState character;
  ParagraphState paragraph;
  Destination destination = Destination::Text;
  int unicodeSkip = 1;               ///< \ucN: fallback characters after each \uN
  bool inNote = false;               ///< text goes to the note being read, not to the body
  bool nestedRowProperties = false;  ///< row words define the row of the paragraph's nested table
  bool inListText = false;           ///< a \pard here leaves the item's place in its table
  bool shapeShown = false;           ///< this group's shape showed its picture or text: its \shprslt is not wanted
  int textBox = 0;                   ///< the text box this group's text is in, counted from 1; 0 for none
  int textBoxLevel = 0;              ///< the table level of that box's frame; 0 when it has none
  /// The link of a field's result, an index into the interpreter's links; -1 for none. Not
  /// a character format, so that \plain in the result keeps it.
  int link = -1;
};

}  // namespace korvel::rtf
