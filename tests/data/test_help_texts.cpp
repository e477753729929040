#include <QFile>
#include <QHash>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>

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

qsizetype CountCyrillic(const QString& text) {
  return std::count_if(text.cbegin(), text.cend(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

}  // namespace

// The four help texts as the help window reads them, from the files the build puts into build/app.
class TestHelpTexts : public QObject {
  Q_OBJECT

 private slots:
  void readsAsFormattedRussianText_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("Ziwu method") << AppFile("Ziwu.dat");
    QTest::newRow("tortoise method") << AppFile("Linggui.dat");
    QTest::newRow("five shu points") << AppFile("Wushu.dat");
    QTest::newRow("eight vessels") << AppFile("Bamai.dat");
  }

  void readsAsFormattedRussianText() {
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    // The help window falls back to plain text for anything else.
    QVERIFY(file.read(5) == "{\\rtf");

    QTextDocument document;
    QCOMPARE(korvel::rtf::LoadFile(path, document), korvel::rtf::LoadFailure::None);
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
};

QTEST_GUILESS_MAIN(TestHelpTexts)
#include "test_help_texts.moc"
