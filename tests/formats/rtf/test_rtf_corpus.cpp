// Files written by word processors, and inputs that once broke a reader.
#include <QDir>
#include <QTextCursor>
#include <QTextImageFormat>
#include <QUrl>

#include "formats/rtf/rtf_writer.h"
#include "rtf_probes.h"

class TestRtfCorpus : public QObject {
  Q_OBJECT

 private slots:
  void passCorpus_data();
  void passCorpus();
  void failCorpus_data();
  void failCorpus();
  void mergedCellsLineUp();
  void libreOfficeTable();
  void picture();
};

// What the view exposes as plain text for files written by real word processors, and
// the formatting that must survive: raised text, notes after their rule, tab stops,
// headings, nested tables, placeholders of pictures Qt cannot draw.
void TestRtfCorpus::passCorpus_data() {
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
  QTest::newRow("Writer's sections: no empty line at each \\sect")
      << "handmade_writer_sections.rtf" << QString("Первый раздел.\nВторой раздел в две колонки.\nПосле разделов.")
      << QList<Check>{};
  QTest::newRow("Word: text in Symbol and Wingdings, as bytes, private-use characters and a SYMBOL field")
      << "handmade_word_symbol_text.rtf" << QString("Угол αβμ: ±≥°→⇒• и ☺ ✓.\nФормула: α≠° (π).")
      << QList<Check>{
             {"αβμ", "family", ""}, {"→⇒", "family", ""}, {"☺", "family", ""}, {"Угол", "family", "Times New Roman"}};
  QTest::newRow("Writer's letter spacing, width, outline and shadow, double lines")
      << "handmade_writer_character_formats.rtf"
      << QString(
             "Обычный, разреженный, уплотнённый, широкий, контурный, с тенью, красный контур, двойное подчёркивание "
             "и двойное зачёркивание.")
      << QList<Check>{{"разреженный", "letterSpacing", 40 / 15.0},
                      {"уплотнённый", "letterSpacing", -10 / 15.0},
                      {"Обычный", "letterSpacing", 0.0},
                      {"широкий", "stretch", 150},
                      {"Обычный", "stretch", 0},
                      {"контурный", "outline", "#000000"},
                      {"контурный", "hollow", true},
                      {"красный контур", "outline", "#ff0000"},
                      {"с тенью", "outline", ""},
                      {"с тенью", "hollow", false},
                      {"двойное подч", "underlineStyle", "line"},
                      {"двойное зач", "strike", true}};
  QTest::newRow("Writer's table of contents: links to the headings' bookmarks")
      << "handmade_writer_table_of_contents.rtf"
      << QString(
             "Оглавление\nПринцип метода\t1\nОткрытые точки\t2\nПринцип метода\nЦи и кровь движутся по каналам.\n"
             "Открытые точки\nСм. принцип.")
      << QList<Check>{{"Принцип метода\t", "href", "#__RefHeading___Toc12_1"},
                      {"Открытые точки\t", "href", "#__RefHeading___Toc14_1"},
                      {"__RefHeading___Toc12_1", "bookmark", "Принцип метода"},
                      {"__RefHeading___Toc14_1", "bookmark", "Открытые точки"},
                      {"Принцип метода", "bookmarks", ""},
                      {"принцип.", "href", "#__RefHeading___Toc12_1"},
                      {"Ци и", "bookmarks", ""}};
  QTest::newRow("Writer's endnotes: numbered i, ii, after the footnotes under their own heading")
      << "handmade_writer_endnotes.rtf"
      << QString(
             "Точка1 и точкаi, ещё2 и ещёii.\n\n1\tПервая сноска.\n2\tВторая сноска.\nКонцевые сноски\n"
             "i\tПервая концевая.\nii\tВторая концевая.")
      << QList<Check>{{"i,", "vertical", int(QTextCharFormat::AlignSuperScript)},
                      {"ii.", "vertical", int(QTextCharFormat::AlignSuperScript)},
                      {"Концевые", "bold", true},
                      {"Концевые", "afterRule", true},
                      {"Первая концевая", "afterRule", true}};
  QTest::newRow("Word: a text box, its text once, and Word 95's drawing object")
      << "handmade_word_text_box.rtf"
      << QString("Точка на схеме.\nНадпись в рамке: Хэ-гу (GI.4)\n Текст после рамки.\nСтарая надпись:\nиз Word 95\n")
      << QList<Check>{{"Надпись", "tableDepth", 1},
                      {"Надпись", "tableWidth", 240.0},
                      {"Хэ-гу", "bold", true},
                      {"Текст после", "tableDepth", 0},
                      {"из Word 95", "tableDepth", 1}};
  QTest::newRow("Writer's frame: two paragraphs at the frame's anchor")
      << "handmade_writer_frame.rtf"
      << QString(
             "Абзац с рамкой\nТекст рамки, первый абзац.\nВторой абзац рамки.\n и его продолжение.\nСледующий абзац.")
      << QList<Check>{{"Текст рамки", "tableDepth", 1},
                      {"Второй абзац рамки", "tableDepth", 1},
                      {"Текст рамки", "tableWidth", 264.6},
                      {"и его", "tableDepth", 0}};
  QTest::newRow("Word: Han text in a file that names no East Asian font, a field in a link's address")
      << "handmade_word_han_and_nested_field.rtf" << QString("Метод 子午流注 по-русски: Цзы-У.\nПодробнее на сайте.")
      << QList<Check>{{"子午流注", "hanFaces", true},
                      {"子午流注", "family", "Times New Roman"},
                      {"Метод", "hanFaces", false},
                      {"на сайте", "href", "https://example.org/ziwu.html"}};
  const auto border = [](QTextFrameFormat::BorderStyle style, double width, const char* colour) {
    return QStringLiteral("%1 %2 %3").arg(style).arg(width).arg(colour);
  };
  // Qt keeps a block between two tables, and so between two boxes.
  QTest::newRow("Writer's paragraph borders and shading: boxes of one cell, a background")
      << "handmade_writer_paragraph_borders.rtf"
      << QString(
             "Обычный абзац.\nВ рамке со всех сторон.\n\nДвойная красная черта сверху.\nЖёлтый фон.\n"
             "Серая заливка в двадцать процентов.\nПервый абзац с линиями слева и справа.\nВторой абзац в той же "
             "рамке.\nПосле рамок.")
      << QList<Check>{{"Обычный", "tableDepth", 0},
                      {"В рамке", "tableDepth", 1},
                      {"В рамке", "tableGrid", border(QTextFrameFormat::BorderStyle_Solid, 1, "#000000")},
                      {"Двойная", "cellBorderTop", border(QTextFrameFormat::BorderStyle_Double, 3, "#ff0000")},
                      {"Двойная", "cellBorderLeft", border(QTextFrameFormat::BorderStyle_None, 0, "#000000")},
                      {"Жёлтый", "tableDepth", 0},
                      {"Жёлтый", "shading", "#ffff00"},
                      {"Серая", "shading", "#cccccc"},
                      {"Первый абзац", "cellBorderLeft", border(QTextFrameFormat::BorderStyle_Solid, 4, "#0000ff")},
                      {"Первый абзац", "shading", "#ffffff"},
                      {"Второй абзац", "cellBorderLeft", border(QTextFrameFormat::BorderStyle_Solid, 4, "#0000ff")},
                      {"Второй абзац", "boxParagraphs", 2},
                      {"После рамок", "tableDepth", 0}};
  const int rightToLeft = Qt::RightToLeft;
  QTest::newRow("Writer's Arabic paragraphs: right to left, aligned to the side RTF names")
      << "handmade_writer_right_to_left.rtf"
      << QString("Название по-арабски:\nالوخز بالإبر\nنص على اليسار\nСнова слева направо.")
      << QList<Check>{{"الوخز", "direction", rightToLeft},
                      {"الوخز", "alignment", int(Qt::AlignRight | Qt::AlignAbsolute)},
                      {"نص", "alignment", int(Qt::AlignLeft | Qt::AlignAbsolute)},
                      {"Название", "direction", int(Qt::LayoutDirectionAuto)},
                      {"Снова", "alignment", int(Qt::AlignLeft)}};
}

void TestRtfCorpus::passCorpus() {
  QFETCH(QString, file);
  QFETCH(QString, text);
  QFETCH(QList<Check>, checks);
  QTextDocument document;
  rtf::LoadBytes(ReadCorpus("pass/" + file), document);
  QCOMPARE(document.toPlainText(), text);
  VerifyChecks(document, checks);
}

// Inputs that once broke a reader (ours under the fuzzer, or others'); they must load.
void TestRtfCorpus::failCorpus_data() {
  QTest::addColumn<QString>("file");
  const QStringList files = QDir(CorpusPath("fail")).entryList(QDir::Files, QDir::Name);
  QVERIFY(!files.isEmpty());
  for (const QString& file : files) QTest::newRow(qPrintable(file)) << file;
}

void TestRtfCorpus::failCorpus() {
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
void TestRtfCorpus::mergedCellsLineUp() {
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

void TestRtfCorpus::libreOfficeTable() {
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

void TestRtfCorpus::picture() {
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

QTEST_GUILESS_MAIN(TestRtfCorpus)
#include "test_rtf_corpus.moc"
