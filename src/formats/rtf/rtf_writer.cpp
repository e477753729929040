#include "formats/rtf/rtf_writer.h"

#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <utility>

#include "formats/rtf/code_pages.h"
#include "formats/rtf/qt_formats.h"
#include "text/edition.h"

namespace korvel::rtf {

namespace {

/// An A4 page with margins of 2 cm, as Writer sets up a new document; its text width
/// serves tables whose columns have no fixed width.
constexpr int kPageWidth = 11906;
constexpr int kPageHeight = 16838;
constexpr int kPageMargin = 1134;
constexpr int kPageTextWidth = kPageWidth - 2 * kPageMargin;

/// The edition's language, for the spelling and hyphenation of word processors: the
/// document's language, that of its Normal style, and after each \plain, so that Writer,
/// which takes no \deflang, marks all text in it, digits and Latin codes included.
constexpr int kRussian = 1049;
constexpr int kEnglishUs = 1033;

int DocumentLanguage() { return CurrentEdition() == Edition::English ? kEnglishUs : kRussian; }

/// The footer's page number and page count, fields the word processor counts.
constexpr const char* kPageField = "{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}";
constexpr const char* kPagesField = "{\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 1}}";
/// Word's built-in heading styles, whose English names every word processor knows.
constexpr int kHeadingLevels = 6;

/// The metric twins that fontconfig offers for the Windows fonts, and the Windows font a
/// word processor there takes instead (\falt), with the same widths.
struct FontTwin {
  const char* family;
  const char* windows;
};
constexpr std::array<FontTwin, 3> kFontTwins{{
    {"Liberation Sans", "Arial"},
    {"Liberation Serif", "Times New Roman"},
    {"Liberation Mono", "Courier New"},
}};

int ToTwips(double pixels) { return static_cast<int>(std::lround(pixels * kTwipsPerPixel)); }

bool IsTable(const QTextFrame* frame) { return qobject_cast<const QTextTable*>(frame) != nullptr; }

class RtfWriter {
 public:
  explicit RtfWriter(const QTextDocument& document) : document_(document) {
    font(document.defaultFont().family());  // \f0, the \deff font
  }

  QByteArray write(const QString& footer);

 private:
  QByteArray footerGroup(const QString& footer);
  QByteArray styleSheet() const;
  void writeItems(QTextFrame::iterator it, int depth, const char* end);
  void writeTable(const QTextTable& table, int depth);
  void writeRowDefinition(const QTextTable& table, int row, const std::vector<int>& edges);
  void writeCellBorders(const QTextTable& table, const QTextTableCellFormat& cell);
  void writeParagraph(const QTextBlock& block, int depth, const char* end, bool beforeTable);
  void writeEmptyParagraph(int depth, const char* end);
  void writeParagraphFormat(const QTextBlockFormat& format, int depth, bool beforeTable);
  void writeTabStops(const QTextBlockFormat& format);
  void writeFragment(const QTextFragment& fragment, bool leaders);
  void writeLinkStart(const QString& target);
  void writeCharFormat(const QTextCharFormat& format);
  void writeImage(const QTextImageFormat& format);
  void writeText(const QString& text);
  void writePageOfPages();
  void append(const char* control, int value);

  int font(const QString& family);
  int color(const QColor& color);

