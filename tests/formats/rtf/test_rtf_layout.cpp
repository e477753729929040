// The document as the view lays it out: where lines stand, what is drawn around them.
#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QScrollBar>
#include <QTextEdit>
#include <QTextLayout>
#include <QUrl>

#include "files/user_error.h"
#include "rtf_probes.h"
#include "widgets/document_view.h"

namespace {

/// About the help window's text view.
constexpr int kViewWidth = 600;

/// The document read from a fixture of the corpus, laid out at the view's width.
std::unique_ptr<QTextDocument> LaidOut(const QString& file) {
  auto document = std::make_unique<QTextDocument>();
  rtf::LoadBytes(ReadCorpus("pass/" + file), *document);
  document->setTextWidth(kViewWidth);
  (void)document->size();
  return document;
}

/// The first line of the block holding `text`, in the block's own coordinates.
QTextLine FirstLine(const QTextDocument& document, const QString& text) {
  const QTextBlock block = document.find(text).block();
  return block.isValid() && block.layout() != nullptr ? block.layout()->lineAt(0) : QTextLine();
}

}  // namespace

class TestRtfLayout : public QObject {
  Q_OBJECT

 private slots:
  void rightToLeft_data();
  void rightToLeft();
  void linkWithinScrollsToBookmark();
  void tabStopBeyondTheView();
  void paragraphBordersDrawn();
};

// An Arabic paragraph runs from the right; \qr puts its line at the right edge, \ql at
// the left, as in Writer.
void TestRtfLayout::rightToLeft_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("atRight");
  QTest::addColumn<int>("direction");
  QTest::newRow("\\rtlpar\\qr") << "الوخز" << true << int(Qt::RightToLeft);
  QTest::newRow("\\rtlpar\\ql") << "نص" << false << int(Qt::RightToLeft);
  QTest::newRow("\\ltrpar\\ql") << "Снова" << false << int(Qt::LeftToRight);
}

void TestRtfLayout::rightToLeft() {
  QFETCH(QString, text);
  QFETCH(bool, atRight);
  QFETCH(int, direction);
  const auto document = LaidOut("handmade_writer_right_to_left.rtf");
  const QTextLine line = FirstLine(*document, text);
  QVERIFY(line.isValid());
  const QRectF drawn = line.naturalTextRect();
  if (atRight)
    QVERIFY2(qAbs(drawn.right() - line.width()) < 1, qPrintable(QString::number(drawn.right())));
  else
    QVERIFY2(drawn.left() < 1, qPrintable(QString::number(drawn.left())));
  QCOMPARE(int(document->find(text).block().textDirection()), direction);
}

// A link to a bookmark scrolls the view to the bookmark's line; one out of the document
// is not the view's to follow, and one to a bookmark the text lacks is told.
void TestRtfLayout::linkWithinScrollsToBookmark() {
  QTextEdit view;
  view.resize(kViewWidth, 340);
  view.show();
  auto document = std::make_unique<QTextDocument>();
  rtf::LoadBytes(Rtf("{\\field{\\*\\fldinst HYPERLINK \\\\l \"end\"}{\\fldrslt to the end}}\\par " +
                     QByteArray("A paragraph.\\par ").repeated(80) + "{\\*\\bkmkstart end}The end{\\*\\bkmkend end}"),
                 *document);
  ShowDocument(view, std::move(document));
  QCOMPARE(view.verticalScrollBar()->value(), 0);

  QVERIFY(FollowLinkWithin(view, QUrl("#end")));
  const QTextBlock end = view.document()->lastBlock();
  QCOMPARE(end.text(), QString("The end"));
  const QRectF endRect = view.document()->documentLayout()->blockBoundingRect(end);
  const int scrolled = view.verticalScrollBar()->value();
  QVERIFY2(scrolled > 0 && endRect.top() >= scrolled && endRect.bottom() <= scrolled + view.viewport()->height(),
           qPrintable(QStringLiteral("%1 in %2").arg(endRect.top()).arg(scrolled)));

  QVERIFY(!FollowLinkWithin(view, QUrl("https://example.org/#end")));
  QVERIFY(!FollowLinkWithin(view, QUrl("other.dat#end")));
  QVERIFY_THROWS_EXCEPTION(UserError, FollowLinkWithin(view, QUrl("#missing")));
}

// A table of contents written for a page of 17 cm keeps its page numbers on the line of
// their entry, with their leaders, in a narrower view.
void TestRtfLayout::tabStopBeyondTheView() {
  QTextEdit view;
  view.resize(400, 340);
  view.show();
  auto document = std::make_unique<QTextDocument>();
  rtf::LoadBytes(ReadCorpus("pass/handmade_writer_table_of_contents.rtf"), *document);
  const QTextBlock written = document->find("Открытые точки\t").block();
  QVERIFY(written.blockFormat().tabPositions().value(0).position > view.viewport()->width());
  ShowDocument(view, std::move(document));
  (void)view.document()->size();
  const QTextBlock entry = view.document()->find("Открытые точки\t").block();
  QCOMPARE(entry.layout()->lineCount(), 1);
  const QTextOption::Tab stop = entry.blockFormat().tabPositions().value(0);
  QCOMPARE(stop.type, QTextOption::RightTab);
  QVERIFY(stop.position <= view.viewport()->width() - 2 * view.document()->documentMargin());
  QCOMPARE(TabLeaders(entry), QString("dots"));
}

// A paragraph's double red top border is drawn above its text in red, its shading under it.
void TestRtfLayout::paragraphBordersDrawn() {
  const auto document = LaidOut("handmade_writer_paragraph_borders.rtf");
  QImage page(document->size().toSize(), QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  document->drawContents(&painter);
  painter.end();
  // Lines are drawn smoothed: a colour within a few steps of the one asked for counts.
  const auto rowHas = [&](int y, QColor colour) {
    for (int x = 0; x < page.width(); ++x) {
      const QColor drawn = page.pixelColor(x, y);
      if (qAbs(drawn.red() - colour.red()) + qAbs(drawn.green() - colour.green()) + qAbs(drawn.blue() - colour.blue()) <
          96)
        return true;
    }
    return false;
  };
  const QTextCursor red = document->find("Двойная");
  const QRectF box = document->documentLayout()->frameBoundingRect(red.currentTable());
  bool redAbove = false;
  // Qt draws a table's top border over the margin above the frame's rectangle.
  for (int y = qFloor(box.top()) - 10; y < qCeil(box.center().y()); ++y) redAbove = redAbove || rowHas(y, Qt::red);
  QVERIFY(redAbove);
  QVERIFY(!rowHas(qRound(box.bottom()) - 2, Qt::red));
  const QRectF yellow = document->documentLayout()->blockBoundingRect(document->find("Жёлтый").block());
  QVERIFY(rowHas(qRound(yellow.center().y()), QColor(0xff, 0xff, 0x00)));
}

QTEST_MAIN(TestRtfLayout)
#include "test_rtf_layout.moc"
