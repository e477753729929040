#include <QtGlobal>
#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QDir>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "app/method_registry.h"
#include "files/error_report.h"
#include "files/user_error.h"
#include "formats/rtf/rich_text_file.h"
#include "reference/help_topics.h"
#include "reference/help_window.h"
#include "support/english_edition.h"
#include "support/window_test.h"

using namespace korvel;
using namespace korvel::testing;

namespace {

void Write(const char* name, const QByteArray& bytes) {
  QFile file(QString::fromLatin1(name));
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// Cyrillic in \'hh of code page 1251, as WordPad writes it: "Метод" in bold, then " Цзы".
const QByteArray kRtf =
    "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fnil\\fcharset204 Arial;}}"
    "\\pard\\f0\\fs20{\\b \\'cc\\'e5\\'f2\\'ee\\'e4} \\'d6\\'e7\\'fb\\par}";

const QTextEdit* TextView(const HelpWindow& help) { return Find<QTextEdit>(&help, "textView"); }

/// Puts a file of the pass corpus in the place of a topic's file.
void UseCorpusFile(const char* corpusFile, const char* topicFile) {
  QFile::remove(QString::fromLatin1(topicFile));
  QVERIFY(
      QFile::copy(QStringLiteral(RTF_CORPUS "/") + QString::fromLatin1(corpusFile), QString::fromLatin1(topicFile)));
}

/// Clicks the middle of the first character of `text` in the view, as the user would.
void ClickText(const HelpWindow& help, const QString& text) {
  const QTextEdit* view = TextView(help);
  QTextCursor found = view->document()->find(text);
  QVERIFY2(!found.isNull(), qPrintable(text));
  found.setPosition(found.selectionStart());
  QTextCursor after(found);
  after.setPosition(found.position() + 1);
  const QPoint point((view->cursorRect(found).center().x() + view->cursorRect(after).center().x()) / 2,
                     view->cursorRect(found).center().y());
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point);
}

/// The pictures of a document, in order.
int Pictures(const QTextDocument& document) {
  int pictures = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) pictures += it.fragment().charFormat().isImageFormat();
  return pictures;
}

/// The tables of the document, those nested in others included.
std::vector<QTextTable*> Tables(const QTextDocument& document) {
  std::vector<QTextTable*> tables;
  std::vector<QTextFrame*> frames{document.rootFrame()};
  while (!frames.empty()) {
    QTextFrame* frame = frames.back();
    frames.pop_back();
    for (QTextFrame* child : frame->childFrames()) frames.push_back(child);
    if (auto* table = qobject_cast<QTextTable*>(frame)) tables.push_back(table);
  }
  return tables;
}

/// Stands in for the system's handler of the schemes a link may name, so that no test
/// opens anything.
class LinkRecorder : public QObject {
  Q_OBJECT

 public:
  static constexpr std::array kSchemes = {"http", "https", "mailto", "file"};

  LinkRecorder() {
    for (const char* scheme : kSchemes) QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
  }
  ~LinkRecorder() override {
    for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  }

  QList<QUrl> opened;

 public slots:
  void open(const QUrl& url) { opened << url; }
};

/// What a topic's file is replaced by.
enum class Unreadable { Fifo, Folder, Oversized };

}  // namespace

Q_DECLARE_METATYPE(Unreadable)

class TestHelpWindow : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    folder_ = std::make_unique<DataFolder>();
    errors_ = std::make_unique<ErrorRecorder>();
  }
  void cleanup() {
    errors_.reset();
    folder_.reset();
  }

  void richTextKeepsItsFormatting();
  void plainTextIsShownAsIs();
  void topicReplacesTopic();
  void missingFileKeepsTheText();
  void editionChoosesTheText_data();
  void editionChoosesTheText();
  void unreadableFileKeepsTheText_data();
  void unreadableFileKeepsTheText();
  void closeAndTabOrder();
  void helpTextSavedByWriter();
  void linkClick_data();
  void refusedLinkStopsAtItsConnection();
  void linkClick();
  void tablesFitTheView_data();
  void tablesFitTheView();
  void helpPageSavedByWriter();

 private:
  std::unique_ptr<DataFolder> folder_;
  std::unique_ptr<ErrorRecorder> errors_;
};