  const QTextDocument& document_;
  QByteArray body_;
  QStringList fonts_;
  QList<QRgb> colors_;  ///< \colortbl from entry 1; entry 0 is the default colour
  std::set<int> headingLevels_;
};

QByteArray RtfWriter::write(const QString& footer) {
  writeItems(document_.rootFrame()->begin(), 0, "\\par");
  const QByteArray footerText = footer.isNull() ? QByteArray() : footerGroup(footer);
  QByteArray out =
      "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang" + QByteArray::number(DocumentLanguage()) + "\\uc1{\\fonttbl";
  for (qsizetype i = 0; i < fonts_.size(); ++i) {
    out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset204 ";
    for (const QChar c : fonts_[i]) {
      const int byte = EncodeWindows1251(c.unicode());
      if (byte < 0 || byte == ';' || byte == '{' || byte == '}' || byte == '\\')
        out += '?';
      else if (byte < 0x80)
        out += static_cast<char>(byte);
      else
        out += "\\'" + QByteArray::number(byte, 16);
    }
    for (const FontTwin& twin : kFontTwins)
      if (fonts_[i] == QLatin1String(twin.family)) out += QByteArray("{\\*\\falt ") + twin.windows + '}';
    out += ";}";
  }
  out += "}{\\colortbl;";
  for (const QRgb rgb : colors_)
    out += "\\red" + QByteArray::number(qRed(rgb)) + "\\green" + QByteArray::number(qGreen(rgb)) + "\\blue" +
           QByteArray::number(qBlue(rgb)) + ';';
  out += "}";
  out += styleSheet();
  out += "\\paperw" + QByteArray::number(kPageWidth) + "\\paperh" + QByteArray::number(kPageHeight);
  for (const char* margin : {"\\margl", "\\margr", "\\margt", "\\margb"})
    out += margin + QByteArray::number(kPageMargin);
  out += "\r\n";
  out += footerText;
  out += body_;
  out += "}\r\n";
  return out;
}

// The period on the left, the page of the pages on the right, in small type: the fields
// PAGE and NUMPAGES, which the word processor counts.
QByteArray RtfWriter::footerGroup(const QString& footer) {
  QByteArray body = std::exchange(body_, QByteArray());
  body_ += "{\\footer\\pard\\plain";
  append("\\lang", DocumentLanguage());
  append("\\tqr\\tx", kPageTextWidth);
  body_ += " {\\f0\\fs18 ";
  writeText(footer);
  body_ += "\\tab ";
  writePageOfPages();
  body_ += "}\\par}\r\n";
  return std::exchange(body_, std::move(body));
}

// «Страница N из M», with the fields where the language puts %1 and %2.
void RtfWriter::writePageOfPages() {
  const QString line = QCoreApplication::translate("korvel::rtf::RtfWriter", "Страница %1 из %2");
  static const QRegularExpression number(QStringLiteral("%([12])"));
  qsizetype at = 0;
  for (const QRegularExpressionMatch& match : number.globalMatch(line)) {
    writeText(line.mid(at, match.capturedStart() - at));
    body_ += match.captured(1) == u'1' ? kPageField : kPagesField;
    at = match.capturedEnd();
  }
  writeText(line.mid(at));
}

// Paragraph styles for the headings, so that a word processor lists them in its outline.
QByteArray RtfWriter::styleSheet() const {
  QByteArray out = "{\\stylesheet{\\s0\\lang" + QByteArray::number(DocumentLanguage()) + " Normal;}";
  for (const int level : headingLevels_)
    out += "{\\s" + QByteArray::number(level) + "\\outlinelevel" + QByteArray::number(level - 1) +
           "\\sbasedon0\\snext0 heading " + QByteArray::number(level) + ";}";
  return out + "}";
}

// The blocks and tables of a frame, at a table nesting depth (0 outside tables). Each
// block is a paragraph ending with \par, the last one with `end`; one right before a
// table, the table's heading, stays on its page.
void RtfWriter::writeItems(QTextFrame::iterator it, int depth, const char* end) {
  bool ended = false;
  for (; !it.atEnd(); ++it) {
    ended = false;
    if (const auto* table = qobject_cast<const QTextTable*>(it.currentFrame())) {
      writeTable(*table, depth + 1);
    } else if (const QTextFrame* inner = it.currentFrame()) {
      writeItems(inner->begin(), depth, "\\par");
    } else {
      QTextFrame::iterator next = it;
      ended = (++next).atEnd();
      writeParagraph(it.currentBlock(), depth, ended ? end : "\\par", !ended && IsTable(next.currentFrame()));
    }
  }
  // Qt ends every cell with a block; should one not, the cell still ends.
  if (!ended && depth > 0) writeEmptyParagraph(depth, end);
}

// Column edges in twips from the table's width constraints; the columns without one
// share what the others leave of the page, a tenth of it each at least.
std::vector<int> ColumnEdges(const QTextTable& table) {
  const QList<QTextLength> widths = table.format().columnWidthConstraints();
  const int columns = table.columns();
  std::vector<int> twips(static_cast<std::size_t>(columns), 0);
  int given = 0;
  int unsized = 0;
  for (int c = 0; c < columns; ++c) {
    const QTextLength width = c < widths.size() ? widths[c] : QTextLength();
    int& column = twips[static_cast<std::size_t>(c)];
    if (width.type() == QTextLength::FixedLength) column = ToTwips(width.rawValue());
    if (width.type() == QTextLength::PercentageLength)
      column = static_cast<int>(std::lround(kPageTextWidth * width.rawValue() / 100.0));
    if (width.type() == QTextLength::VariableLength) ++unsized;
    given += column;
  }
  const int share = unsized == 0 ? 0 : std::max((kPageTextWidth - given) / unsized, kPageTextWidth / 10);
  std::vector<int> edges{0};
  for (int c = 0; c < columns; ++c) {
    const QTextLength width = c < widths.size() ? widths[c] : QTextLength();
    const int column = width.type() == QTextLength::VariableLength ? share : twips[static_cast<std::size_t>(c)];
    edges.push_back(edges.back() + std::max(column, 1));
  }
  return edges;
}

// A table in the text ends its rows with \row after their definition; a nested one
// ends them with \nestrow, its definition after the cells, as Word writes them.
void RtfWriter::writeTable(const QTextTable& table, int depth) {
  const std::vector<int> edges = ColumnEdges(table);
  const char* cellEnd = depth == 1 ? "\\cell" : "\\nestcell";
  for (int r = 0; r < table.rows(); ++r) {
    if (depth == 1) writeRowDefinition(table, r, edges);
    for (int c = 0; c < table.columns(); ++c) {
      const QTextTableCell cell = table.cellAt(r, c);
      if (cell.column() != c) continue;  // inside a cell spanning from the left
      if (cell.row() == r)
        writeItems(cell.begin(), depth, cellEnd);
      else
        writeEmptyParagraph(depth, cellEnd);  // a cell spanning from above is empty here
    }
    if (depth == 1) {
      body_ += "\\row\r\n";
    } else {
      body_ += "{\\*\\nesttableprops";
      writeRowDefinition(table, r, edges);
      body_ += "\\nestrow}{\\nonesttables\\par}\r\n";
    }
  }
}

// A row is kept whole on a page (\trkeep).
void RtfWriter::writeRowDefinition(const QTextTable& table, int row, const std::vector<int>& edges) {
  body_ += "\\trowd\\trgaph45\\trleft0\\trkeep";
  if (row < table.format().headerRowCount()) body_ += "\\trhdr";  // repeated on each page
  for (int c = 0; c < table.columns(); ++c) {
    const QTextTableCell cell = table.cellAt(row, c);
    if (cell.column() != c) continue;
    if (cell.rowSpan() > 1) body_ += cell.row() == row ? "\\clvmgf" : "\\clvmrg";
    const QTextTableCellFormat format = cell.format().toTableCellFormat();
    writeCellBorders(table, format);
    if (format.hasProperty(QTextFormat::BackgroundBrush)) append("\\clcbpat", color(format.background().color()));
    if (format.verticalAlignment() == QTextCharFormat::AlignMiddle) body_ += "\\clvertalc";
    if (format.verticalAlignment() == QTextCharFormat::AlignBottom) body_ += "\\clvertalb";
    append("\\cellx", edges[static_cast<std::size_t>(c + cell.columnSpan())]);
  }
  body_ += "\r\n";
}

// A cell's own border, else the table's.
void RtfWriter::writeCellBorders(const QTextTable& table, const QTextTableCellFormat& cell) {
  struct Side {
    const char* word;
    QTextFormat::Property width, style, brush;
  };
  static constexpr Side kSides[] = {
      {"\\clbrdrt", QTextFormat::TableCellTopBorder, QTextFormat::TableCellTopBorderStyle,
       QTextFormat::TableCellTopBorderBrush},
      {"\\clbrdrl", QTextFormat::TableCellLeftBorder, QTextFormat::TableCellLeftBorderStyle,
       QTextFormat::TableCellLeftBorderBrush},
      {"\\clbrdrb", QTextFormat::TableCellBottomBorder, QTextFormat::TableCellBottomBorderStyle,
       QTextFormat::TableCellBottomBorderBrush},
      {"\\clbrdrr", QTextFormat::TableCellRightBorder, QTextFormat::TableCellRightBorderStyle,
       QTextFormat::TableCellRightBorderBrush},
  };
  const QTextTableFormat tableFormat = table.format();
  for (const Side& side : kSides) {
    const double width = cell.hasProperty(side.width) ? cell.doubleProperty(side.width) : tableFormat.border();
    const int style = cell.hasProperty(side.style) ? cell.intProperty(side.style) : tableFormat.borderStyle();
    const QBrush brush = cell.hasProperty(side.brush) ? cell.brushProperty(side.brush) : tableFormat.borderBrush();
    if (width <= 0 || style == QTextFrameFormat::BorderStyle_None) continue;
    body_ += side.word;
    // RTF gives a double border the width of each of its lines, a third of the whole.
    double lineWidth = width;
    switch (style) {
      case QTextFrameFormat::BorderStyle_Double:
        body_ += "\\brdrdb";
        lineWidth = width / 3;
        break;
      case QTextFrameFormat::BorderStyle_Dotted:
        body_ += "\\brdrdot";
        break;
      case QTextFrameFormat::BorderStyle_Dashed:
        body_ += "\\brdrdash";
        break;
      default:
        body_ += "\\brdrs";
        break;
    }
    append("\\brdrw", ToTwips(lineWidth));
    if (brush.style() != Qt::NoBrush) append("\\brdrcf", color(brush.color()));
  }
}

void RtfWriter::writeParagraph(const QTextBlock& block, int depth, const char* end, bool beforeTable) {
  writeParagraphFormat(block.blockFormat(), depth, beforeTable);
  const bool leaders = block.blockFormat().hasProperty(kTabLeadersProperty);
  for (auto it = block.begin(); !it.atEnd(); ++it) writeFragment(it.fragment(), leaders);
  body_ += end;
  body_ += "\r\n";
}

void RtfWriter::writeEmptyParagraph(int depth, const char* end) {
  body_ += "\\pard";
  if (depth > 0) body_ += "\\intbl";
  if (depth > 1) append("\\itap", depth);
  body_ += end;
  body_ += "\r\n";
}

void RtfWriter::writeParagraphFormat(const QTextBlockFormat& format, int depth, bool beforeTable) {
  body_ += "\\pard\\plain";
  append("\\lang", DocumentLanguage());
  if (depth > 0) body_ += "\\intbl";
  if (depth > 1) append("\\itap", depth);
  const int heading = format.headingLevel();
  if (heading >= 1 && heading <= kHeadingLevels) {
    append("\\s", heading);
    append("\\outlinelevel", heading - 1);
    headingLevels_.insert(heading);
  }
  if (format.layoutDirection() == Qt::RightToLeft) body_ += "\\rtlpar";
  const Qt::Alignment alignment = format.alignment() & Qt::AlignHorizontal_Mask;
  if (alignment & Qt::AlignHCenter)
    body_ += "\\qc";
  else if (alignment & Qt::AlignRight)
    body_ += "\\qr";
  else if (alignment & Qt::AlignJustify)
    body_ += "\\qj";
  if (format.leftMargin() != 0) append("\\li", ToTwips(format.leftMargin()));
  if (format.rightMargin() != 0) append("\\ri", ToTwips(format.rightMargin()));
  if (format.textIndent() != 0) append("\\fi", ToTwips(format.textIndent()));
  if (format.topMargin() != 0) append("\\sb", ToTwips(format.topMargin()));
  if (format.bottomMargin() != 0) append("\\sa", ToTwips(format.bottomMargin()));
  switch (format.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
      append("\\sl", static_cast<int>(std::lround(format.lineHeight() * 240.0 / 100.0)));
      body_ += "\\slmult1";
      break;
    case QTextBlockFormat::MinimumHeight:
      append("\\sl", ToTwips(format.lineHeight()));
      break;
    case QTextBlockFormat::FixedHeight:
      append("\\sl", -ToTwips(format.lineHeight()));
      break;
    default:
      break;
  }
  if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) body_ += "\\pagebb";
  if (beforeTable || format.boolProperty(kKeepWithNextProperty)) body_ += "\\keepn";
  if (format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)) body_ += "\\brdrb\\brdrs\\brdrw10";
  if (format.hasProperty(QTextFormat::BackgroundBrush) && format.background().style() != Qt::NoBrush)
    append("\\cbpat", color(format.background().color()));
  writeTabStops(format);
  body_ += ' ';
}

