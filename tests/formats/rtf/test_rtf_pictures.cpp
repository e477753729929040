// Pictures: shapes' pictures and their placement, placeholders for pictures Qt cannot
// read, and the bound on their pixels.
#include <QTextImageFormat>
#include <QUrl>

#include "rtf_probes.h"

class TestRtfPictures : public QObject {
  Q_OBJECT

 private slots:
  void shapes_data();
  void shapes();
  void picturePlaceholder_data();
  void picturePlaceholder();
  void pictureBudget_data();
  void pictureBudget();
};

// A shape shows its picture once, at its box's size, in the line or as a paragraph of its
// own placed as the box lies; its \shprslt only when it shows none.
void TestRtfPictures::shapes_data() {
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
  QTest::newRow("a shape with neither picture nor text: its \\shprslt")
      << Rtf("{\\shp{\\*\\shpinst{\\sp{\\sn shapeType}{\\sv 1}}}{\\shprslt text of the shape}}") << "text of the shape"
      << QList<Check>{{"", "images", ""}};
  // Word writes a text box's text twice: in \\shptxt, and in its \\shprslt for readers
  // without shapes, as Word 95's drawing object.
  const QByteArray wordBox =
      "{\\shp{\\*\\shpinst\\shpleft0\\shptop0\\shpright2880\\shpbottom720{\\sp{\\sn shapeType}{\\sv 202}}"
      "{\\shptxt\\pard in the box\\par}}{\\shprslt{\\*\\do\\dobxcolumn\\dptxbx{\\dptxbxtext\\pard in the box\\par}}}}";
  QTest::newRow("a text box: its \\shptxt once, in a frame of its width")
      << Rtf(wordBox) << "\nin the box\n"
      << QList<Check>{{"in the box", "tableDepth", 1}, {"in the box", "tableWidth", 192.0}};
  QTest::newRow("amid a paragraph: after the text so far, which goes on after it")
      << Rtf("\\pard\\qc before " + wordBox + " after\\par") << "before \nin the box\n after"
      << QList<Check>{{"before", "alignment", int(Qt::AlignHCenter)},
                      {"in the box", "alignment", int(Qt::AlignLeft)},
                      {"after", "alignment", int(Qt::AlignHCenter)},
                      {"after", "tableDepth", 0}};
  QTest::newRow("Word 95's drawing object")
      << Rtf("a{\\*\\do\\dobxcolumn\\dptxbx{\\dptxbxtext\\pard old box\\par}}z") << "a\nold box\nz"
      << QList<Check>{{"old box", "tableDepth", 1}, {"z", "tableDepth", 0}};
  QTest::newRow("in a table cell: a table in the cell")
      << Rtf("\\trowd\\cellx3000\\pard\\intbl a{\\shp{\\*\\shpinst{\\shptxt in}}}\\cell\\row\\pard after")
      << "\na\nin\n\nafter"
      << QList<Check>{{"a", "tableDepth", 1}, {"in", "tableDepth", 2}, {"after", "tableDepth", 0}};
  QTest::newRow("a box in a box") << Rtf("{\\shp{\\*\\shpinst{\\shptxt a{\\shp{\\*\\shpinst{\\shptxt b}}}c}}}")
                                  << "\na\nb\nc\n"
                                  << QList<Check>{{"b", "tableDepth", 2}, {"c", "tableDepth", 1}};
  QTest::newRow("a box cut off") << Rtf("a{\\shp{\\*\\shpinst{\\shptxt b") << "a\nb\n"
                                 << QList<Check>{{"b", "tableDepth", 1}};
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

void TestRtfPictures::shapes() {
  QFETCH(QByteArray, rtf);
  QFETCH(QString, text);
  QFETCH(QList<Check>, checks);
  QTextDocument document;
  rtf::LoadBytes(rtf, document);
  QCOMPARE(document.toPlainText(), text);
  VerifyChecks(document, checks);
}

// A picture Qt cannot read takes the place and size it would have, framed, with a word.
void TestRtfPictures::picturePlaceholder_data() {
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

void TestRtfPictures::picturePlaceholder() {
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

// A picture shows at the size the file gives it, and is kept at most kMaxKeptPictureSide
// on a side; the pixels of all pictures together are bounded before they are decoded.
void TestRtfPictures::pictureBudget_data() {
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

void TestRtfPictures::pictureBudget() {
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

QTEST_GUILESS_MAIN(TestRtfPictures)
#include "test_rtf_pictures.moc"
