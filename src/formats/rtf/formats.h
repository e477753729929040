#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace korvel::rtf {

// What the interpreter reports, with every table reference already resolved.
// Lengths are in twips (1/1440 inch), as RTF writes them.

/// RTF's page where a file gives none: US Letter, with margins of 1.25 inch at the sides.
constexpr int kDefaultPaperWidth = 12240;
constexpr int kDefaultSideMargin = 1800;

struct Rgb {
  std::uint8_t red = 0, green = 0, blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

enum class VerticalPosition { Normal, Subscript, Superscript };
/// The underlines Qt draws; double, thick and words-only ones are drawn single.
enum class UnderlineStyle { None, Single, Dotted, Dashed, Wave };
enum class FontFamily { Any, Monospace };

struct TextFormat {
  bool bold = false;
  bool italic = false;
  UnderlineStyle underline = UnderlineStyle::None;
  bool strike = false;
  bool caps = false;
  bool smallCaps = false;
  VerticalPosition vertical = VerticalPosition::Normal;
  int letterSpacing = 0;  ///< twips added between letters; below 0 closer
  int widthScale = 100;   ///< the letters' width, percent
  bool outline = false;   ///< hollow letters
  bool shadow = false;
  int fontSize = 24;             ///< half-points, as \fs gives it
  std::u16string_view fontName;  ///< empty when the font table names none
  FontFamily family = FontFamily::Any;
  /// East Asian text that the file gives no font of its own: drawn in a named Han face
  /// after the font, rather than in whatever face the system would take.
  bool hanFaces = false;
  std::optional<Rgb> foreground;  ///< none: the default text colour
  std::optional<Rgb> background;
  std::u16string_view link;  ///< the target of the link the text is; empty when it is none
  /// The bookmarks that begin at this text, each name ending with a line feed, which no
  /// name holds; empty when none does.
  std::u16string_view bookmarks;
  friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

enum class Alignment { Left, Center, Right, Justify };

enum class TabAlignment { Left, Center, Right, Decimal };
/// What fills the space before a tab stop: \tldot, \tlmdot, \tlhyph, \tlul, \tlth, \tleq.
enum class TabLeader { None, Dots, MiddleDots, Hyphens, Underline, ThickLine, Equals };

struct TabStop {
  int position = 0;  ///< from the left margin of the text, not from the paragraph's indent
  TabAlignment alignment = TabAlignment::Left;
  TabLeader leader = TabLeader::None;
  friend bool operator==(const TabStop&, const TabStop&) = default;
};

/// A thick border is a solid one of twice the width.
enum class BorderStyle { None, Solid, Thick, Double, Dotted, Dashed };

struct BorderLine {
  BorderStyle style = BorderStyle::None;
  int width = 0;  ///< twips, of each line of a double border; 0 with a style means a hairline
  std::optional<Rgb> color = {};
  friend bool operator==(const BorderLine&, const BorderLine&) = default;
};

/// A paragraph's borders: a box around it and the paragraphs after it that have the same.
struct ParagraphBox {
  BorderLine top = {}, left = {}, bottom = {}, right = {};
  bool any() const {
    return top.style != BorderStyle::None || left.style != BorderStyle::None || bottom.style != BorderStyle::None ||
           right.style != BorderStyle::None;
  }
  friend bool operator==(const ParagraphBox&, const ParagraphBox&) = default;
};

struct ParagraphFormat {
  Alignment alignment = Alignment::Left;
  int leftIndent = 0;
  int rightIndent = 0;
  int firstLineIndent = 0;
  int spaceBefore = 0;
  int spaceAfter = 0;
  int lineSpacing = 0;  ///< \sl: 0 single; > 0 at least; < 0 exactly; with lineMultiple, 240 is single
  bool lineMultiple = false;
  bool pageBreakBefore = false;  ///< \pagebb, or a \page came before this paragraph
  int headingLevel = 0;          ///< 1 for a top heading; 0 for body text
  bool rightToLeft = false;      ///< \rtlpar; the alignment stays as written, \qr on the right
  bool bottomRule = false;       ///< a thin line under the paragraph, as \brdrb\brdrs alone draws it
  ParagraphBox box;              ///< borders beyond that line
  std::optional<Rgb> shading;    ///< \cbpat, \cfpat, \shading: the colour under the paragraph
  int columnWidth = 0;           ///< twips, the text's: how wide a box is
  std::vector<TabStop> tabs;     ///< ascending, as the file lists them
  friend bool operator==(const ParagraphFormat&, const ParagraphFormat&) = default;
};

enum class Merge { None, First, Continue };
enum class CellAlignment { Top, Center, Bottom };

struct CellDefinition {
  int right = 0;  ///< right edge, from the page margin
  BorderLine top = {}, left = {}, bottom = {}, rightBorder = {};
  Merge horizontal = Merge::None;
  Merge vertical = Merge::None;
  std::optional<Rgb> shading = {};
  CellAlignment alignment = CellAlignment::Top;  ///< where the content sits when the row is higher
};

struct RowDefinition {
  int left = 0;         ///< \trleft: left edge of the first cell
  bool header = false;  ///< \trhdr: repeated at the top of each page
  std::vector<CellDefinition> cells;
};

/// Metafiles and device-independent bitmaps are all "Other": Qt reads none of them.
enum class PictureType { Png, Jpeg, Other };

struct Picture {
  PictureType type = PictureType::Other;
  std::string_view data;
  int width = 0;  ///< \picw, \pich: pixels for bitmaps, the metafile's own units otherwise
  int height = 0;
  int goalWidth = 0;  ///< twips, before scaling; 0 when not given
  int goalHeight = 0;
  int scaleX = 100;  ///< percent
  int scaleY = 100;
};

}  // namespace korvel::rtf