/// The words of the tab leaders, in the order of TabLeader.
constexpr const char* kLeaderWords[] = {"", "\\tldot", "\\tlmdot", "\\tlhyph", "\\tlul", "\\tlth", "\\tleq"};
static_assert(std::size(kLeaderWords) == static_cast<std::size_t>(TabLeader::Equals) + 1);

// Qt places tab stops from where the first line begins, RTF from the left margin.
void RtfWriter::writeTabStops(const QTextBlockFormat& format) {
  const int lineStart = ToTwips(format.leftMargin() + format.textIndent());
  const QVariantList leaders = format.property(kTabLeadersProperty).toList();
  const QList<QTextOption::Tab> tabs = format.tabPositions();
  for (qsizetype i = 0; i < tabs.size(); ++i) {
    const QTextOption::Tab& tab = tabs[i];
    const int leader = i < leaders.size() ? leaders[i].toInt() : 0;
    if (leader > 0 && leader < static_cast<int>(std::size(kLeaderWords))) body_ += kLeaderWords[leader];
    switch (tab.type) {
      case QTextOption::CenterTab:
        body_ += "\\tqc";
        break;
      case QTextOption::RightTab:
        body_ += "\\tqr";
        break;
      case QTextOption::DelimiterTab:
        body_ += "\\tqdec";
        break;
      case QTextOption::LeftTab:
        break;
    }
    append("\\tx", lineStart + ToTwips(tab.position));
  }
}

