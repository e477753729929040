// What the English edition tells and writes: the main window and the about box, every
// text of them, and where no window shows it, a failure's message with its file and
// reason, the about box's line on remarks, and the language and the page footer of the
// saved documents, each in English with its arguments in place.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "app/readme_location.h"
#include "files/error_report.h"
#include "files/saved_file.h"
#include "files/user_error.h"
#include "formats/rtf/rtf_writer.h"
#include "output/html_document.h"
#include "support/english_edition.h"
#include "support/window_tour.h"

using namespace korvel;
using korvel::testing::EnglishEdition;
using korvel::testing::WindowTour;

namespace {

// The message a failing operation gives the user.
QString Told(const std::function<void()>& operation) {
  QString told;
  SetErrorSink([&told](const QString& message) { told = message; });
  ReportErrors(operation);
  SetErrorSink(nullptr);
  return told;
}

bool HasCyrillic(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

// Every text a person sees or hears of the window: its title, its labels and buttons,
// their tooltips and what a screen reader says of them.
QStringList TextsOf(QWidget* window) {
  QStringList texts{window->windowTitle()};
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
    texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription();
  }
  texts.removeAll(QString());
  return texts;
}

}  // namespace

using Text = std::function<QString(const QString& folder)>;
Q_DECLARE_METATYPE(Text)

class TestEnglishMessages : public QObject {
  Q_OBJECT

 private slots:
  void windowsInEnglish_data();
  void windowsInEnglish();
  void inEnglish_data();
  void inEnglish();
};

void TestEnglishMessages::windowsInEnglish_data() {
  QTest::addColumn<QStringList>("way");
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("title");
  QTest::newRow("main window") << QStringList{} << "main"
                               << "Lomeran";
  QTest::newRow("about box") << QStringList{"main/aboutButton"} << "about"
                             << "About Lomeran";
}

// No word of Russian left, and the program named as in English.
void TestEnglishMessages::windowsInEnglish() {
  QFETCH(QStringList, way);
  QFETCH(QString, window);
  QFETCH(QString, title);
  const EnglishEdition english;
  WindowTour tour(Moment{2004, 2, 29, 23, 15, 0});
  tour.follow(way);
  QCOMPARE(tour.window(window)->windowTitle(), title);
  const QStringList texts = TextsOf(tour.window(window));
  QVERIFY(texts.size() > 5);
  for (const QString& text : texts) QVERIFY2(!HasCyrillic(text), qPrintable(text));
}

void TestEnglishMessages::inEnglish_data() {
  QTest::addColumn<Text>("text");
  QTest::addColumn<QString>("expected");

  QTest::newRow("a file written into a missing folder")
      << Text([](const QString& folder) {
           return Told([&] { SaveFile(QDir(folder).filePath(QStringLiteral("none/plan.csv")), "x"); });
         })
      << QStringLiteral("Could not write the file %1: there is no such folder")
             .arg(QDir::toNativeSeparators(QStringLiteral("FOLDER/none/plan.csv")));
  QTest::newRow("a fault of the program, its message made when it is told")
      << Text([](const QString&) { return Told([] { throw std::logic_error("broken"); }); })
      << QStringLiteral("Internal error of the program: the action was not carried out");
  QTest::newRow("one missing picture") << Text([](const QString&) {
    return Told([] { throw MissingPictureError(QStringLiteral("GAN_01"), QStringLiteral("Kwzg.dll")); });
  }) << QStringLiteral("Picture GAN_01 not found in Kwzg.dll");
  QTest::newRow("several missing pictures") << Text([](const QString&) {
    return Told([] {
      throw MissingPictureError(QStringList{QStringLiteral("GAN_01"), QStringLiteral("GAN_02")},
                                QStringLiteral("Kwzg.dll"));
    });
  }) << QStringLiteral("Pictures GAN_01, GAN_02 not found in Kwzg.dll");
  QTest::newRow("the remarks line, its README a link within the sentence") << Text([](const QString& folder) {
    QFile readme(QDir(folder).filePath(QStringLiteral("README.md")));
    if (!readme.open(QIODevice::WriteOnly)) return QString();
    const QString url = QUrl::fromLocalFile(readme.fileName()).toString(QUrl::FullyEncoded);
    return RemarksLink(folder).replace(url, QStringLiteral("URL"));
  }) << QStringLiteral("remarks — see the file <a href=\"URL\">README</a>");
  QTest::newRow("an HTML document's language") << Text([](const QString&) {
    QTextDocument document(QStringLiteral("x"));
    const QString html = QString::fromUtf8(HtmlOf(document));
    const qsizetype tag = html.indexOf(QStringLiteral("<html"));
    return html.mid(tag, html.indexOf(u'>', tag) + 1 - tag);
  }) << QStringLiteral("<html lang=\"en\">");
  QTest::newRow("an RTF document's footer, its numbers fields")
      << Text([](const QString&) {
           QTextDocument document(QStringLiteral("x"));
           const QByteArray rtf = rtf::WriteRtf(document, QStringLiteral("1 January 2001"));
           const qsizetype footer = rtf.indexOf("1 January 2001");
           return QString::fromLatin1(rtf.mid(footer, rtf.indexOf("\\par}", footer) - footer));
         })
      << QStringLiteral(
             "1 January 2001\\tab Page {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}} of "
             "{\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 1}}}");
}

void TestEnglishMessages::inEnglish() {
  QFETCH(Text, text);
  QFETCH(QString, expected);
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const EnglishEdition english;
  QVERIFY(english.files() > 0);
  QString told = text(folder.path());
  told.replace(QDir::toNativeSeparators(folder.path()), QStringLiteral("FOLDER"));
  told.replace(folder.path(), QStringLiteral("FOLDER"));
  QCOMPARE(told, expected);
}

QTEST_MAIN(TestEnglishMessages)
#include "test_english_messages.moc"
