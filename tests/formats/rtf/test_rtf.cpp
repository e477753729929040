#include <QtGlobal>
#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <optional>

#include "formats/rtf/limits.h"
#include "formats/rtf/rich_text_file.h"
#include "formats/rtf/rtf_writer.h"
#include "formats/rtf/unbroken_run.h"

using namespace korvel;

/// The limit that cut a document, if one did.
using Cut = std::optional<rtf::BudgetLimit>;
Q_DECLARE_METATYPE(Cut)

namespace korvel::rtf {

// Names the limit in a failed comparison.
char* toString(const Cut& cut) {
  static const char* const kNames[] = {"Characters", "Paragraphs", "TableCells", "PicturePixels"};
  return qstrdup(cut ? kNames[static_cast<int>(*cut)] : "not cut");
}

}  // namespace korvel::rtf

namespace {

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

/// The format of the first character of the first occurrence of `text`.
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
  if (name == "underlineStyle") return UnderlineName(format.underlineStyle());
  qFatal("unknown property %s", qPrintable(name));
}

QVariant BlockProperty(const QTextBlockFormat& format, const QString& name) {
  if (name == "alignment") return static_cast<int>(format.alignment() & Qt::AlignHorizontal_Mask);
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

/// How each tab of a block is underlined, which is how its leader is drawn.
QString TabLeaders(const QTextBlock& block) {
  QStringList leaders;
  for (auto it = block.begin(); !it.atEnd(); ++it)
    for (const QChar c : it.fragment().text())
      if (c == u'\t') leaders << UnderlineName(it.fragment().charFormat().underlineStyle());
  return leaders.join(", ");
}

/// A side of a table cell's border: style, width in pixels, colour.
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

/// Lengths as RTF keeps them, in whole twips.
int Twips(double pixels) { return qRound(pixels * 15); }

/// Every picture in document order: its size in twips and the word it stands for, if any.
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

/// One fact about a document: a property of the first occurrence of `probe`, or with
/// an empty probe a property of the whole document.
struct Check {
  QString probe;
  QString property;
  QVariant expected;
};

QVariant Probe(const QTextDocument& document, const Check& check) {
  if (check.property == "images") return Images(document);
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
  static const QStringList kBlockProperties = {"alignment", "left",  "right",      "indent",
                                               "before",    "after", "lineHeight", "pageBreak"};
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

/// Everything a round trip must keep, one line per block, cell or picture.
QStringList Signature(const QTextDocument& document) {
  QStringList lines;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QTextBlockFormat b = block.blockFormat();
    QString line = QStringLiteral("block align=%1 margins=%2,%3,%4,%5,%6 heading=%7 tabs=%8 rule=%9 leaders=%10:")
                       .arg(int(b.alignment() & Qt::AlignHorizontal_Mask))
                       .arg(b.leftMargin())
                       .arg(b.rightMargin())
                       .arg(b.textIndent())
                       .arg(b.topMargin())
                       .arg(b.bottomMargin())
                       .arg(b.headingLevel())
                       .arg(TabPositions(b))
                       .arg(IsRule(block))
                       .arg(TabLeaders(block));
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      if (f.isImageFormat()) {
        line += QStringLiteral(" [image %1x%2]")
                    .arg(Twips(f.toImageFormat().width()))
                    .arg(Twips(f.toImageFormat().height()));
        continue;
      }
      QStringList props;
      for (const char* name : {"bold", "italic", "underlineStyle", "strike", "points", "family", "color", "background",
                               "vertical", "capitals", "href"})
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

/// The definition of a table row of `cells` cells.
QByteArray RowOf(int cells) {
  QByteArray row = "\\trowd";
  for (int edge = 1; edge <= cells; ++edge) row += "\\cellx" + QByteArray::number(edge * 50);
  return row;
}

/// A picture of one colour as RTF embeds it, in PNG; by default a bit a pixel, quick to
/// write and to decode.
QByteArray PngPicture(QSize size, QImage::Format format = QImage::Format_Mono) {
  QImage image(size, format);
  image.fill(0);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return QStringLiteral("{\\pict\\pngblip\\picw%1\\pich%2 ").arg(size.width()).arg(size.height()).toLatin1() +
         png.toHex() + "}";
}

/// The first picture in document order.
QTextImageFormat FirstImage(const QTextDocument& document) {
  return document.find(QString(QChar::ObjectReplacementCharacter)).charFormat().toImageFormat();
}

/// Cells of all tables in and under `frame`, nested ones included.
qint64 TableCells(QTextFrame* frame) {
  qint64 cells = 0;
  if (const auto* table = qobject_cast<QTextTable*>(frame)) cells = qint64{table->rows()} * table->columns();
  for (QTextFrame* child : frame->childFrames()) cells += TableCells(child);
  return cells;
}

/// The most characters in a row with no place for a line to break.
int LongestUnbrokenRun(const QString& text) {
  int longest = 0;
  int run = 0;
  for (const QChar c : text) {
    run = c.isSpace() || c == QChar(0x200B) ? 0 : run + 1;
    longest = std::max(longest, run);
  }
  return longest;
}

/// A cut document ends with the line that says so; any other shows no such line.
void VerifyCutLine(const QTextDocument& document, const Cut& cut) {
  if (cut)
    QCOMPARE(document.lastBlock().text(), rtf::CutLine());
  else
    QVERIFY(!document.toPlainText().contains(rtf::CutLine()));
}

}  // namespace

Q_DECLARE_METATYPE(Check)

class TestRtf : public QObject {
  Q_OBJECT

 private slots:
  void passCorpus_data();
  void passCorpus();
  void shapes_data();
  void shapes();
  void characterFormats_data();
  void characterFormats();
  void paragraphFormats_data();
  void paragraphFormats();
  void codePages_data();
  void codePages();
  void listMarkers_data();
  void listMarkers();
  void notes_data();
  void notes();
  void documentProbes_data();
  void documentProbes();
  void nestedTablesBounded();
  void picturePlaceholder_data();
  void picturePlaceholder();
  void writerMarks_data();
  void writerMarks();
  void badInput_data();
  void badInput();
  void failCorpus_data();
  void failCorpus();
  void mergedCellsLineUp();
  void libreOfficeTable();
  void picture();
  void roundTrip_data();
  void roundTrip();
  void fragmentKeepsFormats();
  void plainTextFallback_data();
  void plainTextFallback();
  void budget_data();
  void budget();
  void pictureBudget_data();
  void pictureBudget();
  void unbrokenRun_data();
  void unbrokenRun();
  void loadFile();
};

// What the view exposes as plain text for files written by real word processors, and
// the formatting that must survive: raised text, notes after their rule, tab stops,
// headings, nested tables, placeholders of pictures Qt cannot draw.
void TestRtf::passCorpus_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QList<Check>>("checks");

  const int sub = QTextCharFormat::AlignSubScript;
  const int super = QTextCharFormat::AlignSuperScript;
  const int normal = QTextCharFormat::AlignNormal;
  const int left = QTextOption::LeftTab;

  QTest::newRow("WordPad: Cyrillic in \\'hh, Windows-1251 fonts")
      << "wordpad_cyrillic_hex.rtf" << QString("Пять шу-точек\nТочки цзин, ин и хэ — «пять шу».") << QList<Check>{};
  QTest::newRow("Word 2003: \\uN with fallback; header, info skipped; a note without mark numbered")
      << "word_cyrillic_unicode.rtf"
      << QString(
             "Метод выливания и вливания Цзы-У\nОткрытые точки «небесных стволов» меняются каждый час – “Zi”1.\n\n"
             "1 Сноска")
      << QList<Check>{{"1.", "vertical", super}, {"Сноска", "afterRule", true}, {"Zi", "afterRule", false}};
  QTest::newRow("LibreOffice 7.4: table with a merged cell, colours, Cyrillic")
      << "libreoffice_table_cyrillic.rtf"
      << QString(
             "Таблица открытых точек\nОбычный текст, курсив, подчёркнутый и жирный.\nDAY_01\nШэнь-май (V.62)\nЦзы\n"
             "23–1\nХоу-си (IG.3)\nПосле таблицы.")
      << QList<Check>{};
  QTest::newRow("pandoc 2.17: cells ending in \\par\\cell get no empty line")
      << "pandoc_help_table.rtf"
      << QString(
             "Пять шу-точек\nТочки цзин, ин, шу, цзин и хэ расположены на конечностях.\nКанал\nЦзин\nИн\nP\nP.11\n"
             "P.10\nGI\nGI.1\nGI.2\n")
      << QList<Check>{};
  QTest::newRow("Word: merged-looking cells keep every text")
      << "word_merged_cells.rtf" << QString("Таблица\nDAY_01\nЧасы\nЦзы\n23:00\nЧоу\n1:00\nКонец") << QList<Check>{};
  QTest::newRow("Word 2000: nested table inside its cell, an empty line around it")
      << "word_nested_table.rtf" << QString("\nouter A\n\ninner 1\ninner 2\n\nafter")
      << QList<Check>{{"outer", "tableDepth", 1}, {"inner 2", "tableDepth", 2}, {"after", "tableDepth", 0}};
  QTest::newRow("nested groups changing formats")
      << "nested_groups_formats.rtf"
      << QString("normal bold bold-italic plain again bold underlinebigmonobluegoneH2O x2caps") << QList<Check>{};
  QTest::newRow("unknown \\* destination, picture, field result, header")
      << "picture_and_destinations.rtf" << QString("before \uFFFC after link text end")
      << QList<Check>{{"", "images", "600x450"}};
  QTest::newRow("LibreOffice: characters beyond the BMP, halves split by \\uc")
      << "libreoffice_surrogate_pairs.rtf" << QString("Смайлик 😂 и иероглиф 𠀋 вне основной плоскости.")
      << QList<Check>{};
  QTest::newRow("LibreOffice: \\sub, \\super, and \\dn, \\up after {\\*\\updnprop}")
      << "libreoffice_raised_lowered.rtf" << QString("Вода H2O, площадь 5 м2.\nНиже: Cn, выше: ex, и снова ровно.")
      << QList<Check>{{"2O", "vertical", sub},   {"2.", "vertical", super},  {"n,", "vertical", sub},
                      {"x,", "vertical", super}, {"O,", "vertical", normal}, {", и снова", "vertical", normal}};
  QTest::newRow("LibreOffice: notes numbered at their anchors, texts after the rule")
      << "libreoffice_footnotes.rtf"
      << QString(
             "Точка Цзу-сань-ли1 открыта.\nХэ-гу2\nGI.4\nСвоя метка* в конце.\n\n1\tНиже колена на три цуня.\n"
             "2\tМежду первой и второй пястными костями.\nВторой абзац примечания.\n*\tПримечание со своей меткой.")
      << QList<Check>{
             {"1 ", "vertical", super},           {"2", "vertical", super},          {"2", "tableDepth", 1},
             {"GI.4", "tableDepth", 1},           {"* в", "vertical", super},        {"Ниже колена", "afterRule", true},
             {"Между первой", "afterRule", true}, {"Между первой", "tableDepth", 0}, {"Второй абзац", "tableDepth", 0},
             {"Своя метка", "afterRule", false},  {"Ниже колена", "points", 10.0}};
  QTest::newRow("LibreOffice: hanging indent and centred, right and decimal stops")
      << "libreoffice_tab_stops.rtf"
      << QString(
             "•\tПервый пункт списка с висячим отступом, достаточно длинный, чтобы перенестись на вторую строку под "
             "текст пункта.\nСлева\tЦентр\tСправа\t12,5")
      << QList<Check>{{"Первый", "left", 48.0},
                      {"Первый", "indent", -24.0},
                      {"Первый", "tabs", QStringLiteral("24 %1").arg(left)},
                      {"Слева", "tabs",
                       QStringLiteral("151.2 %1, 377.9 %2, 529.1 %3")
                           .arg(QTextOption::CenterTab)
                           .arg(QTextOption::RightTab)
                           .arg(QTextOption::DelimiterTab)}};
  QTest::newRow("LibreOffice: a table nested in a cell, with text above and below it")
      << "libreoffice_nested_table.rtf"
      << QString(
             "Перед таблицей.\nВнешняя\nНад вложенной\nв1\nв2\nв3\nв4\nПод вложенной\nВторая строка\nконец\n"
             "После таблицы.")
      << QList<Check>{
             {"Внешняя", "tableDepth", 1},      {"Над вложенной", "tableDepth", 1}, {"в1", "tableDepth", 2},
             {"в4", "tableDepth", 2},           {"Под вложенной", "tableDepth", 1}, {"Вторая строка", "tableDepth", 1},
             {"После таблицы", "tableDepth", 0}};
  QTest::newRow("LibreOffice: WMF and EMF pictures become placeholders of their size")
      << "libreoffice_metafiles.rtf" << QString("Схема WMF: \uFFFC и EMF: \uFFFC конец.")
      << QList<Check>{{"", "images", "1123x562 рисунок, 1701x845 рисунок"}};
  QTest::newRow("Word: \\fcharset0 is Western under \\ansicpg1251, a font without it is not")
      << "word_fcharset0_western.rtf"
      << QString("café naïve, crème brûlée\nРусский текст\nБез fcharset: кодовая страница документа")
      << QList<Check>{{"café", "family", "Times New Roman"}, {"Без", "family", "Courier Cyr"}};
  QTest::newRow("LibreOffice: a help text with headings, a list, a note and a picture")
      << "libreoffice_help_text.rtf"
      << QString(
             "Метод Цзы-У по «небесным стволам»\nПринцип метода\nМетод Цзы-У лю-чжу1 исходит из того, что ци и кровь "
             "движутся по каналам приливами.\nКаждый ствол дня ведет свой канал:\n •\tточка-колодец открывается "
             "первой;\n •\tзатем точка-ручей;\n •\tи точка-быстрина.\n\uFFFC\nПредупреждение\nПрограмма не заменяет "
             "врача.\n\n1 «Полночь — полдень, выливание и вливание».")
      << QList<Check>{{"Метод Цзы-У по", "heading", 1},
                      {"Метод Цзы-У по", "bold", true},
                      {"Метод Цзы-У по", "points", 16.0},
                      {"Принцип метода", "heading", 2},
                      {"Предупреждение", "heading", 2},
                      {"Каждый ствол", "heading", 0},
                      {"точка-колодец", "left", 48.0},
                      {"точка-колодец", "indent", -32.0},
                      {"точка-колодец", "tabs", QStringLiteral("32 %1").arg(left)},
                      {"1 исходит", "vertical", super},
                      {"«Полночь", "afterRule", true},
                      {"Программа", "afterRule", false},
                      {"", "images", "958x479"}};
  const int centred = Qt::AlignHCenter;
  QTest::newRow("LibreOffice: pictures as SHAPE fields, centred above a paragraph and in a line")
      << "libreoffice_pictures.rtf"
      << QString("Схема над абзацем:\n\uFFFC\nТекст под схемой.\nФото \uFFFC в строке текста.")
      << QList<Check>{{"", "images", "1439x719, 957x480"},
                      {"\uFFFC", "alignment", centred},
                      {"Текст под", "alignment", int(Qt::AlignLeft)}};
  QTest::newRow("LibreOffice: headings of Writer's styles, numbered with no number and nothing after it")
      << "libreoffice_headings.rtf" << QString("Метод Цзы-У\nВводный абзац.\nПринцип метода\nТекст раздела.")
      << QList<Check>{{"Метод", "heading", 1},   {"Метод", "left", 0.0},   {"Метод", "indent", 0.0},
                      {"Принцип", "heading", 2}, {"Принцип", "left", 0.0}, {"Принцип", "indent", 0.0}};
  QTest::newRow("LibreOffice: Word's bullets of Symbol and Wingdings, whose font Writer leaves out")
      << "libreoffice_symbol_bullets.rtf"
      << QString("Точки по уровням:\n •\tЦзин-колодец\n ▪\tИн-ручей\n ➢\tШу-поток\n ❖\tХэ-устье") << QList<Check>{};
  QTest::newRow("LibreOffice: links to a site, an address and a file")
      << "libreoffice_links.rtf" << QString("Подробнее на сайте о Цзы-У, письмо врачу, файл на диске.")
      << QList<Check>{{"сайте", "href", "https://example.org/ziwu?lang=ru&page=2"},
                      {"Цзы-У,", "href", "https://example.org/ziwu?lang=ru&page=2"},
                      {"врачу", "href", "mailto:doctor@example.org"},
                      {"на диске", "href", "file:///etc/passwd"},
                      {"Подробнее", "href", ""},
                      {", письмо", "href", ""},
                      {"сайте", "underline", true},
                      {"<a href=\"mailto:doctor@example.org\">", "html", true}};
  QTest::newRow("LibreOffice: Han characters of 14 pt in their East Asian font (\\dbch\\af, \\afs)")
      << "libreoffice_han_fonts.rtf" << QString("Метод 子午流注 (цзы-у лю-чжу) и 灵龟八法.")
      << QList<Check>{{"子午流注", "points", 14.0},
                      {"子午流注", "family", "AR PL UKai CN"},
                      {"灵龟八法", "points", 14.0},
                      {"灵龟八法", "family", "AR PL UKai CN"},
                      {"Метод", "points", 12.0},
                      {"Метод", "family", "Liberation Serif"},
                      {"(цзы-у", "family", "Liberation Serif"},
                      {"(цзы-у", "points", 12.0}};
  QTest::newRow("LibreOffice: leaders of dots and lines (\\tldot, \\tlth, \\tlul, \\tleq), drawn under the tab")
      << "libreoffice_tab_leaders.rtf"
      << QString("Элемент\tстр. 5\nДефисы\tстр. 6\nЧерта\tстр. 7\nРавенство\tстр. 8\nДва\tупора\tстр. 9")
      << QList<Check>{{"Элемент", "tabLeaders", "dots"},
                      {"Элемент", "tabs", QStringLiteral("453.5 %1").arg(QTextOption::RightTab)},
                      {"Дефисы", "tabLeaders", "line"},
                      {"Черта", "tabLeaders", "line"},
                      {"Равенство", "tabLeaders", "line"},
                      {"Два", "tabLeaders", "dots, line"},
                      {"стр. 5", "underlineStyle", "none"}};
  const int middle = QTextCharFormat::AlignMiddle;
  QTest::newRow("LibreOffice: a double red border of 2.2 pt, cells centred and at the bottom, underlines")
      << "libreoffice_cell_borders.rtf"
      << QString("\nПо центру\nВысокая\nячейка\nсправа\nПодчёркнуто волной, точками, двойной, жирной и штрихами.")
      << QList<Check>{
             {"По центру", "cellBorderTop", QStringLiteral("%1 3 #ff0000").arg(QTextFrameFormat::BorderStyle_Double)},
             {"По центру", "cellAlignment", middle},
             {"Высокая", "cellAlignment", int(QTextCharFormat::AlignBottom)},
             {"Высокая", "cellBorderTop", QStringLiteral("%1 1 #000000").arg(QTextFrameFormat::BorderStyle_Dotted)},
             {"Высокая", "cellBorderLeft", QStringLiteral("%1 3.33 #0000ff").arg(QTextFrameFormat::BorderStyle_Solid)},
             {"волной", "underlineStyle", "wave"},
             {"точками", "underlineStyle", "dots"},
             {"двойной", "underlineStyle", "line"},
             {"жирной", "underlineStyle", "line"},
             {"штрихами", "underlineStyle", "dashes"},
             {"Подчёркнуто", "underlineStyle", "none"}};
  QTest::newRow("LibreOffice: a table as wide as the page's text, 16 cm")
      << "libreoffice_wide_table.rtf"
      << QString(
             "Таблица во всю ширину страницы:\nСтвол\nКанал дня\nОткрытая точка в час ствола\nЦзя\nЖелчный пузырь "
             "(VB)\nЦзу-цяо-инь (VB.44)\nПосле таблицы.")
      << QList<Check>{{"Ствол", "tableWidth", 604.7}, {"Цзя", "tableDepth", 1}};
  QTest::newRow("LibreOffice: a help text of headings, two pictures, a table of the page's width and a link")
      << "libreoffice_help_page.rtf"
      << QString(
             "Метод Цзы-У\n\uFFFC\nСхема приливов по часам.\nСтволы и каналы\nСтвол\nКанал дня\nОткрытая точка в час "
             "ствола\nЦзя\nЖелчный пузырь (VB)\nЦзу-цяо-инь (VB.44)\nЗнак \uFFFC отмечает открытую точку. Подробнее "
             "на сайте о Цзы-У.")
      << QList<Check>{{"", "images", "1439x719, 957x480"},
                      {"Метод", "heading", 1},
                      {"Стволы", "heading", 2},
                      {"Стволы", "left", 0.0},
                      {"Цзя", "tableWidth", 604.7},
                      {"сайте", "href", "https://example.org/ziwu"}};
  QTest::newRow("LibreOffice by way of .docx: a floating picture, a shape without \\shprslt")
      << "libreoffice_via_docx_floating_picture.rtf"
      << QString("Перед рисунком.\n\uFFFC\nАбзац с плавающим рисунком.\nПосле рисунка.")
      << QList<Check>{{"", "images", "1440x720"}, {"\uFFFC", "alignment", centred}};
}

void TestRtf::passCorpus() {
  QFETCH(QString, file);
  QFETCH(QString, text);
  QFETCH(QList<Check>, checks);
  QTextDocument document;
  rtf::LoadBytes(ReadCorpus("pass/" + file), document);
  QCOMPARE(document.toPlainText(), text);
  VerifyChecks(document, checks);
}

// A shape shows its picture once, at its box's size, in the line or as a paragraph of its
// own placed as the box lies; its \shprslt only when it shows none.
void TestRtf::shapes_data() {
  QTest::addColumn<QByteArray>("rtf");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QList<Check>>("checks");

  const QByteArray picture = "{\\sp{\\sn pib}{\\sv " + PngPicture(QSize(20, 10)) + "}}";
  const auto shape = [&](const QByteArray& box, const QByteArray& properties = {}) {
    return "{\\shp{\\*\\shpinst" + box + properties + picture + "}{\\shprslt{\\pict\\wmetafile8 01}}}";
  };
  const QByteArray box = "\\shpleft0\\shptop0\\shpright1500\\shpbottom750";
  const int centred = Qt::AlignHCenter;
  QTest::newRow("the shape's picture at its box's size, not its \\shprslt")
      << Rtf(shape(box)) << "\uFFFC" << QList<Check>{{"", "images", "1500x750"}};
  QTest::newRow("a fill picture and the texts of properties are not shown")
      << Rtf(shape(box, "{\\sp{\\sn wzName}{\\sv Name}}{\\sp{\\sn fillBlip}{\\sv " + PngPicture(QSize(4, 4)) + "}}"))
      << "\uFFFC" << QList<Check>{{"", "images", "1500x750"}};
  QTest::newRow("a shape without a picture: its \\shprslt")
      << Rtf("{\\shp{\\*\\shpinst{\\sp{\\sn shapeType}{\\sv 202}}{\\shptxt box}}{\\shprslt text of the box}}")
      << "text of the box" << QList<Check>{{"", "images", ""}};
  QTest::newRow("posh 2: centred") << Rtf(shape(box, "{\\sp{\\sn posh}{\\sv 2}}")) << "\uFFFC"
                                   << QList<Check>{{"\uFFFC", "alignment", centred}};
  QTest::newRow("a box in the middle of the column: centred")
      << Rtf("\\paperw12240\\margl1800\\margr1800 " + shape("\\shpleft3600\\shptop0\\shpright5040\\shpbottom720"))
      << "\uFFFC" << QList<Check>{{"\uFFFC", "alignment", centred}};
  QTest::newRow("a box at the right margin: on the right")
      << Rtf("\\paperw12240\\margl1800\\margr1800 " + shape("\\shpleft7200\\shptop0\\shpright8640\\shpbottom720"))
      << "\uFFFC" << QList<Check>{{"\uFFFC", "alignment", int(Qt::AlignRight)}};
  QTest::newRow("a box measured from the page's edge")
      << Rtf("\\paperw12240\\margl1800\\margr1800 " +
             shape("\\shpbxpage\\shpleft5400\\shptop0\\shpright6840\\shpbottom720"))
      << "\uFFFC" << QList<Check>{{"\uFFFC", "alignment", centred}};
  QTest::newRow("a floating picture amid text: a paragraph of its own at its anchor")
      << Rtf("\\pard\\qr before " + shape("\\shpleft100\\shptop0\\shpright1500\\shpbottom750") + " after\\par")
      << "before \n\uFFFC\n after"
      << QList<Check>{{"before", "alignment", int(Qt::AlignRight)},
                      {"\uFFFC", "alignment", int(Qt::AlignLeft)},
                      {"after", "alignment", int(Qt::AlignRight)}};
  QTest::newRow("anchored to its character at no distance: in the line")
      << Rtf("a" + shape(box, "{\\sp{\\sn posrelh}{\\sv 3}}") + "b") << "a\uFFFCb"
      << QList<Check>{{"", "images", "1500x750"}};
  QTest::newRow("in a SHAPE field, as Writer writes it")
      << Rtf("{\\field{\\*\\fldinst SHAPE }{\\fldrslt{\\shp{\\*\\shpinst" + box + "{\\sp{\\sn posrelh}{\\sv 3}}" +
             picture + "}}}}")
      << "\uFFFC" << QList<Check>{{"", "images", "1500x750"}};
  QTest::newRow("in a table cell") << Rtf("\\trowd\\cellx900\\intbl " + shape(box) + "\\cell\\row") << "\n\uFFFC\n"
                                   << QList<Check>{{"\uFFFC", "tableDepth", 1}};
}

void TestRtf::shapes() {
  QFETCH(QByteArray, rtf);
  QFETCH(QString, text);
  QFETCH(QList<Check>, checks);
  QTextDocument document;
  rtf::LoadBytes(rtf, document);
  QCOMPARE(document.toPlainText(), text);
  VerifyChecks(document, checks);
}

void TestRtf::characterFormats_data() {
  QTest::addColumn<QByteArray>("rtf");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("property");
  QTest::addColumn<QVariant>("expected");

  const QByteArray nested = ReadCorpus("pass/nested_groups_formats.rtf");
  QTest::newRow("{\\b ...} is bold") << nested << "bold "
                                     << "bold" << QVariant(true);
  QTest::newRow("bold goes on into a nested group") << nested << "bold-italic"
                                                    << "bold" << QVariant(true);
  QTest::newRow("nested group adds italic") << nested << "bold-italic"
                                            << "italic" << QVariant(true);
  QTest::newRow("\\plain clears bold in its group") << nested << "plain"
                                                    << "bold" << QVariant(false);
  QTest::newRow("closing the \\plain group restores italic") << nested << "again"
                                                             << "italic" << QVariant(true);
  QTest::newRow("text after the group is not bold") << nested << "normal"
                                                    << "bold" << QVariant(false);
  QTest::newRow("\\ul") << nested << "under"
                        << "underline" << QVariant(true);
  QTest::newRow("\\ulnone") << nested << "line"
                            << "underline" << QVariant(false);
  QTest::newRow("\\fs40 is 20 points") << nested << "big"
                                       << "points" << QVariant(20.0);
  QTest::newRow("no \\fs is RTF's 12 points") << nested << "normal"
                                              << "points" << QVariant(12.0);
  QTest::newRow("\\f1 from the font table") << nested << "mono"
                                            << "family" << QVariant("Courier New");
  QTest::newRow("\\fmodern is monospace") << nested << "mono"
                                          << "monospace" << QVariant(true);
  QTest::newRow("\\cf1 from the colour table") << nested << "blue"
                                               << "color" << QVariant("#0000ff");
  QTest::newRow("\\strike") << nested << "gone"
                            << "strike" << QVariant(true);
  QTest::newRow("\\sub") << nested << "2O"
                         << "vertical" << QVariant(int(QTextCharFormat::AlignSubScript));
  QTest::newRow("\\super") << nested << "2c"
                           << "vertical" << QVariant(int(QTextCharFormat::AlignSuperScript));
  QTest::newRow("\\caps") << nested << "caps"
                          << "capitals" << QVariant(int(QFont::AllUppercase));

  const QByteArray wordpad = ReadCorpus("pass/wordpad_cyrillic_hex.rtf");
  QTest::newRow("WordPad: \\cf1 red") << wordpad << "цзин"
                                      << "color" << QVariant("#ff0000");
  QTest::newRow("WordPad: \\cf0 is the default colour") << wordpad << "Точки"
                                                        << "color" << QVariant(QString());
  QTest::newRow("WordPad: \\f1 named after its fcharset") << wordpad << "Точки"
                                                          << "family" << QVariant("Times New Roman CYR");
  QTest::newRow("Word: \\b\\fs32 heading") << ReadCorpus("pass/word_cyrillic_unicode.rtf") << "Метод"
                                           << "points" << QVariant(16.0);
  QTest::newRow("LibreOffice: \\cf17 dark red") << ReadCorpus("pass/libreoffice_table_cyrillic.rtf") << "Таблица"
                                                << "color" << QVariant("#c00000");
  QTest::newRow("font name in \\'hh decoded by its fcharset")
      << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset204 \\'d2\\'e0\\'e9\\'ec\\'f1;}}\\f0 x}") << "x"
      << "family" << QVariant("Таймс");
  QTest::newRow("\\f index not in the table: default font")
      << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f7 x}") << "x"
      << "family" << QVariant(QString());
  QTest::newRow("\\cf index not in the table: default colour")
      << QByteArray("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}\\cf9 x}") << "x"
      << "color" << QVariant(QString());
  QTest::newRow("\\highlight") << QByteArray("{\\rtf1{\\colortbl;\\red255\\green255\\blue0;}\\highlight1 x}") << "x"
                               << "background" << QVariant("#ffff00");
  QTest::newRow("\\b0 turns bold off") << QByteArray("{\\rtf1\\b a\\b0 x}") << "x"
                                       << "bold" << QVariant(false);
  const QByteArray fonts = "{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}{\\f2 AR PL UKai CN;}}";
  QTest::newRow("\\dbch\\afs: the size of the text") << "{\\rtf1" + fonts + "\\fs22 {\\dbch\\afs28 \\u23376?}}"
                                                     << "子"
                                                     << "points" << QVariant(14.0);
  QTest::newRow("\\dbch\\af: Han in the East Asian font") << "{\\rtf1" + fonts + "\\f0\\dbch\\af2\\loch x\\u23376?}"
                                                          << "子"
                                                          << "family" << QVariant("AR PL UKai CN");
  QTest::newRow("\\dbch\\af: other letters in the text's font")
      << "{\\rtf1" + fonts + "\\f0\\dbch\\af2\\loch x\\u23376?}"
      << "x"
      << "family" << QVariant("Arial");
  QTest::newRow("\\loch\\af, \\hich\\af: the text's font") << "{\\rtf1" + fonts + "\\f0 {\\hich\\af1 x}}"
                                                           << "x"
                                                           << "family" << QVariant("Times New Roman");
  QTest::newRow("\\rtlch\\af is right-to-left text's font") << "{\\rtf1" + fonts + "\\f0\\rtlch\\af1\\ltrch x}"
                                                            << "x"
                                                            << "family" << QVariant("Arial");
  QTest::newRow("\\rtlch\\afs is right-to-left text's size") << "{\\rtf1" + fonts + "\\fs20\\rtlch\\afs40\\ltrch x}"
                                                             << "x"
                                                             << "points" << QVariant(10.0);
  QTest::newRow("\\hich\\afs is right-to-left text's size, as Writer reads it")
      << "{\\rtf1" + fonts + "\\fs20\\hich\\afs40 x}"
      << "x"
      << "points" << QVariant(10.0);
  QTest::newRow("\\plain ends the East Asian font") << "{\\rtf1" + fonts + "\\f0\\dbch\\af2 {\\plain \\u23376?}}"
                                                    << "子"
                                                    << "family" << QVariant("Arial");
  QTest::newRow("\\fs beyond Word's largest is clamped") << QByteArray("{\\rtf1\\fs99999999999 x}") << "x"
                                                         << "points" << QVariant(1638.0);
}