// A link is a HYPERLINK field whose result is the text; a bookmark, the place that links
// within the document lead to, stands before it. A tab that draws a leader is
// underlined for that alone: the stop writes the leader.
void RtfWriter::writeFragment(const QTextFragment& fragment, bool leaders) {
  QTextCharFormat format = fragment.charFormat();
  if (leaders && fragment.text().count(u'\t') == fragment.length())
    format.setUnderlineStyle(QTextCharFormat::NoUnderline);
  if (format.isImageFormat()) {
    writeImage(format.toImageFormat());
    return;
  }
  for (const QString& bookmark : format.anchorNames()) {
    for (const char* word : {"{\\*\\bkmkstart ", "{\\*\\bkmkend "}) {
      body_ += word;
      writeText(bookmark);
      body_ += '}';
    }
  }
  const bool link = format.isAnchor() && !format.anchorHref().isEmpty();
  if (link) writeLinkStart(format.anchorHref());
  body_ += '{';
  writeCharFormat(format);
  writeText(fragment.text());
  body_ += '}';
  if (link) body_ += "}}";
}

// A target within the document ("#name") is a bookmark's, written with \l. A quotation
// mark would end the argument, so it is written as a URL writes it.
void RtfWriter::writeLinkStart(const QString& target) {
  const bool bookmark = target.startsWith(u'#');
  body_ += "{\\field{\\*\\fldinst HYPERLINK ";
  if (bookmark) body_ += "\\\\l ";
  body_ += '"';
  QString argument = bookmark ? target.mid(1) : target;
  writeText(argument.replace(u'"', QStringLiteral("%22")));
  body_ += "\"}{\\fldrslt ";
}

