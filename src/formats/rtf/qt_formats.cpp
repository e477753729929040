#include "formats/rtf/qt_formats.h"

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QString>
#include <QTextOption>
#include <algorithm>

#include "text/han_faces.h"

namespace korvel::rtf {

namespace {

double ToPixels(int twips) { return twips / kTwipsPerPixel; }

/// The pen of hollow letters, in pixels: thin, as a word processor draws them.
constexpr double kOutlineWidth = 0.6;

QTextFrameFormat::BorderStyle ToQtBorderStyle(BorderStyle style) {
  switch (style) {
    case BorderStyle::None:
      return QTextFrameFormat::BorderStyle_None;
    case BorderStyle::Solid:
    case BorderStyle::Thick:
      return QTextFrameFormat::BorderStyle_Solid;
    case BorderStyle::Double:
      return QTextFrameFormat::BorderStyle_Double;
    case BorderStyle::Dotted:
      return QTextFrameFormat::BorderStyle_Dotted;
    case BorderStyle::Dashed:
      return QTextFrameFormat::BorderStyle_Dashed;
  }
  return QTextFrameFormat::BorderStyle_None;
}

struct QtBorder {
  double width;
  QTextFrameFormat::BorderStyle style;
  QBrush brush;
};

// A styled border without \brdrw is Word's hairline, one pixel. A thick border is twice its
// width; a double one two lines of its width with as much between them, which Qt draws so.
QtBorder ToQtBorder(const BorderLine& line) {
  if (line.style == BorderStyle::None) return {0.0, QTextFrameFormat::BorderStyle_None, QBrush()};
  const double lines = line.style == BorderStyle::Double ? 3.0 : line.style == BorderStyle::Thick ? 2.0 : 1.0;
  return {lines * std::max(1.0, ToPixels(line.width)), ToQtBorderStyle(line.style),
          QBrush(line.color ? ToQColor(*line.color) : QColor(Qt::black))};
}

QTextCharFormat::UnderlineStyle ToQtUnderline(UnderlineStyle style) {
  switch (style) {
    case UnderlineStyle::None:
      return QTextCharFormat::NoUnderline;
    case UnderlineStyle::Single:
      return QTextCharFormat::SingleUnderline;
    case UnderlineStyle::Dotted:
      return QTextCharFormat::DotLine;
    case UnderlineStyle::Dashed:
      return QTextCharFormat::DashUnderline;
    case UnderlineStyle::Wave:
      return QTextCharFormat::WaveUnderline;
  }
  return QTextCharFormat::NoUnderline;
}

QTextOption::TabType ToQtTabType(TabAlignment alignment) {
  switch (alignment) {
    case TabAlignment::Left:
      return QTextOption::LeftTab;
    case TabAlignment::Center:
      return QTextOption::CenterTab;
    case TabAlignment::Right:
      return QTextOption::RightTab;
    case TabAlignment::Decimal:
      return QTextOption::DelimiterTab;
  }
  return QTextOption::LeftTab;
}

/// Decimal stops align on the decimal comma, which the program's Russian texts use.
constexpr char16_t kDecimalSeparator = u',';

struct QtTabs {
  QList<QTextOption::Tab> tabs;
  QVariantList leaders;  ///< one for each tab, or none when no stop has one
};

// RTF measures tab stops from the left margin, Qt from where each line begins: the
// first line begins at the indent plus the first-line indent, and tabs serve that line
// almost always (list markers, leaders), so the stops are placed for it. A hanging
// indent is a stop too, as in Word and Writer: there the text of a list item begins.
QtTabs ToTabPositions(const ParagraphFormat& format) {
  const int lineStart = format.leftIndent + format.firstLineIndent;
  std::vector<TabStop> stops;
  for (const TabStop& stop : format.tabs)
    if (stop.position > lineStart) stops.push_back({stop.position - lineStart, stop.alignment, stop.leader});
  if (format.firstLineIndent < 0) stops.push_back({-format.firstLineIndent, TabAlignment::Left});
  std::stable_sort(stops.begin(), stops.end(),
                   [](const TabStop& a, const TabStop& b) { return a.position < b.position; });
  QtTabs qt;
  bool anyLeader = false;
  for (const TabStop& stop : stops) {
    if (!qt.tabs.isEmpty() && qt.tabs.back().position == ToPixels(stop.position)) continue;
    qt.tabs.append(QTextOption::Tab(ToPixels(stop.position), ToQtTabType(stop.alignment),
                                    stop.alignment == TabAlignment::Decimal ? QChar(kDecimalSeparator) : QChar()));
    qt.leaders.append(static_cast<int>(stop.leader));
    anyLeader = anyLeader || stop.leader != TabLeader::None;
  }
  if (!anyLeader) qt.leaders.clear();
  return qt;
}

}  // namespace

QColor ToQColor(const Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

// Dots and hyphens as dotted and dashed lines; lines, thick or double, as a single one.
QTextCharFormat::UnderlineStyle ToQtUnderline(TabLeader leader) {
  switch (leader) {
    case TabLeader::None:
      return QTextCharFormat::NoUnderline;
    case TabLeader::Dots:
    case TabLeader::MiddleDots:
      return QTextCharFormat::DotLine;
    case TabLeader::Hyphens:
      return QTextCharFormat::DashUnderline;
    case TabLeader::Underline:
    case TabLeader::ThickLine:
    case TabLeader::Equals:
      return QTextCharFormat::SingleUnderline;
  }
  return QTextCharFormat::NoUnderline;
}

QTextCharFormat ToCharFormat(const TextFormat& format) {
  QTextCharFormat f;
  if (format.bold) f.setFontWeight(QFont::Bold);
  if (format.italic) f.setFontItalic(true);
  if (format.underline != UnderlineStyle::None) f.setUnderlineStyle(ToQtUnderline(format.underline));
  if (format.strike) f.setFontStrikeOut(true);
  if (format.caps) f.setFontCapitalization(QFont::AllUppercase);
  if (format.smallCaps) f.setFontCapitalization(QFont::SmallCaps);
  if (format.vertical == VerticalPosition::Subscript) f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
  if (format.vertical == VerticalPosition::Superscript) f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
  if (format.letterSpacing != 0) {
    f.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    f.setFontLetterSpacing(ToPixels(format.letterSpacing));
  }
  if (format.widthScale != 100) f.setFontStretch(format.widthScale);
  // Hollow letters are drawn as their outline alone, in the text's colour. Qt draws no
  // shadow behind text: shadowed letters show plain.
  if (format.outline)
    f.setTextOutline(QPen(format.foreground ? ToQColor(*format.foreground) : QColor(Qt::black), kOutlineWidth));
  if (format.shadow) f.setProperty(kShadowProperty, true);
  f.setFontPointSize(format.fontSize / 2.0);
  QStringList families;
  if (!format.fontName.empty())
    families << QString::fromUtf16(format.fontName.data(), static_cast<qsizetype>(format.fontName.size()));
  if (format.hanFaces) families << HanFaces();
  if (!families.isEmpty()) f.setFontFamilies(families);
  if (format.family == FontFamily::Monospace) f.setFontStyleHint(QFont::Monospace);
  if (format.outline)
    f.setForeground(QColor(Qt::transparent));
  else if (format.foreground)
    f.setForeground(ToQColor(*format.foreground));
  if (format.background) f.setBackground(ToQColor(*format.background));
  if (!format.link.empty()) {
    f.setAnchor(true);
    f.setAnchorHref(QString::fromUtf16(format.link.data(), static_cast<qsizetype>(format.link.size())));
  }
  if (!format.bookmarks.empty()) {
    f.setAnchor(true);
    f.setAnchorNames(QString::fromUtf16(format.bookmarks.data(), static_cast<qsizetype>(format.bookmarks.size()))
                         .split(u'\n', Qt::SkipEmptyParts));
  }
  return f;
}

QTextBlockFormat ToBlockFormat(const ParagraphFormat& format) {
  QTextBlockFormat f;
  switch (format.alignment) {
    case Alignment::Left:
      f.setAlignment(Qt::AlignLeft);
      break;
    case Alignment::Center:
      f.setAlignment(Qt::AlignHCenter);
      break;
    case Alignment::Right:
      f.setAlignment(Qt::AlignRight);
      break;
    case Alignment::Justify:
      f.setAlignment(Qt::AlignJustify);
      break;
  }
  // RTF's alignment is to the page's sides; Qt's, unless absolute, to the text's start.
  if (format.rightToLeft) {
    f.setLayoutDirection(Qt::RightToLeft);
    f.setAlignment(f.alignment() | Qt::AlignAbsolute);
  }
  if (format.leftIndent != 0) f.setLeftMargin(ToPixels(format.leftIndent));
  if (format.rightIndent != 0) f.setRightMargin(ToPixels(format.rightIndent));
  if (format.firstLineIndent != 0) f.setTextIndent(ToPixels(format.firstLineIndent));
  if (format.spaceBefore != 0) f.setTopMargin(ToPixels(format.spaceBefore));
  if (format.spaceAfter != 0) f.setBottomMargin(ToPixels(format.spaceAfter));
  // \slN\slmult1 is N/240 lines; without \slmult, N > 0 is "at least", N < 0 "exactly".
  if (format.lineSpacing > 0 && format.lineMultiple)
    f.setLineHeight(format.lineSpacing * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
  else if (format.lineSpacing > 0)
    f.setLineHeight(ToPixels(format.lineSpacing), QTextBlockFormat::MinimumHeight);
  else if (format.lineSpacing < 0)
    f.setLineHeight(ToPixels(-format.lineSpacing), QTextBlockFormat::FixedHeight);
  if (format.pageBreakBefore) f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  if (format.headingLevel > 0) f.setHeadingLevel(format.headingLevel);
  if (format.shading) f.setBackground(ToQColor(*format.shading));
  // Qt draws no paragraph borders, but a rule under the paragraph, as for HTML's <hr>.
  if (format.bottomRule)
    f.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength(QTextLength::PercentageLength, 100));
  const QtTabs tabs = ToTabPositions(format);
  if (!tabs.tabs.isEmpty()) f.setTabPositions(tabs.tabs);
  if (!tabs.leaders.isEmpty()) f.setProperty(kTabLeadersProperty, tabs.leaders);
  return f;
}

QTextTableCellFormat ToCellFormat(const CellDefinition& cell, bool ownBorders) {
  QTextTableCellFormat f;
  if (cell.shading) f.setBackground(ToQColor(*cell.shading));
  if (cell.alignment == CellAlignment::Center) f.setVerticalAlignment(QTextCharFormat::AlignMiddle);
  if (cell.alignment == CellAlignment::Bottom) f.setVerticalAlignment(QTextCharFormat::AlignBottom);
  if (!ownBorders) return f;
  const QtBorder top = ToQtBorder(cell.top);
  const QtBorder left = ToQtBorder(cell.left);
  const QtBorder bottom = ToQtBorder(cell.bottom);
  const QtBorder right = ToQtBorder(cell.rightBorder);
  f.setTopBorder(top.width);
  f.setTopBorderStyle(top.style);
  f.setTopBorderBrush(top.brush);
  f.setLeftBorder(left.width);
  f.setLeftBorderStyle(left.style);
  f.setLeftBorderBrush(left.brush);
  f.setBottomBorder(bottom.width);
  f.setBottomBorderStyle(bottom.style);
  f.setBottomBorderBrush(bottom.brush);
  f.setRightBorder(right.width);
  f.setRightBorderStyle(right.style);
  f.setRightBorderBrush(right.brush);
  return f;
}

bool SetTableGrid(QTextTableFormat& table, const BorderLine& line) {
  const QtBorder border = ToQtBorder(line);
  // Qt's grid is one pixel wide, drawn in the table's style and brush.
  if (border.width != 0.0 && border.width != 1.0) return false;
  table.setBorder(border.width);
  table.setBorderStyle(border.style);
  table.setBorderBrush(border.brush);
  return true;
}

}  // namespace korvel::rtf
