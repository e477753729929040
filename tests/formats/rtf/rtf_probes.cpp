#include "rtf_probes.h"

#include <QBuffer>
#include <QFile>
#include <QTextCursor>
#include <QTextImageFormat>
#include <algorithm>
#include <vector>

namespace korvel::rtf {

char* toString(const Cut& cut) {
  static const char* const kNames[] = {"Characters", "Paragraphs", "TableCells", "PicturePixels", "TextRuns"};
  return qstrdup(cut ? kNames[static_cast<int>(*cut)] : "not cut");
}

}  // namespace korvel::rtf

QString CorpusPath(const QString& name) { return QStringLiteral(KORVEL_RTF_CORPUS "/") + name; }

QByteArray ReadCorpus(const QString& name) {
  QFile file(CorpusPath(name));
  if (!file.open(QIODevice::ReadOnly)) qFatal("missing fixture %s", qPrintable(name));
  return file.readAll();
}

QString PlainText(const QByteArray& bytes) {
  QTextDocument document;
  rtf::LoadBytes(bytes, document);
  return document.toPlainText();
}

QTextCharFormat FormatAt(const QTextDocument& document, const QString& text) {
  QTextCursor found = document.find(text);
  if (found.isNull()) return {};
  QTextCursor first(found);
  first.setPosition(found.selectionStart() + 1);
  return first.charFormat();
}

QString UnderlineName(QTextCharFormat::UnderlineStyle style) {
  switch (style) {
    case QTextCharFormat::NoUnderline:
      return "none";
    case QTextCharFormat::SingleUnderline:
      return "line";
    case QTextCharFormat::DashUnderline:
      return "dashes";
    case QTextCharFormat::DotLine:
      return "dots";
    case QTextCharFormat::WaveUnderline:
      return "wave";
    default:
      return QString::number(style);
  }
}

QVariant CharProperty(const QTextCharFormat& format, const QString& name) {
  if (name == "bold") return format.fontWeight() >= QFont::Bold;
  if (name == "italic") return format.fontItalic();
  if (name == "underline") return format.fontUnderline();
  if (name == "strike") return format.fontStrikeOut();
  if (name == "points") return format.fontPointSize();
  if (name == "family") return format.fontFamilies().toStringList().value(0);
  if (name == "monospace") return format.fontStyleHint() == QFont::Monospace;
  if (name == "color")
    return format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color().name() : QString();
  if (name == "background")
    return format.hasProperty(QTextFormat::BackgroundBrush) ? format.background().color().name() : QString();
  if (name == "vertical") return static_cast<int>(format.verticalAlignment());
  if (name == "capitals") return static_cast<int>(format.fontCapitalization());
  if (name == "href") return format.isAnchor() ? format.anchorHref() : QString();
  if (name == "bookmarks") return format.anchorNames().join(u',');
  if (name == "hanFaces") return format.fontFamilies().toStringList().contains(QStringLiteral("AR PL UKai CN"));
  if (name == "underlineStyle") return UnderlineName(format.underlineStyle());
  if (name == "letterSpacing")
    return format.fontLetterSpacingType() == QFont::AbsoluteSpacing ? format.fontLetterSpacing() : 0.0;
  if (name == "stretch") return format.fontStretch();
  if (name == "outline")
    return format.textOutline().style() == Qt::NoPen ? QString() : format.textOutline().color().name();
  if (name == "hollow")
    return format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().color().alpha() == 0;
  qFatal("unknown property %s", qPrintable(name));
}

QVariant BlockProperty(const QTextBlockFormat& format, const QString& name) {
  if (name == "alignment") return static_cast<int>(format.alignment() & Qt::AlignHorizontal_Mask);
  if (name == "direction") return static_cast<int>(format.layoutDirection());
  if (name == "shading")
    return format.hasProperty(QTextFormat::BackgroundBrush) ? format.background().color().name() : QString();
  if (name == "left") return format.leftMargin();
  if (name == "right") return format.rightMargin();
  if (name == "indent") return format.textIndent();
  if (name == "before") return format.topMargin();
  if (name == "after") return format.bottomMargin();
  if (name == "lineHeight") return QStringLiteral("%1 %2").arg(format.lineHeightType()).arg(format.lineHeight());
  if (name == "pageBreak") return (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) != 0;
  qFatal("unknown property %s", qPrintable(name));
}