void TestRtf::characterFormats() {
  QFETCH(QByteArray, rtf);
  QFETCH(QString, text);
  QFETCH(QString, property);
  QFETCH(QVariant, expected);
  QTextDocument document;
  rtf::LoadBytes(rtf, document);
  QVERIFY2(!document.find(text).isNull(), qPrintable(text));
  QCOMPARE(CharProperty(FormatAt(document, text), property), expected);
}

void TestRtf::paragraphFormats_data() {
  QTest::addColumn<QByteArray>("rtf");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("property");
  QTest::addColumn<QVariant>("expected");

  QTest::newRow("\\qc") << QByteArray("{\\rtf1\\pard\\qc x\\par}") << "x"
                        << "alignment" << QVariant(int(Qt::AlignHCenter));
  QTest::newRow("\\qr") << QByteArray("{\\rtf1\\pard\\qr x\\par}") << "x"
                        << "alignment" << QVariant(int(Qt::AlignRight));
  QTest::newRow("\\qj") << QByteArray("{\\rtf1\\pard\\qj x\\par}") << "x"
                        << "alignment" << QVariant(int(Qt::AlignJustify));
  QTest::newRow("\\pard resets alignment") << QByteArray("{\\rtf1\\pard\\qc a\\par\\pard x\\par}") << "x"
                                           << "alignment" << QVariant(int(Qt::AlignLeft));
  QTest::newRow("format in force at \\par counts") << QByteArray("{\\rtf1\\pard x\\qr\\par}") << "x"
                                                   << "alignment" << QVariant(int(Qt::AlignRight));
  QTest::newRow("\\li720 is 48 px") << QByteArray("{\\rtf1\\pard\\li720 x\\par}") << "x"
                                    << "left" << QVariant(48.0);
  QTest::newRow("\\ri") << QByteArray("{\\rtf1\\pard\\ri1440 x\\par}") << "x"
                        << "right" << QVariant(96.0);
  QTest::newRow("\\fi negative") << QByteArray("{\\rtf1\\pard\\fi-360 x\\par}") << "x"
                                 << "indent" << QVariant(-24.0);
  QTest::newRow("\\sb") << QByteArray("{\\rtf1\\pard\\sb120 x\\par}") << "x"
                        << "before" << QVariant(8.0);
  QTest::newRow("\\sa") << QByteArray("{\\rtf1\\pard\\sa240 x\\par}") << "x"
                        << "after" << QVariant(16.0);
  QTest::newRow("\\sl360\\slmult1: 150 %")
      << QByteArray("{\\rtf1\\pard\\sl360\\slmult1 x\\par}") << "x"
      << "lineHeight" << QVariant(QStringLiteral("%1 150").arg(QTextBlockFormat::ProportionalHeight));
  QTest::newRow("\\sl-300: exactly 20 px")
      << QByteArray("{\\rtf1\\pard\\sl-300 x\\par}") << "x"
      << "lineHeight" << QVariant(QStringLiteral("%1 20").arg(QTextBlockFormat::FixedHeight));
  QTest::newRow("\\page: next paragraph on a new page") << QByteArray("{\\rtf1 a\\page x\\par}") << "x"
                                                        << "pageBreak" << QVariant(true);
  QTest::newRow("Word: \\fi709 justified body") << ReadCorpus("pass/word_cyrillic_unicode.rtf") << "Открытые"
                                                << "alignment" << QVariant(int(Qt::AlignJustify));
}

