#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSize>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>

#include "calendar/day_hour_signs.h"
#include "formats/rtf/rich_text_file.h"

namespace {

QString AppFile(const char* name) { return QStringLiteral(KORVEL_APP_DIR "/") + QLatin1String(name); }

/// The point size that most of the text has: the body text.
double BodySize(const QTextDocument& document) {
  QHash<double, qsizetype> counts;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it)
      counts[it.fragment().charFormat().font().pointSizeF()] += it.fragment().length();
  double body = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > counts.value(body)) body = it.key();
  return body;
}

// A heading is a paragraph outside the tables whose text is all bold or larger than the body.
bool IsHeading(const QTextBlock& block, double bodySize) {
  if (block.text().trimmed().isEmpty()) return false;
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QFont font = it.fragment().charFormat().font();
    if (font.weight() < QFont::DemiBold && font.pointSizeF() <= bodySize) return false;
  }
  return true;
}

int CountHeadings(const QTextDocument& document) {
  const double bodySize = BodySize(document);
  int headings = 0;
  for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it)
    if (!it.currentFrame() && IsHeading(it.currentBlock(), bodySize)) ++headings;
  return headings;
}

// Tables of at least two rows and two columns: a row of headings over some content.
int CountTables(const QTextDocument& document) {
  int tables = 0;
  for (const QTextFrame* frame : document.rootFrame()->childFrames())
    if (const auto* table = qobject_cast<const QTextTable*>(frame);
        table && table->rows() >= 2 && table->columns() >= 2)
      ++tables;
  return tables;
}

// What a line must not split: the last part of a name with the code or number after it
// («ци (VB.41)», «Zúlínqì (GB41)», «кишечника (GI)», «Цзя (1)»), and a paragraph or cell that names two
// signs («Цзя, Цзы»). The spaces may be plain or no-break, so the old texts are caught.
QList<std::pair<qsizetype, qsizetype>> Unbreakable(const QString& text) {
  static const QRegularExpression kPatterns[] = {
      QRegularExpression(
          QStringLiteral(R"([^ \x{00A0}-]+[ \x{00A0}]\((?:[A-Z]{1,2}(?:\.\x{2060}?\d+)?|[A-Z]{2}\d+|\d+)\))")),
      QRegularExpression(QStringLiteral(R"(^\p{Lu}\p{Ll}*,[ \x{00A0}]\p{Lu}\p{Ll}*$)")),
  };
  QList<std::pair<qsizetype, qsizetype>> spans;
  for (const QRegularExpression& pattern : kPatterns)
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
      const QRegularExpressionMatch match = it.next();
      spans.append({match.capturedStart(), match.capturedEnd()});
    }
  return spans;
}

// Where the lines of `text` start when each line is as narrow as it can be: at every
// place the line breaking of the help window allows.
QList<qsizetype> LineStarts(const QString& text) {
  QTextLayout layout(text, QFont(QStringLiteral("Arial"), 10));
  QList<qsizetype> starts;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(0);
    starts.append(line.textStart());
  }
  layout.endLayout();
  return starts;
}

// The shape of each table, rows by columns, in their order.
QList<QSize> TableShapes(const QTextDocument& document) {
  QList<QSize> shapes;
  for (const QTextFrame* frame : document.rootFrame()->childFrames())
    if (const auto* table = qobject_cast<const QTextTable*>(frame))
      shapes.append(QSize(table->columns(), table->rows()));
  return shapes;
}

// The texts translated into English, each with its original.
struct Translation {
  const char* english;
  const char* russian;
};
constexpr Translation kTranslations[] = {{"Ziwu.en.dat", "Ziwu.dat"},      {"Linggui.en.dat", "Linggui.dat"},
                                         {"Wushu.en.dat", "Wushu.dat"},    {"Bamai.en.dat", "Bamai.dat"},
                                         {"Nazi.en.dat", "Nazi.dat"},      {"Feiteng.en.dat", "Feiteng.dat"},
                                         {"Planner.en.dat", "Planner.dat"}};