QString TabPositions(const QTextBlockFormat& format) {
  QStringList tabs;
  for (const QTextOption::Tab& tab : format.tabPositions())
    tabs << QStringLiteral("%1 %2").arg(qRound(tab.position * 10) / 10.0).arg(tab.type);
  return tabs.join(", ");
}

QString TabLeaders(const QTextBlock& block) {
  QStringList leaders;
  for (auto it = block.begin(); !it.atEnd(); ++it)
    for (const QChar c : it.fragment().text())
      if (c == u'\t') leaders << UnderlineName(it.fragment().charFormat().underlineStyle());
  return leaders.join(", ");
}

QString CellBorder(const QTextTableCellFormat& cell, QTextFormat::Property width, QTextFormat::Property style,
                   QTextFormat::Property brush) {
  if (!cell.hasProperty(width)) return "none";
  return QStringLiteral("%1 %2 %3")
      .arg(cell.intProperty(style))
      .arg(qRound(cell.doubleProperty(width) * 100) / 100.0)
      .arg(cell.brushProperty(brush).color().name());
}

bool IsRule(const QTextBlock& block) {
  return block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
}

int TableDepth(const QTextCursor& cursor) {
  int depth = 0;
  for (QTextFrame* frame = cursor.currentFrame(); frame != nullptr; frame = frame->parentFrame())
    if (qobject_cast<QTextTable*>(frame) != nullptr) ++depth;
  return depth;
}

int Twips(double pixels) { return qRound(pixels * 15); }

QString Images(const QTextDocument& document) {
  QStringList images;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextImageFormat image = it.fragment().charFormat().toImageFormat();
      if (image.isValid())
        images << QStringLiteral("%1x%2 %3")
                      .arg(Twips(image.width()))
                      .arg(Twips(image.height()))
                      .arg(image.stringProperty(QTextFormat::ImageAltText))
                      .trimmed();
    }
  return images.join(", ");
}

QString BookmarkedBlock(const QTextDocument& document, const QString& name) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().anchorNames().contains(name)) return block.text();
  return QStringLiteral("no bookmark %1").arg(name);
}

QVariant Probe(const QTextDocument& document, const Check& check) {
  if (check.property == "images") return Images(document);
  if (check.property == "bookmark") return BookmarkedBlock(document, check.probe);
  if (check.property == "html") return document.toHtml().contains(check.probe);  // as rtfdump --html shows it
  const QTextCursor found = document.find(check.probe);
  if (found.isNull()) return QStringLiteral("no “%1”").arg(check.probe);
  const QTextBlockFormat block = found.blockFormat();
  if (check.property == "heading") return block.headingLevel();
  if (check.property == "tabs") return TabPositions(block);
  if (check.property == "tabLeaders") return TabLeaders(found.block());
  if (check.property == "cellAlignment" || check.property.startsWith("cellBorder")) {
    const QTextTable* table = found.currentTable();
    if (table == nullptr) return QStringLiteral("no table");
    const QTextTableCellFormat cell = table->cellAt(found).format().toTableCellFormat();
    if (check.property == "cellAlignment") return static_cast<int>(cell.verticalAlignment());
    if (check.property == "cellBorderTop")
      return CellBorder(cell, QTextFormat::TableCellTopBorder, QTextFormat::TableCellTopBorderStyle,
                        QTextFormat::TableCellTopBorderBrush);
    if (check.property == "cellBorderLeft")
      return CellBorder(cell, QTextFormat::TableCellLeftBorder, QTextFormat::TableCellLeftBorderStyle,
                        QTextFormat::TableCellLeftBorderBrush);
  }
  if (check.property == "tableDepth") return TableDepth(found);
  if (check.property == "tableGrid") {
    if (found.currentTable() == nullptr) return QStringLiteral("no table");
    const QTextTableFormat table = found.currentTable()->format();
    return QStringLiteral("%1 %2 %3")
        .arg(table.borderStyle())
        .arg(table.border())
        .arg(table.borderBrush().color().name());
  }
  if (check.property == "boxParagraphs") {
    const QTextTable* table = found.currentTable();
    if (table == nullptr) return QStringLiteral("no table");
    const QTextTableCell cell = table->cellAt(found);
    return cell.lastCursorPosition().blockNumber() - cell.firstCursorPosition().blockNumber() + 1;
  }
  if (check.property == "rule") return IsRule(found.block());
  if (check.property == "tableWidth") {
    if (found.currentTable() == nullptr) return -1.0;
    double width = 0;
    for (const QTextLength& column : found.currentTable()->format().columnWidthConstraints())
      width += column.rawValue();
    return qRound(width * 10) / 10.0;
  }
  if (check.property == "headerRows")
    return found.currentTable() ? found.currentTable()->format().headerRowCount() : -1;
  if (check.property == "afterRule") {
    for (QTextBlock before = found.block().previous(); before.isValid(); before = before.previous())
      if (IsRule(before)) return true;
    return false;
  }
  static const QStringList kBlockProperties = {"alignment", "direction", "shading", "left",       "right",
                                               "indent",    "before",    "after",   "lineHeight", "pageBreak"};
  if (kBlockProperties.contains(check.property)) return BlockProperty(block, check.property);
  return CharProperty(FormatAt(document, check.probe), check.property);
}