void TestRtf::paragraphFormats() {
  QFETCH(QByteArray, rtf);
  QFETCH(QString, text);
  QFETCH(QString, property);
  QFETCH(QVariant, expected);
  QTextDocument document;
  rtf::LoadBytes(rtf, document);
  const QTextCursor found = document.find(text);
  QVERIFY2(!found.isNull(), qPrintable(text));
  QCOMPARE(BlockProperty(found.blockFormat(), property), expected);
}

void TestRtf::codePages_data() {
  QTest::addColumn<QByteArray>("rtf");
  QTest::addColumn<QString>("text");

  QTest::newRow("\\ansicpg1251") << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8\\'b8\\'ec}") << "Приём";
  QTest::newRow("no \\ansicpg: Windows-1252") << QByteArray("{\\rtf1\\ansi caf\\'e9 \\'80}") << "café €";
  QTest::newRow("fcharset204 font over \\ansicpg1252")
      << QByteArray("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset204 Arial;}}\\f0 \\'c4\\'e0}") << "Да";
  QTest::newRow("fcharset0 font is Windows-1252 under \\ansicpg1251")
      << QByteArray("{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset0 Arial;}}\\f0 caf\\'e9 na\\'efve}")
      << "café naïve";
  QTest::newRow("font without fcharset keeps \\ansicpg1251")
      << QByteArray("{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0 Arial;}}\\f0 \\'c4\\'e0}") << "Да";
  QTest::newRow("fcharset1 (DEFAULT) font keeps \\ansicpg1251")
      << QByteArray("{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset1 Arial;}}\\f0 \\'c4\\'e0}") << "Да";
  QTest::newRow("font change mid-word switches code page")
      << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset204 Arial;}}\\f0 \\'e9{\\f1 \\'e9}}") << "éй";
  QTest::newRow("raw 8-bit bytes use the code page too") << QByteArray("{\\rtf1\\ansicpg1251 \xcf\xf0\xe8}") << "При";
  QTest::newRow("fcharset238: Windows-1250")
      << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fcharset238 A;}}\\f0 \\'9a\\'e8}") << "šč";
  QTest::newRow("fcharset161: Windows-1253")
      << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fcharset161 A;}}\\f0 \\'e1\\'e2}") << "αβ";
  QTest::newRow("fcharset128: Shift-JIS byte pair")
      << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fcharset128 A;}}\\f0 \\'82\\'a0}") << "あ";
  QTest::newRow("unknown code page: Windows-1252") << QByteArray("{\\rtf1\\ansicpg9999 \\'e9}") << "é";
  QTest::newRow("\\uN beside \\'hh") << QByteArray("{\\rtf1\\ansicpg1251 \\u1071\\'df\\'df}") << "ЯЯ";
}