void TestHelpWindow::richTextKeepsItsFormatting() {
  Write("Ziwu.dat", kRtf);
  HelpWindow help;
  help.show();
  help.showTopic(MethodOf("ziwu").help);
  QCOMPARE(help.windowTitle(), "Справка: Метод выливания и вливания Цзы-У по «небесным стволам»");
  QCOMPARE(TextView(help)->toPlainText(), "Метод Цзы");
  const QTextBlock block = TextView(help)->document()->firstBlock();
  QVERIFY(block.begin().fragment().charFormat().font().bold());
  QVERIFY(TextView(help)->isReadOnly());
  QCOMPARE(errors_->messages, QStringList{});
}

void TestHelpWindow::plainTextIsShownAsIs() {
  Write("Wushu.dat", QStringLiteral("Пять шу-точек\n{не RTF}").toUtf8());
  HelpWindow help;
  help.show();
  help.showTopic(kFiveShuHelp);
  QCOMPARE(help.windowTitle(), "Справка: Пять шу-точек");
  QCOMPARE(TextView(help)->toPlainText(), "Пять шу-точек\n{не RTF}");
}

void TestHelpWindow::topicReplacesTopic() {
  Write("Linggui.dat", "first");
  Write("Bamai.dat", "second");
  HelpWindow help;
  help.show();
  help.showTopic(MethodOf("tortoise").help);
  help.showTopic(kEightVesselsHelp);
  QCOMPARE(help.windowTitle(), "Справка: Восемь точек слияния с восемью сосудами");
  QCOMPARE(TextView(help)->toPlainText(), "second");
}

void TestHelpWindow::missingFileKeepsTheText() {
  Write("Linggui.dat", "kept");
  QFile::remove("Bamai.dat");
  HelpWindow help;
  help.show();
  help.showTopic(MethodOf("tortoise").help);
  ReportErrors([&] { help.showTopic(kEightVesselsHelp); });
  QCOMPARE(errors_->messages, QStringList{"Не удалось открыть файл Bamai.dat"});
  QCOMPARE(help.windowTitle(), "Справка: Восемь точек слияния с восемью сосудами");
  QCOMPARE(TextView(help)->toPlainText(), "kept");
  QVERIFY(help.isVisible());
}

// The English edition shows the English text beside the Russian one, and the Russian text
// where the English one is not installed, with the Russian edition's message when neither
// can be read; the Russian edition never looks at the English one.
void TestHelpWindow::editionChoosesTheText_data() {
  QTest::addColumn<bool>("english");
  QTest::addColumn<QStringList>("files");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<QString>("unread");  // the file the one message names; empty: none
  const QStringList both{"Wushu.dat", "Wushu.en.dat"};
  QTest::newRow("English edition, both texts") << true << both << "in Wushu.en.dat" << QString();
  QTest::newRow("English edition, no English text") << true << QStringList{"Wushu.dat"} << "in Wushu.dat" << QString();
  QTest::newRow("English edition, neither text") << true << QStringList{} << "kept"
                                                 << "Wushu.dat";
  QTest::newRow("Russian edition, both texts") << false << both << "in Wushu.dat" << QString();
  QTest::newRow("Russian edition, only the English text") << false << QStringList{"Wushu.en.dat"} << "kept"
                                                          << "Wushu.dat";
}

void TestHelpWindow::editionChoosesTheText() {
  QFETCH(bool, english);
  QFETCH(QStringList, files);
  QFETCH(QString, shown);
  QFETCH(QString, unread);
  std::optional<EnglishEdition> edition;
  if (english) edition.emplace();
  Write("Linggui.dat", "kept");
  QFile::remove("Linggui.en.dat");
  for (const char* file : {"Wushu.dat", "Wushu.en.dat"}) {
    QFile::remove(QString::fromLatin1(file));
    if (files.contains(QString::fromLatin1(file))) Write(file, QByteArray("in ") + file);
  }
  HelpWindow help;
  help.show();
  help.showTopic(MethodOf("tortoise").help);
  ReportErrors([&] { help.showTopic(kFiveShuHelp); });
  QCOMPARE(TextView(help)->toPlainText(), shown);
  // Told in the edition's words, naming the Russian file, which was the last one tried.
  QCOMPARE(errors_->messages.size(), unread.isEmpty() ? 0 : 1);
  if (!unread.isEmpty()) {
    const QString& message = errors_->messages.constFirst();
    QVERIFY2(message.contains(unread) && !message.contains(QStringLiteral(".en.dat")), qPrintable(message));
  }
}

