#pragma once

#include <cstdint>
#include <string_view>

namespace korvel::rtf {

/// The control words the interpreter acts on. Aliases share one value (\lin and \li).
enum class Word {
  None,  // destinations and symbols that need no action of their own
  // document
  Ansi,
  Mac,
  Pc,
  Pca,
  AnsiCodePage,
  DefaultFont,
  // character formatting
  Plain,
  Bold,
  Italic,
  Underline,  ///< single, and the kinds Qt draws so
  UnderlineDotted,
  UnderlineDashed,
  UnderlineWave,
  UnderlineNone,
  Strike,
  Caps,
  SmallCaps,
  LetterSpacing,               ///< \expndtwN: twips between letters, N below 0 closer
  LetterSpacingQuarterPoints,  ///< \expndN, the same in quarter points
  WidthScale,                  ///< \charscalexN: letters N percent as wide
  Outline,
  Shadow,
  Hidden,
  FontSize,
  Font,
  Foreground,
  Background,
  Subscript,
  Superscript,
  NoSuperSub,
  Raise,  ///< \upN: raised by N half-points
  Lower,  ///< \dnN: lowered by N half-points
  FootnoteMark,
  Endnote,            ///< \ftnalt: the note being read is an endnote
  FootnoteNumbering,  ///< the value is a NoteNumbering
  EndnoteNumbering,
  // associated fonts: what the following text is, for \af and \afs
  LowAnsi,      ///< \loch, and \ltrch
  HighAnsi,     ///< \hich
  DoubleByte,   ///< \dbch: East Asian text
  RightToLeft,  ///< \rtlch
  AssociatedFont,
  AssociatedFontSize,
  // paragraphs
  Par,
  Pard,
  AlignLeft,
  AlignCenter,
  AlignRight,
  AlignJustify,
  LeftIndent,
  RightIndent,
  FirstIndent,
  SpaceBefore,
  SpaceAfter,
  LineSpacing,
  LineMultiple,
  Line,
  Tab,
  Page,
  PageBreakBefore,
  SectionEnd,            ///< \sect: ends the paragraph it is in, not an empty one
  RightToLeftParagraph,  ///< \rtlpar: the text runs from the right, as Arabic and Hebrew do
  LeftToRightParagraph,
  Style,
  OutlineLevel,
  TabCenter,
  TabRight,
  TabDecimal,
  TabPosition,
  TabBar,
  LeaderDots,
  LeaderMiddleDots,
  LeaderHyphens,
  LeaderUnderline,
  LeaderThickLine,
  LeaderEquals,
  // Unicode
  Unicode,
  UnicodeSkip,
  Ignorable,
  // font and colour tables
  Charset,
  CodePage,
  FamilyModern,
  FamilyOther,
  Red,
  Green,
  Blue,
  // style sheet
  OtherStyle,  ///< \cs, \ds, \ts: character, section and table styles
  // tables
  RowDefaults,
  CellRight,
  InTable,
  Cell,
  Row,
  NestedCell,
  NestedRow,
  TableLevel,
  RowLeft,
  RowHeader,
  CellBorderTop,
  CellBorderLeft,
  CellBorderBottom,
  CellBorderRight,
  RowBorderTop,
  RowBorderLeft,
  RowBorderBottom,
  RowBorderRight,
  RowBorderInnerH,
  RowBorderInnerV,
  ParagraphBorderTop,
  ParagraphBorderLeft,
  ParagraphBorderBottom,
  ParagraphBorderRight,
  ParagraphBorderBox,   ///< \box: all four sides
  ParagraphBackground,  ///< \cbpatN: the colour under the paragraph
  ParagraphPattern,     ///< \cfpatN: the colour of its shading
  ParagraphShading,     ///< \shadingN: N hundredths of a percent of that colour over the other
  BorderSingle,
  BorderThick,
  BorderDouble,
  BorderDotted,
  BorderDashed,
  BorderNone,
  BorderWidth,
  BorderColor,
  CellMergeFirst,
  CellMergeNext,
  CellVMergeFirst,
  CellVMergeNext,
  CellShading,
  CellAlignTop,
  CellAlignCenter,
  CellAlignBottom,
  // pictures
  PictPng,
  PictJpeg,
  PictOther,
  PictWidth,
  PictHeight,
  PictGoalWidth,
  PictGoalHeight,
  PictScaleX,
  PictScaleY,
  // shapes, and the page they are placed on
  ShapeLeft,
  ShapeTop,
  ShapeRight,
  ShapeBottom,
  ShapeFromPage,    ///< \shpbxpage: the box is measured from the page's edge
  ShapeFromMargin,  ///< \shpbxmargin, \shpbxcolumn: from the margin
  PaperWidth,
  MarginLeft,
  MarginRight,
  // lists
  List,
  ListLevel,
  LevelNumberFormat,
  LevelFollow,
  ListId,
  ListOverride,
  ListOverrideNumber,  ///< \lsN: in the text, the override a paragraph's list takes
  ListLevelNumber,     ///< \ilvlN
};

enum class WordKind {
  Flag,         ///< acts without a parameter
  Toggle,       ///< on, or off with parameter 0
  Value,        ///< takes its parameter, or the default when it has none
  Symbol,       ///< stands for one character, the row's value
  Destination,  ///< starts a destination, the row's destination
};

/// Where the text of a group goes.
enum class Destination {
  Text,  ///< the document (body text, field results, shape results)
  Skip,  ///< nowhere: headers, field instructions, unknown \* groups
  FontTable,
  ColorTable,
  StyleSheet,
  Picture,
  Note,                 ///< a footnote or endnote: text, collected for the end of the document
  NestedRowProperties,  ///< the definition of a nested table's row, which follows its cells
  ListText,             ///< a list item's marker: text, within the item's paragraph
  ShapeInstruction,     ///< \shpinst: a shape's box and properties
  ShapeProperty,        ///< \sp: one property of a shape, a name and a value
  ShapePropertyName,    ///< \sn
  ShapePropertyValue,   ///< \sv: text, or the shape's picture
  ShapeResult,          ///< \shprslt: text, unless the shape showed a picture of its own
  ListTable,
  ListOverrideTable,
  FieldInstruction,  ///< \fldinst: read for the target of a link
  BookmarkStart,     ///< \bkmkstart: the name of a bookmark that begins here
  TextBox,           ///< \shptxt, \dptxbxtext: the text of a text box or a frame
  DrawingObject,     ///< \do: Word 95's drawing, of which only a text box's text is read
};

struct ControlWord {
  std::string_view name;
  Word word;
  WordKind kind;
  std::int32_t value = 0;                       ///< default parameter, or a symbol's character
  Destination destination = Destination::Text;  ///< for destinations
};

/// The row for a control word or control symbol (by its one character), or nullptr.
const ControlWord* FindControlWord(std::string_view name);

}  // namespace korvel::rtf