void TestRtf::codePages() {
  QFETCH(QByteArray, rtf);
  QFETCH(QString, text);
  QCOMPARE(PlainText(rtf), text);
}

// Malformed input ends as the readers people trust end it, and never crashes.
void TestRtf::badInput_data() {
  QTest::addColumn<QByteArray>("rtf");
  QTest::addColumn<QString>("text");

  QTest::newRow("extra } at depth 0 ignored") << QByteArray("{\\rtf1 a}}b}") << "ab";
  QTest::newRow("missing } shows what was read") << QByteArray("{\\rtf1 {\\b a") << "a";
  QTest::newRow("cut inside a control word") << QByteArray("{\\rtf1 abc\\par de\\pa") << "abc\nde";
  QTest::newRow("cut after a backslash") << QByteArray("{\\rtf1 x\\") << "x";
  QTest::newRow("cut after \\'") << QByteArray("{\\rtf1 x\\'") << "x";
  QTest::newRow("cut inside a table row") << QByteArray("{\\rtf1\\trowd\\cellx900\\intbl a\\cell b") << "\na\nb\n";
  QTest::newRow("nesting to 1000 read") << Nested(999, "deep") << "adeepb";
  QTest::newRow("nesting beyond 1000 skipped") << Nested(1000, "deep") << "ab";
  QTest::newRow("control word stops at 32 letters, rest is text")
      << QByteArray("{\\rtf1 \\" + QByteArray(33, 'p') + " x}") << "p x";
  QTest::newRow("parameter saturates, its digits are not text")
      << QByteArray("{\\rtf1 \\li99999999999999999999 x}") << "x";
  QTest::newRow("\\uN beyond 16 bits: U+FFFD") << QByteArray("{\\rtf1 \\u99999999999?x}") << "\uFFFDx";
  QTest::newRow("\\bin0 ignored") << QByteArray("{\\rtf1 a\\bin0 b}") << "ab";
  QTest::newRow("\\bin negative ignored") << QByteArray("{\\rtf1 a\\bin-5 b}") << "ab";
  QTest::newRow("\\bin bytes never tokenized") << QByteArray("{\\rtf1 a\\bin4 {\\b}x}") << "ax";
  QTest::newRow("\\bin beyond the end clamped") << QByteArray("{\\rtf1 a\\bin100 xyz") << "a";
  QTest::newRow("\\uN below 0 adds 65536") << QByteArray("{\\rtf1 \\u-1?x}") << "\uFFFFx";
  QTest::newRow("two \\u surrogates join") << QByteArray("{\\rtf1 \\u-10179?\\u-8704?}") << "\U0001F600";
  QTest::newRow("surrogates join across \\uc, as LibreOffice writes them")
      << QByteArray("{\\rtf1\\uc0 \\u55357\\uc1 \\u56834\\'3f}") << "\U0001F602";
  QTest::newRow("surrogates join across a group") << QByteArray("{\\rtf1 \\u-10179?{\\b\\u-8704?}}") << "\U0001F600";
  QTest::newRow("high surrogate at the end: U+FFFD") << QByteArray("{\\rtf1 x\\u-10179?}") << "x\uFFFD";
  QTest::newRow("lone high surrogate: U+FFFD") << QByteArray("{\\rtf1 \\u-10179?x}") << "\uFFFDx";
  QTest::newRow("lone low surrogate: U+FFFD") << QByteArray("{\\rtf1 \\u-8704?x}") << "\uFFFDx";
  QTest::newRow("\\uc2 skips two fallback characters") << QByteArray("{\\rtf1\\uc2 \\u1055\\'cf\\'cfx}") << "Пx";
  QTest::newRow("\\uc0 skips nothing") << QByteArray("{\\rtf1\\uc0 \\u1055 x}") << "Пx";
  QTest::newRow("fallback skipping never passes }") << QByteArray("{\\rtf1 {\\uc3 \\u1055 a}b}") << "Пb";
  QTest::newRow("\\uc is kept per group") << QByteArray("{\\rtf1 {\\uc0 \\u1055}\\u1056?}") << "ПР";
  QTest::newRow("bad hex digit: no byte, the characters are text") << QByteArray("{\\rtf1 a\\'zzb}") << "azzb";
  QTest::newRow("NUL bytes dropped") << QByteArray("{\\rtf1 a\0b\\'00c}", 16) << "abc";
  // Each nested table starts with an empty line in its cell, as Qt keeps a block before it.
  const QString nestedLines(rtf::kMaxTableDepth, u'\n');
  QTest::newRow("\\itap jump clamped to the deepest nesting")
      << QByteArray("{\\rtf1\\trowd\\cellx900\\pard\\intbl\\itap99999 deep\\cell\\row\\pard after}")
      << nestedLines + "deep" + nestedLines + "after";
  QTest::newRow("\\cell outside any table is a paragraph end") << QByteArray("{\\rtf1 a\\cell b\\row c}") << "a\nbc";
  QTest::newRow("unknown \\* destination skipped") << QByteArray("{\\rtf1 a{\\*\\madeup b{c}}d}") << "ad";
  QTest::newRow("\\* before a word that is no destination skips") << QByteArray("{\\rtf1 a{\\*\\b b}c}") << "ac";
  QTest::newRow("hidden text \\v not shown") << QByteArray("{\\rtf1 a{\\v hidden}b}") << "ab";
  // The plain text shows \\~ as a space and \\line as a line break, as QTextDocument does.
  QTest::newRow("symbols")
      << QByteArray("{\\rtf1 \\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote\\~\\-\\_\\{\\}\\\\}")
      << "—–•‘’“” \u00AD\u2011{}\\";
  QTest::newRow("\\line and \\tab") << QByteArray("{\\rtf1 a\\line b\\tab c}") << "a\nb\tc";
  QTest::newRow("\\u of a frame marker does not make a frame") << QByteArray("{\\rtf1 a\\u-560 ?b}") << "a\uFFFDb";
  QTest::newRow("the last \\par leaves no empty line") << QByteArray("{\\rtf1 a\\par}") << "a";
  QTest::newRow("two \\par at the end leave one") << QByteArray("{\\rtf1 a\\par\\par}") << "a\n";
}