// A FIFO would block the reading, a folder holds no text, a file that large is no help
// text: each is refused, naming the file, before the view gives up the topic it shows.
void TestHelpWindow::unreadableFileKeepsTheText_data() {
  QTest::addColumn<Unreadable>("replacement");
  QTest::addColumn<QString>("message");
#ifndef Q_OS_WIN  // Windows has no FIFOs
  QTest::newRow("a FIFO") << Unreadable::Fifo << "Не удалось открыть файл Bamai.dat";
#endif
  QTest::newRow("a folder") << Unreadable::Folder << "Не удалось открыть файл Bamai.dat";
  QTest::newRow("a file over 16 MiB") << Unreadable::Oversized << "Файл Bamai.dat слишком велик: больше 16 МБ";
}

void TestHelpWindow::unreadableFileKeepsTheText() {
  QFETCH(Unreadable, replacement);
  QFETCH(QString, message);
  Write("Linggui.dat", "kept");
  QFile::remove("Bamai.dat");
  if (replacement == Unreadable::Fifo) {
#ifndef Q_OS_WIN
    QCOMPARE(mkfifo("Bamai.dat", 0600), 0);
#endif
  } else if (replacement == Unreadable::Folder) {
    QVERIFY(QDir().mkdir("Bamai.dat"));
  } else {
    Write("Bamai.dat", "text");
    QVERIFY(QFile::resize("Bamai.dat", rtf::kMaxFileSize + 1));  // sparse: costs no disk
  }
  HelpWindow help;
  help.show();
  help.showTopic(MethodOf("tortoise").help);
  try {
    help.showTopic(kEightVesselsHelp);
    QFAIL("the file was read");
  } catch (const UserError& error) {
    QCOMPARE(error.message(), message);
  }
  QCOMPARE(TextView(help)->toPlainText(), "kept");
}

void TestHelpWindow::closeAndTabOrder() {
  HelpWindow help;
  QCOMPARE(help.windowTitle(), QString());
  help.show();
  QCOMPARE(help.nextInFocusChain(), Find(&help, "closeButton"));
  Click(&help, "closeButton");
  QVERIFY(!help.isVisible());
}

// A help text a user opened in LibreOffice Writer and saved again shows with its headings,
// its list, its note after a rule at the end, and its picture.
void TestHelpWindow::helpTextSavedByWriter() {
  UseCorpusFile("libreoffice_help_text.rtf", "Ziwu.dat");
  HelpWindow help;
  help.show();
  help.showTopic(MethodOf("ziwu").help);
  QCOMPARE(errors_->messages, QStringList{});
  const QTextDocument* document = TextView(help)->document();
  QStringList headings;
  bool listFound = false;
  bool imageFound = false;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() > 0) headings << block.text();
    listFound = listFound || block.text().startsWith(QStringLiteral(" •\tточка-колодец"));
    for (auto it = block.begin(); !it.atEnd(); ++it)
      imageFound = imageFound || it.fragment().charFormat().isImageFormat();
  }
  QCOMPARE(headings, (QStringList{"Метод Цзы-У по «небесным стволам»", "Принцип метода", "Предупреждение"}));
  QVERIFY(listFound);
  QVERIFY(imageFound);
  QVERIFY(document->toPlainText().endsWith(QStringLiteral("1 «Полночь — полдень, выливание и вливание».")));
}

// Only web pages and mail addresses are opened, by the system's handler; a link to
// anything else is refused, and the user is told.
void TestHelpWindow::linkClick_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QList<QUrl>>("opened");
  QTest::addColumn<QStringList>("messages");
  QTest::newRow("a web page") << "сайте" << QList<QUrl>{QUrl("https://example.org/ziwu?lang=ru&page=2")}
                              << QStringList{};
  QTest::newRow("a mail address") << "врачу" << QList<QUrl>{QUrl("mailto:doctor@example.org")} << QStringList{};
  QTest::newRow("a file of the computer: refused")
      << "на диске" << QList<QUrl>{}
      << QStringList{"Ссылка file:///etc/passwd не открыта: открываются только ссылки http, https и mailto"};
  QTest::newRow("text beside a link: nothing") << "Подробнее" << QList<QUrl>{} << QStringList{};
}