void VerifyChecks(const QTextDocument& document, const QList<Check>& checks) {
  for (const Check& check : checks) {
    const QVariant actual = Probe(document, check);
    QVERIFY2(actual == check.expected,
             qPrintable(QStringLiteral("“%1” %2: %3, expected %4")
                            .arg(check.probe, check.property, actual.toString(), check.expected.toString())));
  }
}

QTextTable* FirstTable(const QTextDocument& document) {
  for (QTextFrame* frame : document.rootFrame()->childFrames())
    if (auto* table = qobject_cast<QTextTable*>(frame)) return table;
  return nullptr;
}

QStringList Signature(const QTextDocument& document) {
  QStringList lines;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QTextBlockFormat b = block.blockFormat();
    QString line =
        QStringLiteral("block align=%1 margins=%2,%3,%4,%5,%6 heading=%7 tabs=%8 rule=%9 leaders=%10 shading=%11:")
            .arg(int(b.alignment() & Qt::AlignHorizontal_Mask))
            .arg(b.leftMargin())
            .arg(b.rightMargin())
            .arg(b.textIndent())
            .arg(b.topMargin())
            .arg(b.bottomMargin())
            .arg(b.headingLevel())
            .arg(TabPositions(b))
            .arg(IsRule(block))
            .arg(TabLeaders(block))
            .arg(BlockProperty(block.blockFormat(), "shading").toString());
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      if (f.isImageFormat()) {
        line += QStringLiteral(" [image %1x%2]")
                    .arg(Twips(f.toImageFormat().width()))
                    .arg(Twips(f.toImageFormat().height()));
        continue;
      }
      QStringList props;
      for (const char* name :
           {"bold", "italic", "underlineStyle", "strike", "points", "family", "color", "background", "vertical",
            "capitals", "href", "bookmarks", "letterSpacing", "stretch", "outline", "hollow"})
        props << CharProperty(f, name).toString();
      line += QStringLiteral(" [%1|%2]").arg(it.fragment().text(), props.join(','));
    }
    lines << line;
  }
  std::vector<QTextFrame*> frames{document.rootFrame()};
  while (!frames.empty()) {
    QTextFrame* frame = frames.back();
    frames.pop_back();
    for (QTextFrame* child : frame->childFrames()) frames.push_back(child);
    const auto* table = qobject_cast<QTextTable*>(frame);
    if (table == nullptr) continue;
    lines << QStringLiteral("table %1x%2 header %3 at %4")
                 .arg(table->rows())
                 .arg(table->columns())
                 .arg(table->format().headerRowCount())
                 .arg(TableDepth(QTextCursor(table->firstCursorPosition())));
    for (int r = 0; r < table->rows(); ++r)
      for (int c = 0; c < table->columns(); ++c) {
        const QTextTableCell cell = table->cellAt(r, c);
        if (cell.row() == r && cell.column() == c) {
          const QTextTableCellFormat format = cell.format().toTableCellFormat();
          lines << QStringLiteral("cell %1,%2 span %3x%4 background %5 alignment %6 borders %7, %8")
                       .arg(r)
                       .arg(c)
                       .arg(cell.rowSpan())
                       .arg(cell.columnSpan())
                       .arg(CharProperty(cell.format(), "background").toString())
                       .arg(format.verticalAlignment())
                       .arg(CellBorder(format, QTextFormat::TableCellTopBorder, QTextFormat::TableCellTopBorderStyle,
                                       QTextFormat::TableCellTopBorderBrush),
                            CellBorder(format, QTextFormat::TableCellLeftBorder, QTextFormat::TableCellLeftBorderStyle,
                                       QTextFormat::TableCellLeftBorderBrush));
        }
      }
  }
  return lines;
}