// A list item's marker is drawn as Writer draws it: not at all for a level with no number
// and nothing after it (Writer's headings), symbol fonts' pictures by their Unicode forms.
void TestRtf::listMarkers_data() {
  QTest::addColumn<QByteArray>("rtf");
  QTest::addColumn<QString>("text");

  // Levels 0 and 1 have no number, 0 nothing after it, 1 a tab; level 2 is numbered.
  const QByteArray tables =
      "{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}{\\f2\\fcharset2 Wingdings;}}"
      "{\\*\\listtable{\\list{\\listlevel\\levelnfc255\\levelfollow2{\\leveltext \\'00;}}"
      "{\\listlevel\\levelnfc255\\levelfollow0}{\\listlevel\\levelnfc0\\levelfollow0}\\listid7}}"
      "{\\listoverridetable{\\listoverride\\listid7\\listoverridecount0\\ls1}}";
  const auto item = [&](const QByteArray& marker, const QByteArray& paragraph) {
    return "{\\rtf1" + tables + "\\pard\\plain" + paragraph + "{\\listtext\\pard\\plain " + marker + "}\\ls1 x\\par}";
  };
  QTest::newRow("no number, nothing after it: no marker, as Writer's headings") << item("\\tab", "\\ilvl0") << "x";
  QTest::newRow("no number, a tab after it: the tab") << item("\\tab", "\\ilvl1") << "\tx";
  QTest::newRow("a numbered level: its number") << item("1.\\tab", "\\ilvl2") << "1.\tx";
  QTest::newRow("a list the file does not define: the marker as written")
      << QByteArray("{\\rtf1\\pard{\\listtext \\tab}\\ls9 x\\par}") << "\tx";
  QTest::newRow("Symbol's U+F0B7: a bullet") << item("\\f1 \\u-3913\\'b7\\tab", "\\ilvl2") << "•\tx";
  QTest::newRow("Symbol's byte B7: a bullet") << item("\\f1 \\'b7\\tab", "\\ilvl2") << "•\tx";
  QTest::newRow("Wingdings' U+F0A7: a small square") << item("\\f2 \\u-3929\\'a7\\tab", "\\ilvl2") << "▪\tx";
  QTest::newRow("Wingdings' v: a diamond") << item("\\f2 v\\tab", "\\ilvl2") << "❖\tx";
  QTest::newRow("without its font, U+F0B7 as Symbol's, as Writer writes it")
      << item("\\u61623\\'3f\\tab", "\\ilvl2") << "•\tx";
  QTest::newRow("without its font, U+F0D8 as Wingdings'") << item("\\u61656\\'3f\\tab", "\\ilvl2") << "➢\tx";
  QTest::newRow("a letter in a marker of an ordinary font stays") << item("\\f0 o\\tab", "\\ilvl2") << "o\tx";
  QTest::newRow("Symbol's bullet in the text") << QByteArray("{\\rtf1" + tables + "\\f1 \\u-3913?}") << "•";
  QTest::newRow("a private-use character in an ordinary font stays")
      << QByteArray("{\\rtf1" + tables + "\\f0 \\u-3913?}") << "\uF0B7";
}

void TestRtf::listMarkers() {
  QFETCH(QByteArray, rtf);
  QFETCH(QString, text);
  QCOMPARE(PlainText(rtf), text);
}

// A note's number stands at its anchor and in front of its text, which follows the body.
void TestRtf::notes_data() {
  QTest::addColumn<QByteArray>("rtf");
  QTest::addColumn<QString>("text");

  QTest::newRow("\\chftn at the anchor and in the note")
      << QByteArray("{\\rtf1 a{\\super\\chftn}{\\footnote\\pard{\\super\\chftn}\\tab n}b}") << "a1b\n\n1\tn";
  QTest::newRow("note without any mark: numbered at both places")
      << QByteArray("{\\rtf1 a{\\footnote n}b}") << "a1b\n\n1 n";
  QTest::newRow("\\chftn only at the anchor: the note gets the number")
      << QByteArray("{\\rtf1 a{\\super\\chftn}{\\footnote n}b}") << "a1b\n\n1 n";
  QTest::newRow("a mark of its own, written at both places")
      << QByteArray("{\\rtf1 a{\\super *}{\\footnote * n}b}") << "a*b\n\n* n";
  QTest::newRow("two notes numbered in order")
      << QByteArray(
             "{\\rtf1 a{\\super\\chftn}{\\*\\footnote\\chftn\\tab x} b{\\super\\chftn}{\\*\\footnote\\chftn\\tab y}}")
      << "a1 b2\n\n1\tx\n2\ty";
  QTest::newRow("paragraphs of a note") << QByteArray("{\\rtf1 a{\\footnote\\chftn\\tab x\\par y}}") << "a1\n\n1\tx\ny";
  QTest::newRow("a note inside a note is skipped")
      << QByteArray("{\\rtf1 a{\\footnote\\chftn\\tab n{\\footnote inner}}b}") << "a1b\n\n1\tn";
  QTest::newRow("a note in a table cell leaves the table whole")
      << QByteArray("{\\rtf1\\trowd\\cellx900\\pard\\intbl a{\\footnote\\pard n}\\cell\\row\\pard b\\par}")
      << "\na1\nb\n\n1 n";
  QTest::newRow("a file cut inside a note") << QByteArray("{\\rtf1 a{\\footnote n") << "a1\n\n1 n";
  QTest::newRow("a note in a skipped header is skipped") << QByteArray("{\\rtf1{\\header h{\\footnote n}}a}") << "a";
}

void TestRtf::notes() {
  QFETCH(QByteArray, rtf);
  QFETCH(QString, text);
  QCOMPARE(PlainText(rtf), text);
}