void TestHelpWindow::linkClick() {
  QFETCH(QString, text);
  QFETCH(QList<QUrl>, opened);
  QFETCH(QStringList, messages);
  UseCorpusFile("libreoffice_links.rtf", "Ziwu.dat");
  const LinkRecorder links;
  HelpWindow help;
  help.show();
  help.showTopic(MethodOf("ziwu").help);
  ClickText(help, text);
  QCOMPARE(links.opened, opened);
  QCOMPARE(errors_->messages, messages);
  QVERIFY(help.isVisible());
}

// The refusal is told by the link's own connection, not by the application's last
// resort around every event: the signal, emitted here outside any event, returns.
void TestHelpWindow::refusedLinkStopsAtItsConnection() {
  const LinkRecorder links;
  HelpWindow help;
  emit Find<QTextBrowser>(&help, "textView")->anchorClicked(QUrl("file:///etc/passwd"));
  QCOMPARE(links.opened, QList<QUrl>{});
  QCOMPARE(errors_->messages,
           QStringList{"Ссылка file:///etc/passwd не открыта: открываются только ссылки http, https и mailto"});
}

// A table as wide as a page, or nested in a cell narrower than itself, is shrunk into the
// view, which never scrolls sideways; a narrower one keeps its widths.
void TestHelpWindow::tablesFitTheView_data() {
  QTest::addColumn<QByteArray>("rtf");
  QTest::addColumn<int>("shrunk");
  QFile wide(QStringLiteral(RTF_CORPUS "/libreoffice_wide_table.rtf"));
  QVERIFY(wide.open(QIODevice::ReadOnly));
  QTest::newRow("LibreOffice: 16 cm") << wide.readAll() << 1;
  QTest::newRow("a nested table of 30 cm in a cell of 5 cm")
      << QByteArray(
             "{\\rtf1\\trowd\\cellx2835\\cellx5670\\pard\\intbl\\itap2 wide\\nestcell{\\*\\nesttableprops\\trowd"
             "\\cellx8000\\cellx17000\\nestrow}\\pard\\intbl a\\cell b\\cell\\row}")
      << 1;
  QTest::newRow("a table of 8 cm") << QByteArray(
                                          "{\\rtf1\\trowd\\cellx2268\\cellx4536\\pard\\intbl a\\cell b\\cell\\row}")
                                   << 0;
}

void TestHelpWindow::tablesFitTheView() {
  QFETCH(QByteArray, rtf);
  QFETCH(int, shrunk);
  Write("Bamai.dat", rtf);
  HelpWindow help;
  help.show();
  help.showTopic(kEightVesselsHelp);
  QCoreApplication::processEvents();
  const QTextEdit* view = TextView(help);
  QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
  int percentages = 0;
  for (QTextTable* table : Tables(*view->document())) {
    QCOMPARE_LE(view->document()->documentLayout()->frameBoundingRect(table).width(), view->viewport()->width());
    percentages += table->format().columnWidthConstraints().value(0).type() == QTextLength::PercentageLength;
  }
  QCOMPARE(percentages, shrunk);
}

// A help text written in LibreOffice Writer, with its heading styles, two pictures, a
// table as wide as the page and a link, shows all of it in the window as Writer does.
void TestHelpWindow::helpPageSavedByWriter() {
  UseCorpusFile("libreoffice_help_page.rtf", "Ziwu.dat");
  const LinkRecorder links;
  HelpWindow help;
  help.show();
  help.showTopic(MethodOf("ziwu").help);
  QCoreApplication::processEvents();
  const QTextEdit* view = TextView(help);
  const QTextDocument* document = view->document();
  QCOMPARE(Pictures(*document), 2);
  QStringList headings;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
    if (block.blockFormat().headingLevel() > 0) {
      headings << block.text();
      QCOMPARE(block.blockFormat().leftMargin() + block.blockFormat().textIndent(), 0.0);
    }
  QCOMPARE(headings, (QStringList{"Метод Цзы-У", "Стволы и каналы"}));
  QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
  ClickText(help, "сайте");
  QCOMPARE(links.opened, QList<QUrl>{QUrl("https://example.org/ziwu")});
  QCOMPARE(errors_->messages, QStringList{});
}

KORVEL_WINDOW_TEST_MAIN(TestHelpWindow)
#include "test_help_window.moc"