void RtfWriter::writeCharFormat(const QTextCharFormat& format) {
  const QStringList families = format.fontFamilies().toStringList();
  if (!families.isEmpty()) append("\\f", font(families.front()));
  const double size =
      format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : document_.defaultFont().pointSizeF();
  if (size > 0) append("\\fs", static_cast<int>(std::lround(size * 2)));
  if (format.fontWeight() >= QFont::DemiBold) body_ += "\\b";
  if (format.fontItalic()) body_ += "\\i";
  switch (format.underlineStyle()) {
    case QTextCharFormat::NoUnderline:
      break;
    case QTextCharFormat::DotLine:
      body_ += "\\uld";
      break;
    case QTextCharFormat::DashUnderline:
    case QTextCharFormat::DashDotLine:
    case QTextCharFormat::DashDotDotLine:
      body_ += "\\uldash";
      break;
    case QTextCharFormat::WaveUnderline:
    case QTextCharFormat::SpellCheckUnderline:
      body_ += "\\ulwave";
      break;
    default:
      body_ += "\\ul";
      break;
  }
  if (format.fontStrikeOut()) body_ += "\\strike";
  if (format.fontLetterSpacingType() == QFont::AbsoluteSpacing && format.fontLetterSpacing() != 0)
    append("\\expndtw", ToTwips(format.fontLetterSpacing()));
  if (format.fontStretch() != 0 && format.fontStretch() != 100) append("\\charscalex", format.fontStretch());
  const bool hollow = format.textOutline().style() != Qt::NoPen && format.foreground().color().alpha() == 0;
  if (hollow) body_ += "\\outl";
  if (format.boolProperty(kShadowProperty)) body_ += "\\shad";
  if (format.fontCapitalization() == QFont::AllUppercase) body_ += "\\caps";
  if (format.fontCapitalization() == QFont::SmallCaps) body_ += "\\scaps";
  if (format.verticalAlignment() == QTextCharFormat::AlignSubScript) body_ += "\\sub";
  if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript) body_ += "\\super";
  if (hollow)
    append("\\cf", color(format.textOutline().color()));
  else if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush)
    append("\\cf", color(format.foreground().color()));
  if (format.hasProperty(QTextFormat::BackgroundBrush) && format.background().style() != Qt::NoBrush)
    append("\\chcbpat", color(format.background().color()));
  body_ += ' ';
}