QByteArray Nested(int depth, const QByteArray& inner) {
  return "{\\rtf1 a" + QByteArray(depth, '{') + inner + QByteArray(depth, '}') + "b}";
}

QByteArray Rtf(const QByteArray& body) { return "{\\rtf1 " + body + "}"; }

QByteArray RowOf(int cells) {
  QByteArray row = "\\trowd";
  for (int edge = 1; edge <= cells; ++edge) row += "\\cellx" + QByteArray::number(edge * 50);
  return row;
}

QByteArray PngPicture(QSize size, QImage::Format format) {
  QImage image(size, format);
  image.fill(0);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return QStringLiteral("{\\pict\\pngblip\\picw%1\\pich%2 ").arg(size.width()).arg(size.height()).toLatin1() +
         png.toHex() + "}";
}

QTextImageFormat FirstImage(const QTextDocument& document) {
  return document.find(QString(QChar::ObjectReplacementCharacter)).charFormat().toImageFormat();
}

qint64 TableCells(QTextFrame* frame) {
  qint64 cells = 0;
  if (const auto* table = qobject_cast<QTextTable*>(frame)) cells = qint64{table->rows()} * table->columns();
  for (QTextFrame* child : frame->childFrames()) cells += TableCells(child);
  return cells;
}

int LongestUnbrokenRun(const QString& text) {
  int longest = 0;
  int run = 0;
  for (const QChar c : text) {
    run = c.isSpace() || c == QChar(0x200B) ? 0 : run + 1;
    longest = std::max(longest, run);
  }
  return longest;
}

void VerifyCutLine(const QTextDocument& document, const Cut& cut) {
  if (cut)
    QCOMPARE(document.lastBlock().text(), rtf::CutLine());
  else
    QVERIFY(!document.toPlainText().contains(rtf::CutLine()));
}

namespace {

QByteArray NestedTable(const NestedTables& shape, int level) {
  QByteArray definition = "\\trowd";
  for (int edge = 1; edge <= shape.cells; ++edge) definition += "\\cellx" + QByteArray::number(edge * 300);
  const QByteArray paragraph =
      level == 1 ? "\\pard\\intbl c" : "\\pard\\intbl\\itap" + QByteArray::number(level) + " c";
  QByteArray rtf;
  for (int row = 0; row < shape.rows; ++row) {
    for (int cell = 0; cell < shape.cells; ++cell) {
      if (level < shape.depth && (cell == 0 || shape.inEveryCell)) rtf += NestedTable(shape, level + 1);
      rtf += paragraph + (level == 1 ? "\\cell " : "\\nestcell ");
    }
    rtf += level == 1 ? definition + "\\row " : "{\\*\\nesttableprops" + definition + "\\nestrow}";
  }
  return rtf;
}

}  // namespace

QByteArray NestedTablesRtf(const NestedTables& shape) { return "{\\rtf1 " + NestedTable(shape, 1) + "\\pard after}"; }

int DeepestTable(QTextFrame* frame) {
  int deepest = 0;
  for (QTextFrame* child : frame->childFrames()) deepest = std::max(deepest, DeepestTable(child));
  return deepest + (qobject_cast<QTextTable*>(frame) != nullptr ? 1 : 0);
}