// Block and table properties that the view shows: stops, headings, rules, nesting.
void TestRtf::documentProbes_data() {
  QTest::addColumn<QByteArray>("rtf");
  QTest::addColumn<Check>("check");

  const int left = QTextOption::LeftTab;
  QTest::newRow("\\tx from the margin becomes a stop from the indent")
      << QByteArray("{\\rtf1\\pard\\li720\\tx1440 x\\par}") << Check{"x", "tabs", QStringLiteral("48 %1").arg(left)};
  QTest::newRow("\\tqr, \\tqc, \\tqdec") << QByteArray("{\\rtf1\\pard\\tqr\\tx1500\\tqc\\tx3000\\tqdec\\tx4500 x\\par}")
                                         << Check{"x", "tabs",
                                                  QStringLiteral("100 %1, 200 %2, 300 %3")
                                                      .arg(QTextOption::RightTab)
                                                      .arg(QTextOption::CenterTab)
                                                      .arg(QTextOption::DelimiterTab)};
  QTest::newRow("a hanging indent is a stop")
      << QByteArray("{\\rtf1\\pard\\li720\\fi-360 x\\par}") << Check{"x", "tabs", QStringLiteral("24 %1").arg(left)};
  QTest::newRow("a stop before the line begins is dropped")
      << QByteArray("{\\rtf1\\pard\\li1440\\tx720\\tx2160 x\\par}")
      << Check{"x", "tabs", QStringLiteral("48 %1").arg(left)};
  QTest::newRow("\\tb is a bar, no stop") << QByteArray("{\\rtf1\\pard\\tqr\\tb720\\tx1440 x\\par}")
                                          << Check{"x", "tabs", QStringLiteral("96 %1").arg(left)};
  QTest::newRow("a leader keeps its stop") << QByteArray("{\\rtf1\\pard\\tqr\\tldot\\tx1500 x\\par}")
                                           << Check{"x", "tabs", QStringLiteral("100 %1").arg(QTextOption::RightTab)};
  QTest::newRow("\\tlhyph: a dashed leader")
      << QByteArray("{\\rtf1\\pard\\tlhyph\\tx1500 a\\tab x\\par}") << Check{"x", "tabLeaders", "dashes"};
  QTest::newRow("\\tlmdot: a dotted leader")
      << QByteArray("{\\rtf1\\pard\\tlmdot\\tx1500 a\\tab x\\par}") << Check{"x", "tabLeaders", "dots"};
  QTest::newRow("the n-th tab takes the n-th stop's leader")
      << QByteArray("{\\rtf1\\pard\\tx1000\\tlul\\tx3000 a\\tab b\\tab x\\tab c\\par}")
      << Check{"x", "tabLeaders", "none, line, none"};
  QTest::newRow("a leader ends at its \\tx") << QByteArray("{\\rtf1\\pard\\tldot\\tx1000\\tx3000 a\\tab b\\tab x\\par}")
                                             << Check{"x", "tabLeaders", "dots, none"};
  QTest::newRow("\\brdrth: twice the width")
      << QByteArray("{\\rtf1\\trowd\\clbrdrt\\brdrth\\brdrw30\\cellx900\\pard\\intbl x\\cell\\row}")
      << Check{"x", "cellBorderTop", QStringLiteral("%1 4 #000000").arg(QTextFrameFormat::BorderStyle_Solid)};
  QTest::newRow("\\brdrdb: two lines of its width, and the space between")
      << QByteArray("{\\rtf1\\trowd\\clbrdrt\\brdrdb\\brdrw30\\cellx900\\pard\\intbl x\\cell\\row}")
      << Check{"x", "cellBorderTop", QStringLiteral("%1 6 #000000").arg(QTextFrameFormat::BorderStyle_Double)};
  QTest::newRow("\\brdrdash") << QByteArray(
                                     "{\\rtf1\\trowd\\clbrdrt\\brdrdash\\brdrw15\\cellx900\\pard\\intbl x\\cell\\row}")
                              << Check{"x", "cellBorderTop",
                                       QStringLiteral("%1 1 #000000").arg(QTextFrameFormat::BorderStyle_Dashed)};
  QTest::newRow("\\clvertalc belongs to its \\cellx alone")
      << QByteArray("{\\rtf1\\trowd\\clvertalc\\cellx900\\cellx1800\\pard\\intbl a\\cell x\\cell\\row}")
      << Check{"x", "cellAlignment", int(QTextCharFormat::AlignNormal)};
  QTest::newRow("\\pard clears the stops")
      << QByteArray("{\\rtf1\\pard\\tx720 a\\par\\pard x\\par}") << Check{"x", "tabs", QString()};
  QTest::newRow("style named heading 2")
      << QByteArray("{\\rtf1{\\stylesheet{\\s0 Normal;}{\\s2 heading 2;}}\\pard\\s2 x\\par}")
      << Check{"x", "heading", 2};
  QTest::newRow("Word's heading name with aliases")
      << QByteArray("{\\rtf1{\\stylesheet{\\s1\\sbasedon0 heading 1,h1;}}\\pard\\s1 x\\par}")
      << Check{"x", "heading", 1};
  QTest::newRow("a style's outline level names no matter")
      << QByteArray("{\\rtf1{\\stylesheet{\\s5\\outlinelevel2 \\'c7\\'e0\\'e3;}}\\pard\\s5 x\\par}")
      << Check{"x", "heading", 3};
  QTest::newRow("the paragraph's own outline level")
      << QByteArray("{\\rtf1\\pard\\outlinelevel0 x\\par}") << Check{"x", "heading", 1};
  QTest::newRow("\\outlinelevel9 is body text")
      << QByteArray("{\\rtf1{\\stylesheet{\\s1 heading 1;}}\\pard\\s1\\outlinelevel9 x\\par}")
      << Check{"x", "heading", 0};
  QTest::newRow("a style the sheet does not define")
      << QByteArray("{\\rtf1\\pard\\s3 x\\par}") << Check{"x", "heading", 0};
  QTest::newRow("a character style is no heading")
      << QByteArray("{\\rtf1{\\stylesheet{\\cs1 heading 1;}}\\pard\\s1 x\\par}") << Check{"x", "heading", 0};
  QTest::newRow("\\brdrb under a paragraph is a rule")
      << QByteArray("{\\rtf1\\pard\\brdrb\\brdrs\\brdrw10 x\\par}") << Check{"x", "rule", true};
  QTest::newRow("\\trhdr rows are the table's header rows")
      << QByteArray(
             "{\\rtf1\\trowd\\trhdr\\cellx900\\pard\\intbl h\\cell\\row\\trowd\\cellx900\\pard\\intbl b\\cell\\row}")
      << Check{"h", "headerRows", 1};
  QTest::newRow("\\trhdr only on a later row makes no header")
      << QByteArray(
             "{\\rtf1\\trowd\\cellx900\\pard\\intbl b\\cell\\row\\trowd\\trhdr\\cellx900\\pard\\intbl h\\cell\\row}")
      << Check{"h", "headerRows", 0};
  QTest::newRow("\\itap2 without \\nestrow is nested")
      << QByteArray("{\\rtf1\\trowd\\cellx900\\pard\\intbl\\itap2 in\\nestcell\\pard\\intbl out\\cell\\row}")
      << Check{"in", "tableDepth", 2};
  QTest::newRow("an outer paragraph ends a nested row left open")
      << QByteArray("{\\rtf1\\trowd\\cellx900\\pard\\intbl\\itap2 in\\nestcell\\pard\\intbl out\\cell\\row}")
      << Check{"out", "tableDepth", 1};
  QTest::newRow("a paragraph naming no level stays in its nested row")
      << QByteArray(
             "{\\rtf1\\trowd\\cellx900\\pard\\intbl\\itap2 in\\par\\pard more\\nestcell\\pard\\intbl out\\cell\\row}")
      << Check{"more", "tableDepth", 2};
  QTest::newRow("\\cell after a nested table ends the outer cell")
      << QByteArray(
             "{\\rtf1\\trowd\\cellx900\\pard\\intbl\\itap2 in\\nestcell{\\*\\nesttableprops\\trowd\\cellx400\\nestrow}"
             "\\pard\\intbl out\\cell\\row\\pard after}")
      << Check{"out", "tableDepth", 1};
  QTest::newRow("a HYPERLINK field's result links to its target")
      << QByteArray("{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"https://example.org/a\" }{\\fldrslt x}}}")
      << Check{"x", "href", "https://example.org/a"};
  QTest::newRow("a bookmark's link: \\l")
      << QByteArray("{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \\\\l \"top\"}{\\fldrslt x}}}")
      << Check{"x", "href", "#top"};
  QTest::newRow("a tip (\\o) is no target")
      << QByteArray("{\\rtf1 {\\field{\\*\\fldinst hyperlink \\\\o \"tip\" mailto:a@example.org}{\\fldrslt x}}}")
      << Check{"x", "href", "mailto:a@example.org"};
  QTest::newRow("an instruction in pieces")
      << QByteArray("{\\rtf1 {\\field{\\*\\fldinst {HYPER}{LINK \"http://e.org\"}}{\\fldrslt x}}}")
      << Check{"x", "href", "http://e.org"};
  QTest::newRow("\\plain in the result keeps the link")
      << QByteArray("{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"http://e.org\"}{\\fldrslt \\plain x}}}")
      << Check{"x", "href", "http://e.org"};
  QTest::newRow("text after the field links nowhere")
      << QByteArray("{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"http://e.org\"}{\\fldrslt a}} x}")
      << Check{"x", "href", ""};
  QTest::newRow("another field is no link")
      << QByteArray("{\\rtf1 {\\field{\\*\\fldinst PAGE}{\\fldrslt x}}}") << Check{"x", "href", ""};
  QTest::newRow("a HYPERLINK without a target is no link")
      << QByteArray("{\\rtf1 {\\field{\\*\\fldinst HYPERLINK }{\\fldrslt x}}}") << Check{"x", "href", ""};
  QTest::newRow("a list marker's \\pard stays in its table row")
      << QByteArray(
             "{\\rtf1\\trowd\\cellx900\\pard\\intbl a\\cell\\row\\trowd\\cellx900\\pard\\intbl{\\listtext\\pard "
             "\\bullet\\tab}b"
             "\\cell\\row}")
      << Check{"b", "tableDepth", 1};
}

void TestRtf::documentProbes() {
  QFETCH(QByteArray, rtf);
  QFETCH(Check, check);
  QTextDocument document;
  rtf::LoadBytes(rtf, document);
  QCOMPARE(Probe(document, check), check.expected);
}

// A file that makes a nested table of every other paragraph gets a bounded number of
// them; the rest of its text stays, in the cell around.
void TestRtf::nestedTablesBounded() {
  constexpr int kPairs = rtf::kMaxNestedTables + 100;
  QByteArray rtf = "{\\rtf1\\trowd\\cellx900 ";
  for (int i = 0; i < kPairs; ++i)
    rtf += "\\pard\\intbl\\itap2 x\\nestcell{\\*\\nesttableprops\\trowd\\cellx400\\nestrow}\\pard\\intbl y\\par";
  rtf += "\\pard\\intbl z\\cell\\row}";
  QTextDocument document;
  rtf::LoadBytes(rtf, document);
  const QTextTable* outer = FirstTable(document);
  QVERIFY(outer != nullptr);
  QCOMPARE(outer->rows(), 1);
  QCOMPARE(outer->columns(), 1);
  QCOMPARE(outer->childFrames().size(), rtf::kMaxNestedTables);
  QCOMPARE(document.toPlainText().count('x'), kPairs);
  QCOMPARE(document.toPlainText().count('y'), kPairs);
}

// A picture Qt cannot read takes the place and size it would have, framed, with a word.
void TestRtf::picturePlaceholder_data() {
  QTest::addColumn<QByteArray>("rtf");
  QTest::addColumn<QString>("images");

  QTest::newRow("\\wmetafile8 at its goal size, scaled")
      << QByteArray(
             "{\\rtf1{\\pict\\wmetafile8\\picw96\\pich48\\picwgoal1440\\pichgoal720\\picscalex50\\picscaley50 0100}}")
      << "720x360 рисунок";
  QTest::newRow("\\emfblip in \\shppict, the WMF in \\nonshppict skipped")
      << QByteArray(
             "{\\rtf1{\\*\\shppict{\\pict\\emfblip\\picwgoal1134\\pichgoal567 01}}{\\nonshppict{\\pict\\wmetafile8 "
             "01}}}")
      << "1134x567 рисунок";
  QTest::newRow("no goal size: \\picw and \\pich as pixels")
      << QByteArray("{\\rtf1{\\pict\\dibitmap0\\picw40\\pich20 00}}") << "600x300 рисунок";
  QTest::newRow("no size at all: an inch square") << QByteArray("{\\rtf1{\\pict\\macpict 00}}") << "1440x1440 рисунок";
  QTest::newRow("a PNG that does not decode")
      << QByteArray("{\\rtf1{\\pict\\pngblip\\picwgoal300\\pichgoal150 0102}}") << "300x150 рисунок";
  QTest::newRow("a huge goal size is shown, a bounded one drawn")
      << QByteArray("{\\rtf1{\\pict\\wmetafile8\\picwgoal999999\\pichgoal999999\\picscalex1000\\picscaley1000 01}}")
      << "316800x316800 рисунок";
}

void TestRtf::picturePlaceholder() {
  QFETCH(QByteArray, rtf);
  QFETCH(QString, images);
  QTextDocument document;
  rtf::LoadBytes(rtf, document);
  QCOMPARE(Images(document), images);
  const QTextImageFormat format =
      document.find(QString(QChar::ObjectReplacementCharacter)).charFormat().toImageFormat();
  const QImage drawn = document.resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
  QVERIFY(!drawn.isNull());
  QVERIFY(drawn.width() <= 1024 && drawn.height() <= 1024);
  QCOMPARE(drawn.pixelColor(0, 0), QColor(0x80, 0x80, 0x80));  // the frame
  QCOMPARE(drawn.pixelColor(drawn.width() / 2, 2), QColor(0xF4, 0xF4, 0xF4));
  QCOMPARE(format.toolTip(), QString("рисунок"));
}

// What word processors use from our files, and that the reader takes back.
void TestRtf::writerMarks_data() {
  QTest::addColumn<QByteArray>("rtf");
  QTest::addColumn<QByteArray>("written");
  QTest::addColumn<Check>("readBack");

  QTest::newRow("Russian is the document's language")
      << QByteArray("{\\rtf1 x}") << QByteArray("\\deflang1049") << Check{"x", "bold", false};
  // Writer takes no \\deflang: without these it marks digits and Latin letters English.
  QTest::newRow("each paragraph is Russian after its \\plain, digits and Latin included")
      << QByteArray("{\\rtf1 \\u1044?\\u1072? 23:00 GB.41\\par x}") << QByteArray("\\pard\\plain\\lang1049 {")
      << Check{"23:00", "bold", false};
  QTest::newRow("the Normal style is Russian")
      << QByteArray("{\\rtf1 x}") << QByteArray("{\\stylesheet{\\s0\\lang1049 Normal;}") << Check{"x", "bold", false};
  QTest::newRow("an A4 page with margins of 2 cm")
      << QByteArray("{\\rtf1 x}")
      << QByteArray("\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134")
      << Check{"x", "bold", false};
  QTest::newRow("the paragraph before a table stays on its page")
      << QByteArray("{\\rtf1\\pard title\\par\\trowd\\cellx900\\pard\\intbl a\\cell\\row\\pard after\\par}")
      << QByteArray("\\pard\\plain\\lang1049\\keepn {") << Check{"title", "tableDepth", 0};
  QTest::newRow("a table's rows are kept whole")
      << QByteArray("{\\rtf1\\trowd\\cellx900\\pard\\intbl a\\cell\\row}")
      << QByteArray("\\trowd\\trgaph45\\trleft0\\trkeep") << Check{"a", "tableDepth", 1};
  QTest::newRow("a heading has its style and outline level")
      << QByteArray("{\\rtf1\\pard\\outlinelevel1 x\\par}") << QByteArray("\\s2\\outlinelevel1 ")
      << Check{"x", "heading", 2};
  QTest::newRow("the style sheet names the heading style")
      << QByteArray("{\\rtf1\\pard\\outlinelevel1 x\\par}")
      << QByteArray("{\\s2\\outlinelevel1\\sbasedon0\\snext0 heading 2;}") << Check{"x", "heading", 2};
  QTest::newRow("a header row repeats on each page")
      << QByteArray(
             "{\\rtf1\\trowd\\trhdr\\cellx900\\pard\\intbl h\\cell\\row\\trowd\\cellx900\\pard\\intbl b\\cell\\row}")
      << QByteArray("\\trleft0\\trkeep\\trhdr\\cellx") << Check{"h", "headerRows", 1};
  QTest::newRow("a nested table as Word writes it")
      << QByteArray("{\\rtf1\\trowd\\cellx900\\pard\\intbl\\itap2 in\\nestcell\\pard\\intbl out\\cell\\row}")
      << QByteArray("\\pard\\plain\\lang1049\\intbl\\itap2 {") << Check{"in", "tableDepth", 2};
  QTest::newRow("a nested row's definition follows its cells")
      << QByteArray("{\\rtf1\\trowd\\cellx900\\pard\\intbl\\itap2 in\\nestcell\\pard\\intbl out\\cell\\row}")
      << QByteArray("\\nestcell\r\n{\\*\\nesttableprops\\trowd") << Check{"out", "tableDepth", 1};
  QTest::newRow("tab stops from the margin")
      << QByteArray("{\\rtf1\\pard\\li720\\fi-360\\tqr\\tx3000 x\\par}") << QByteArray("\\tx720\\tqr\\tx3000")
      << Check{"x", "tabs", QStringLiteral("24 %1, 176 %2").arg(QTextOption::LeftTab).arg(QTextOption::RightTab)};
  QTest::newRow("a link is a HYPERLINK field")
      << QByteArray("{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"https://example.org/?q=\\{1\\}\"}{\\fldrslt x}}}")
      << QByteArray("{\\field{\\*\\fldinst HYPERLINK \"https://example.org/?q=\\{1\\}\"}{\\fldrslt {")
      << Check{"x", "href", "https://example.org/?q={1}"};
  QTest::newRow("a bookmark's link") << QByteArray(
                                            "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \\\\l \"top\"}{\\fldrslt x}}}")
                                     << QByteArray("HYPERLINK \\\\l \"top\"") << Check{"x", "href", "#top"};
  QTest::newRow("tab leaders") << QByteArray("{\\rtf1\\pard\\tldot\\tqr\\tx3000\\tlhyph\\tx4500 a\\tab b\\tab x\\par}")
                               << QByteArray("\\tldot\\tqr\\tx3000\\tlhyph\\tx4500 {")
                               << Check{"x", "tabLeaders", "dots, dashes"};
  QTest::newRow("a leader's tab is written without its underline")
      << QByteArray("{\\rtf1\\pard\\tldot\\tx3000 a\\tab x\\par}") << QByteArray("\\tab }")
      << Check{"x", "tabLeaders", "dots"};
  QTest::newRow("underline kinds") << QByteArray("{\\rtf1 {\\uld a}{\\uldash b}{\\ulwave x}}")
                                   << QByteArray("\\uld a}{\\fs24\\uldash b}{\\fs24\\ulwave x}")
                                   << Check{"x", "underlineStyle", "wave"};
  QTest::newRow("a double border: the width of each line")
      << QByteArray("{\\rtf1\\trowd\\clbrdrt\\brdrdb\\brdrw15\\brdrcf1\\cellx900\\pard\\intbl x\\cell\\row}")
      << QByteArray("\\clbrdrt\\brdrdb\\brdrw15")
      << Check{"x", "cellBorderTop", QStringLiteral("%1 3 #000000").arg(QTextFrameFormat::BorderStyle_Double)};
  QTest::newRow("a cell centred and one at the bottom")
      << QByteArray("{\\rtf1\\trowd\\clvertalc\\cellx900\\clvertalb\\cellx1800\\pard\\intbl a\\cell x\\cell\\row}")
      << QByteArray("\\clvertalc\\cellx900\\clvertalb\\cellx1800")
      << Check{"x", "cellAlignment", int(QTextCharFormat::AlignBottom)};
  QTest::newRow("a rule under a paragraph")
      << QByteArray("{\\rtf1\\pard\\brdrb x\\par}") << QByteArray("\\brdrb\\brdrs") << Check{"x", "rule", true};
}

void TestRtf::writerMarks() {
  QFETCH(QByteArray, rtf);
  QFETCH(QByteArray, written);
  QFETCH(Check, readBack);
  QTextDocument document;
  rtf::LoadBytes(rtf, document);
  const QByteArray out = rtf::WriteRtf(document);
  QVERIFY2(out.contains(written), out.constData());
  QTextDocument again;
  rtf::LoadBytes(out, again);
  QCOMPARE(Probe(again, readBack), readBack.expected);
}

void TestRtf::badInput() {
  QFETCH(QByteArray, rtf);
  QFETCH(QString, text);
  QCOMPARE(PlainText(rtf), text);
}

// Inputs that once broke a reader (ours under the fuzzer, or others'); they must load.
void TestRtf::failCorpus_data() {
  QTest::addColumn<QString>("file");
  const QStringList files = QDir(CorpusPath("fail")).entryList(QDir::Files, QDir::Name);
  QVERIFY(!files.isEmpty());
  for (const QString& file : files) QTest::newRow(qPrintable(file)) << file;
}

void TestRtf::failCorpus() {
  QFETCH(QString, file);
  QTextDocument document;
  rtf::LoadBytes(ReadCorpus("fail/" + file), document);
  QVERIFY(document.blockCount() >= 1);
  // What was read can be written and read again.
  QTextDocument again;
  rtf::LoadBytes(rtf::WriteRtf(document), again);
  QCOMPARE(again.toPlainText(), document.toPlainText());
}

// Word's rows of fewer, wider cells and its merge flags give one grid of columns.
void TestRtf::mergedCellsLineUp() {
  QTextDocument document;
  rtf::LoadBytes(ReadCorpus("pass/word_merged_cells.rtf"), document);
  QTextTable* table = FirstTable(document);
  QVERIFY(table != nullptr);
  QCOMPARE(table->rows(), 3);
  QCOMPARE(table->columns(), 3);
  const QTextTableCell day = table->cellAt(0, 0);
  QCOMPARE(day.columnSpan(), 2);  // \cellx4678 spans the \cellx2268 edge of the rows below
  QCOMPARE(CharProperty(day.format(), "background"), QVariant("#ffff00"));
  QCOMPARE(day.format().toTableCellFormat().topBorder(), 1.0);  // \brdrw10, under a pixel, drawn as one
  QCOMPARE(table->cellAt(0, 2).rowSpan(), 2);                   // \clvmgf, \clvmrg
  QCOMPARE(table->cellAt(2, 0).columnSpan(), 2);                // \clmgf, \clmrg
  QCOMPARE(table->cellAt(2, 0).firstCursorPosition().block().text(), QString("Чоу"));
  const QList<QTextLength> widths = table->format().columnWidthConstraints();
  QCOMPARE(widths.size(), 3);
  QCOMPARE(widths[0].rawValue(), (2268 + 108) / 15.0);  // from \trleft-108
  QCOMPARE(widths[2].rawValue(), (6379 - 4678) / 15.0);
}

void TestRtf::libreOfficeTable() {
  QTextDocument document;
  rtf::LoadBytes(ReadCorpus("pass/libreoffice_table_cyrillic.rtf"), document);
  QTextTable* table = FirstTable(document);
  QVERIFY(table != nullptr);
  QCOMPARE(table->rows(), 2);
  QCOMPARE(table->columns(), 3);
  QCOMPARE(table->cellAt(0, 0).columnSpan(), 2);
  QCOMPARE(table->cellAt(0, 0).firstCursorPosition().block().text(), QString("DAY_01"));
  QCOMPARE(CharProperty(FormatAt(document, "DAY_01"), "bold"), QVariant(true));
  QCOMPARE(CharProperty(FormatAt(document, "23"), "color"), QVariant("#0000ff"));
  QCOMPARE(table->cellAt(1, 2).firstCursorPosition().block().text(), QString("Хоу-си (IG.3)"));
}

void TestRtf::picture() {
  QTextDocument document;
  rtf::LoadBytes(ReadCorpus("pass/picture_and_destinations.rtf"), document);
  const QTextCursor object = document.find(QString(QChar::ObjectReplacementCharacter));
  QVERIFY(!object.isNull());
  const QTextImageFormat format = object.charFormat().toImageFormat();
  QVERIFY(format.isValid());
  QCOMPARE(format.width(), 40.0);  // \picwgoal600
  QCOMPARE(format.height(), 30.0);
  const QImage image = document.resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
  QCOMPARE(image.size(), QSize(4, 3));
  QCOMPARE(image.pixelColor(0, 0), QColor(Qt::red));
}

void TestRtf::roundTrip_data() {
  QTest::addColumn<QString>("file");
  for (const QString& file : QDir(CorpusPath("pass")).entryList(QDir::Files, QDir::Name))
    QTest::newRow(qPrintable(file)) << file;
}

// Reading what the writer wrote gives the same text, formats, tables and pictures.
void TestRtf::roundTrip() {
  QFETCH(QString, file);
  QTextDocument original;
  rtf::LoadBytes(ReadCorpus("pass/" + file), original);
  QTextDocument copy;
  rtf::LoadBytes(rtf::WriteRtf(original), copy);
  QCOMPARE(copy.toPlainText(), original.toPlainText());
  QCOMPARE(Signature(copy), Signature(original));
}

void TestRtf::fragmentKeepsFormats() {
  QTextDocument document;
  rtf::LoadBytes("{\\rtf1 plain {\\b\\fs32 DAY_01} tail}", document);
  QTextCursor selection = document.find("n DAY");
  selection.setPosition(selection.selectionEnd() + 5, QTextCursor::KeepAnchor);
  QTextDocument copy;
  rtf::LoadBytes(rtf::WriteRtf(selection.selection()), copy);
  QCOMPARE(copy.toPlainText(), QString("n DAY_01 t"));
  QCOMPARE(CharProperty(FormatAt(copy, "DAY"), "bold"), QVariant(true));
  QCOMPARE(CharProperty(FormatAt(copy, "DAY"), "points"), QVariant(16.0));
  QCOMPARE(CharProperty(FormatAt(copy, "n"), "bold"), QVariant(false));
}

void TestRtf::plainTextFallback_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("text");
  QTest::newRow("UTF-8") << QByteArray("Справка\nвторая строка") << "Справка\nвторая строка";
  QTest::newRow("UTF-8 with a byte-order mark") << QByteArray("\xEF\xBB\xBFТекст") << "Текст";
  QTest::newRow("not UTF-8: Windows-1251") << QByteArray("\xd1\xef\xf0\xe0\xe2\xea\xe0") << "Справка";
  QTest::newRow("RTF markup not at the start is text") << QByteArray(" {\\rtf1 x}") << " {\\rtf1 x}";
  QTest::newRow("empty file") << QByteArray() << "";
}

void TestRtf::plainTextFallback() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, text);
  QCOMPARE(PlainText(bytes), text);
}

// Hostile files, generated here: each is cut by the limit it runs into first, and what
// it builds stays within all of them.
void TestRtf::budget_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<Cut>("cutBy");

  const QByteArray longWord(400'000, 'a');
  const QByteArray wordyParagraph = QByteArray("lorem ipsum ").repeated(100'000);  // 1.2 M characters

  QTest::newRow("a short file") << Rtf("short {\\b text}\\par second") << Cut{};
  QTest::newRow("200,000 short paragraphs")
      << Rtf(QByteArray("x\\par ").repeated(200'000)) << Cut{rtf::BudgetLimit::Paragraphs};
  QTest::newRow("a word of 400,000 letters") << Rtf(longWord) << Cut{};
  // Past its 32 letters a control word is text.
  QTest::newRow("a control word of 10 MB")
      << Rtf("\\" + QByteArray(10'000'000, 'a')) << Cut{rtf::BudgetLimit::Characters};
  QTest::newRow("3.6 M characters in three paragraphs")
      << Rtf((wordyParagraph + "\\par ").repeated(3)) << Cut{rtf::BudgetLimit::Characters};
  QTest::newRow("14 MB of cells in a row never closed")
      << Rtf("\\trowd\\cellx1000\\cellx2000\\intbl " + QByteArray("x\\cell ").repeated(2'000'000))
      << Cut{rtf::BudgetLimit::TableCells};
  QTest::newRow("200,000 small tables")
      << Rtf(QByteArray("\\trowd\\cellx1000\\cellx2000\\intbl a\\cell b\\cell\\row\\pard\\par ").repeated(200'000))
      << Cut{rtf::BudgetLimit::TableCells};
  // Up to 50,000 paragraphs and, in their cells, close to 10,000 more blocks.
  QTest::newRow("tables of 10 cells between 60 empty paragraphs")
      << Rtf((RowOf(10) + "\\intbl " + QByteArray("a\\cell ").repeated(10) + "\\row\\pard" +
              QByteArray("\\par").repeated(60))
                 .repeated(3000))
      << Cut{rtf::BudgetLimit::Paragraphs};
  // The first cell ends the row's one paragraph, the other 199 are only defined.
  QTest::newRow("rows of 200 empty cells")
      << Rtf((RowOf(200) + "\\intbl\\cell\\row ").repeated(1000)) << Cut{rtf::BudgetLimit::TableCells};
  QTest::newRow("plain text: 200,000 short lines")
      << QByteArray("x\n").repeated(200'000) << Cut{rtf::BudgetLimit::Paragraphs};
  QTest::newRow("plain text: a word of 400,000 letters") << longWord << Cut{};
  QTest::newRow("plain text: a word of 3 M letters") << QByteArray(3'000'000, 'a') << Cut{rtf::BudgetLimit::Characters};
  QTest::newRow("plain text: 3.6 M characters in three lines")
      << (wordyParagraph + "\n").repeated(3) << Cut{rtf::BudgetLimit::Characters};
}

void TestRtf::budget() {
  QFETCH(QByteArray, bytes);
  QFETCH(Cut, cutBy);
  QTextDocument document;
  QCOMPARE(rtf::LoadBytes(bytes, document), cutBy);
  VerifyCutLine(document, cutBy);
  // The cut line is a paragraph beyond the budget.
  QCOMPARE_LE(document.characterCount(), rtf::kMaxCharacters + rtf::CutLine().size() + 2);
  // The blocks of table cells are charged as cells; the row being read when the budget
  // ran out still closes.
  const qint64 cells = TableCells(document.rootFrame());
  QCOMPARE_LE(cells, rtf::kMaxTableCells + rtf::kMaxCellsPerRow);
  QCOMPARE_LE(document.blockCount(), rtf::kMaxParagraphs + cells + 2);
  QCOMPARE_LE(LongestUnbrokenRun(document.toPlainText()), rtf::kMaxUnbrokenRun);
}

// A picture shows at the size the file gives it, and is kept at most kMaxKeptPictureSide
// on a side; the pixels of all pictures together are bounded before they are decoded.
void TestRtf::pictureBudget_data() {
  QTest::addColumn<QSize>("size");
  QTest::addColumn<QImage::Format>("pixelFormat");
  QTest::addColumn<int>("copies");
  QTest::addColumn<Cut>("cutBy");
  QTest::addColumn<int>("shown");
  QTest::addColumn<QSize>("kept");

  const QImage::Format mono = QImage::Format_Mono;
  QTest::newRow("a small picture as it is") << QSize(100, 60) << mono << 1 << Cut{} << 1 << QSize(100, 60);
  QTest::newRow("a wide picture scaled down, in proportion")
      << QSize(4096, 1024) << mono << 1 << Cut{} << 1 << QSize(2048, 512);
  QTest::newRow("40 of 5700 by 5700: all after the first cut")
      << QSize(5700, 5700) << mono << 40 << Cut{rtf::BudgetLimit::PicturePixels} << 1 << QSize(2048, 2048);
  QTest::newRow("8 of 2048 by 2048 in 8 bits a channel: 32 Mi pixels, all shown")
      << QSize(2048, 2048) << QImage::Format_RGBA8888 << 8 << Cut{} << 8 << QSize(2048, 2048);
  // Decoded at 64 bits a pixel, each holds as much memory as two of 8 bits a channel.
  QTest::newRow("8 of 2048 by 2048 in 16 bits a channel: half of them")
      << QSize(2048, 2048) << QImage::Format_RGBA64 << 8 << Cut{rtf::BudgetLimit::PicturePixels} << 4
      << QSize(2048, 2048);
  // Scaled down in colour at 16 bits a channel.
  QTest::newRow("2 grey of 4096 by 4096 in 16 bits: the first fills the budget")
      << QSize(4096, 4096) << QImage::Format_Grayscale16 << 2 << Cut{rtf::BudgetLimit::PicturePixels} << 1
      << QSize(2048, 2048);
}

void TestRtf::pictureBudget() {
  QFETCH(QSize, size);
  QFETCH(QImage::Format, pixelFormat);
  QFETCH(int, copies);
  QFETCH(Cut, cutBy);
  QFETCH(int, shown);
  QFETCH(QSize, kept);
  QTextDocument document;
  QCOMPARE(rtf::LoadBytes(Rtf(PngPicture(size, pixelFormat).repeated(copies)), document), cutBy);
  VerifyCutLine(document, cutBy);
  QCOMPARE(document.toPlainText().count(QChar::ObjectReplacementCharacter), shown);
  const QTextImageFormat format = FirstImage(document);
  QCOMPARE(QSizeF(format.width(), format.height()), QSizeF(size));
  QCOMPARE(document.resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>().size(), kept);
}

// Letters are counted across the pieces of text a paragraph comes in; a place to break
// the line starts the count again.
void TestRtf::unbrokenRun_data() {
  QTest::addColumn<QStringList>("pieces");
  QTest::addColumn<QStringList>("broken");

  const auto letters = [](int count) { return QString(count, u'a'); };
  const QString zwsp(QChar(0x200B));
  QTest::newRow("1000 letters untouched") << QStringList{letters(1000)} << QStringList{letters(1000)};
  QTest::newRow("1001 letters: one break")
      << QStringList{letters(1001)} << QStringList{letters(1000) + zwsp + letters(1)};
  QTest::newRow("2500 letters: a break after each 1000")
      << QStringList{letters(2500)} << QStringList{letters(1000) + zwsp + letters(1000) + zwsp + letters(500)};
  QTest::newRow("a run continues into the next piece")
      << QStringList{letters(600), letters(600)} << QStringList{letters(600), letters(400) + zwsp + letters(200)};
  QTest::newRow("a space starts the count again")
      << QStringList{letters(600) + ' ' + letters(600)} << QStringList{letters(600) + ' ' + letters(600)};
  QTest::newRow("a space at the end of a piece starts the count again")
      << QStringList{letters(600) + '\t', letters(1000)} << QStringList{letters(600) + '\t', letters(1000)};
  QTest::newRow("a zero-width space of the file's own starts the count again")
      << QStringList{letters(600), zwsp + letters(1000)} << QStringList{letters(600), zwsp + letters(1000)};
}

void TestRtf::unbrokenRun() {
  QFETCH(QStringList, pieces);
  QFETCH(QStringList, broken);
  rtf::UnbrokenRun run;
  QStringList result;
  for (const QString& piece : pieces) result << run.withBreaks(piece);
  QCOMPARE(result, broken);
}

void TestRtf::loadFile() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  QTextDocument document;
  document.setPlainText("before");

  QCOMPARE(rtf::LoadFile(dir.filePath("missing.dat"), document).problem, FileProblem::CannotOpen);
  QCOMPARE(document.toPlainText(), QString("before"));

  QFile large(dir.filePath("large.dat"));
  QVERIFY(large.open(QIODevice::WriteOnly));
  QVERIFY(large.resize(rtf::kMaxFileSize + 1));  // sparse: costs no disk
  large.close();
  QCOMPARE(rtf::LoadFile(large.fileName(), document).problem, FileProblem::TooLarge);
  QCOMPARE(document.toPlainText(), QString("before"));

  // None of these is a regular file: opening must neither wait for a writer nor read
  // without end. Windows has no FIFOs, and a link to a device takes a right a user lacks;
  // its devices answer to their reserved names in every folder.
  QVERIFY(QDir(dir.path()).mkdir("folder.dat"));
#ifdef Q_OS_WIN
  const char* notFiles[] = {"folder.dat", "NUL", "CON"};
#else
  QCOMPARE(mkfifo(QFile::encodeName(dir.filePath("fifo.dat")).constData(), 0600), 0);
  QVERIFY(QFile::link("/dev/zero", dir.filePath("zero.dat")));
  QVERIFY(QFile::link(dir.filePath("loop.dat"), dir.filePath("loop.dat")));
  const char* notFiles[] = {"folder.dat", "fifo.dat", "zero.dat", "loop.dat"};
#endif
  for (const char* name : notFiles)
    QVERIFY2(rtf::LoadFile(dir.filePath(name), document).problem == FileProblem::CannotOpen, name);
  QCOMPARE(document.toPlainText(), QString("before"));

  // In a folder and under a name in Cyrillic, with spaces.
  QVERIFY(QDir(dir.path()).mkdir("Файлы Ломерана"));
  const QString cyrillic = dir.filePath("Файлы Ломерана/Пять шу.dat");
  QVERIFY(QFile::copy(CorpusPath("pass/wordpad_cyrillic_hex.rtf"), cyrillic));
  const rtf::LoadResult rich = rtf::LoadFile(cyrillic, document);
  QCOMPARE(rich.problem, FileProblem::None);
  QVERIFY(rich.rtf);
  QVERIFY(document.toPlainText().startsWith("Пять шу-точек"));

  QFile plain(dir.filePath("plain.dat"));
  QVERIFY(plain.open(QIODevice::WriteOnly));
  plain.write("{\\b not RTF}");
  plain.close();
  const rtf::LoadResult text = rtf::LoadFile(plain.fileName(), document);
  QCOMPARE(text.problem, FileProblem::None);
  QVERIFY(!text.rtf);
  QCOMPARE(document.toPlainText(), QString("{\\b not RTF}"));
}

QTEST_GUILESS_MAIN(TestRtf)
#include "test_rtf.moc"