// Pictures the document holds as resources, as PNG at their shown size.
void RtfWriter::writeImage(const QTextImageFormat& format) {
  const QVariant resource = document_.resource(QTextDocument::ImageResource, QUrl(format.name()));
  const QImage image = resource.value<QImage>();
  if (image.isNull()) return;
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return;
  body_ += "{\\pict\\pngblip";
  append("\\picw", image.width());
  append("\\pich", image.height());
  append("\\picwgoal", ToTwips(format.width() > 0 ? format.width() : image.width()));
  append("\\pichgoal", ToTwips(format.height() > 0 ? format.height() : image.height()));
  body_ += "\r\n";
  const QByteArray hex = png.toHex();
  for (qsizetype i = 0; i < hex.size(); i += 128) body_ += hex.mid(i, 128) + "\r\n";
  body_ += '}';
}

void RtfWriter::writeText(const QString& text) {
  for (const QChar qc : text) {
    const char16_t c = qc.unicode();
    switch (c) {
      case u'\\':
        body_ += "\\\\";
        continue;
      case u'{':
        body_ += "\\{";
        continue;
      case u'}':
        body_ += "\\}";
        continue;
      case u'\t':
        body_ += "\\tab ";
        continue;
      case 0x2028:
        body_ += "\\line ";
        continue;
      case 0x00A0:
        body_ += "\\~";
        continue;
      case 0x00AD:
        body_ += "\\-";
        continue;
      case 0x2011:
        body_ += "\\_";
        continue;
      default:
        break;
    }
    if (c >= 0x20 && c < 0x7F) {
      body_ += static_cast<char>(c);
      continue;
    }
    // \uN takes a signed 16-bit number; the byte after it is for readers without Unicode.
    append("\\u", c > 0x7FFF ? c - 0x10000 : c);
    const int fallback = EncodeWindows1251(c);
    if (fallback >= 0x80)
      body_ += "\\'" + QByteArray::number(fallback, 16);
    else
      body_ += '?';
  }
}

void RtfWriter::append(const char* control, int value) {
  body_ += control;
  body_ += QByteArray::number(value);
}

int RtfWriter::font(const QString& family) {
  qsizetype index = fonts_.indexOf(family);
  if (index < 0) {
    index = fonts_.size();
    fonts_.append(family);
  }
  return static_cast<int>(index);
}

int RtfWriter::color(const QColor& color) {
  const QRgb rgb = color.rgb() | 0xFF000000u;
  qsizetype index = colors_.indexOf(rgb);
  if (index < 0) {
    index = colors_.size();
    colors_.append(rgb);
  }
  return static_cast<int>(index) + 1;
}

}  // namespace

QByteArray WriteRtf(const QTextDocument& document) { return RtfWriter(document).write(QString()); }

QByteArray WriteRtf(const QTextDocument& document, const QString& footer) { return RtfWriter(document).write(footer); }

QByteArray WriteRtf(const QTextDocumentFragment& fragment) {
  QTextDocument document;
  QTextCursor(&document).insertFragment(fragment);
  return WriteRtf(document);
}

}  // namespace korvel::rtf