qsizetype CountCyrillic(const QString& text) {
  return std::count_if(text.cbegin(), text.cend(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

}  // namespace

// The six help texts as the help window reads them, from the files the build puts into build/app.
class TestHelpTexts : public QObject {
  Q_OBJECT

 private slots:
  void readsAsFormattedRussianText_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("Ziwu method") << AppFile("Ziwu.dat");
    QTest::newRow("tortoise method") << AppFile("Linggui.dat");
    QTest::newRow("five shu points") << AppFile("Wushu.dat");
    QTest::newRow("eight vessels") << AppFile("Bamai.dat");
    QTest::newRow("Ziwu by the branches") << AppFile("Nazi.dat");
    QTest::newRow("flying eight methods") << AppFile("Feiteng.dat");
  }

  void readsAsFormattedRussianText() {
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    // The help window falls back to plain text for anything else.
    QVERIFY(file.read(5) == "{\\rtf");

    QTextDocument document;
    QCOMPARE(korvel::rtf::LoadFile(path, document).problem, korvel::FileProblem::None);
    const QString text = document.toPlainText();
    // Mostly Russian: a writer or reader that lost the Cyrillic would leave question marks.
    const qsizetype letters = std::count_if(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
    QVERIFY2(letters > 0, "no text");
    QVERIFY2(CountCyrillic(text) * 2 > letters, qPrintable(text.left(200)));
    // Written with е for ё throughout, as the descriptions are.
    QVERIFY(!text.contains(u'ё') && !text.contains(u'Ё'));
    QVERIFY2(CountHeadings(document) >= 1, "no heading");
    QVERIFY2(CountTables(document) >= 1, "no table");
  }

  void namesTheYearsAndSolarTime_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("Ziwu method") << AppFile("Ziwu.dat");
    QTest::newRow("tortoise method") << AppFile("Linggui.dat");
    QTest::newRow("Ziwu method, in English") << AppFile("Ziwu.en.dat");
    QTest::newRow("tortoise method, in English") << AppFile("Linggui.en.dat");
  }

  // A method's help tells for which years the program computes and how it counts by the
  // sun, so a reader does not take an old range for the program's.
  void namesTheYearsAndSolarTime() {
    QFETCH(QString, path);
    QTextDocument document;
    QCOMPARE(korvel::rtf::LoadFile(path, document).problem, korvel::FileProblem::None);
    const QString text = document.toPlainText();
    const QString years = QStringLiteral("%1–%2").arg(korvel::kFirstYear).arg(korvel::kLastYear);
    QVERIFY2(text.contains(years), qPrintable(years));
    QVERIFY(text.contains(QStringLiteral("--longitude")));
  }

  // The English texts are RTF as the Russian ones are, with no Cyrillic letter left, and
  // keep their original's headings and tables, each of as many rows and columns.
  void translationsKeepTheirOriginals_data() {
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("russian");
    for (const Translation& translation : kTranslations)
      QTest::newRow(translation.english) << AppFile(translation.english) << AppFile(translation.russian);
  }

  void translationsKeepTheirOriginals() {
    QFETCH(QString, english);
    QFETCH(QString, russian);
    QFile file(english);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(english));
    QVERIFY(file.read(5) == "{\\rtf");
    QTextDocument translated;
    QCOMPARE(korvel::rtf::LoadFile(english, translated).problem, korvel::FileProblem::None);
    QTextDocument original;
    QCOMPARE(korvel::rtf::LoadFile(russian, original).problem, korvel::FileProblem::None);
    const QString text = translated.toPlainText();
    QVERIFY2(text.size() > 100, "no text");
    QCOMPARE(CountCyrillic(text), 0);
    QCOMPARE(CountHeadings(translated), CountHeadings(original));
    QCOMPARE(TableShapes(translated), TableShapes(original));
  }

  void endsWithItsSources_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("heading");
    for (const char* name :
         {"Ziwu.dat", "Linggui.dat", "Wushu.dat", "Bamai.dat", "Nazi.dat", "Feiteng.dat", "Planner.dat"})
      QTest::newRow(name) << AppFile(name) << QStringLiteral("Источники");
    for (const Translation& translation : kTranslations)
      QTest::newRow(translation.english) << AppFile(translation.english) << QStringLiteral("Sources");
  }

  // Every text closes with the list of the sources it relies on: its last heading is
  // «Источники» («Sources» in English), and items follow it, each a paragraph after its
  // bullet, as helpgen writes list items.
  void endsWithItsSources() {
    QFETCH(QString, path);
    QFETCH(QString, heading);
    QTextDocument document;
    QCOMPARE(korvel::rtf::LoadFile(path, document).problem, korvel::FileProblem::None);
    const double bodySize = BodySize(document);
    QString lastHeading;
    int listedAfter = 0;
    for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
      if (it.currentFrame()) continue;
      const QTextBlock block = it.currentBlock();
      if (IsHeading(block, bodySize)) {
        lastHeading = block.text().trimmed();
        listedAfter = 0;
      } else if (block.text().startsWith(u'•')) {
        ++listedAfter;
      }
    }
    QCOMPARE(lastHeading, heading);
    QVERIFY2(listedAfter >= 1, "no source listed");
  }

  void codesAndSignsStayWhole_data() {
    readsAsFormattedRussianText_data();
    // The planner's text names no point with its code.
    for (const Translation& translation : kTranslations)
      if (qstrcmp(translation.russian, "Planner.dat") != 0)
        QTest::newRow(translation.english) << AppFile(translation.english);
  }

  // However narrow a table column or the window, no line breaks inside a channel code,
  // between it and the name before it, or between two signs named together.
  void codesAndSignsStayWhole() {
    QFETCH(QString, path);
    QTextDocument document;
    QCOMPARE(korvel::rtf::LoadFile(path, document).problem, korvel::FileProblem::None);
    qsizetype checked = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
      const QString text = block.text();
      const auto spans = Unbreakable(text);
      if (spans.isEmpty()) continue;
      const QList<qsizetype> starts = LineStarts(text);
      for (const auto& [from, to] : spans) {
        const QString unit = text.mid(from, to - from);
        for (const qsizetype start : starts)
          QVERIFY2(start <= from || start >= to,
                   qPrintable(unit + " breaks before «" + text.mid(start, to - start) + "»"));
        ++checked;
      }
    }
    QVERIFY2(checked > 0, "nothing of the kind in the text");
  }
};

// The line breaking of a laid-out text needs the fonts of a GUI application.
QTEST_MAIN(TestHelpTexts)
#include "test_help_texts.moc"
