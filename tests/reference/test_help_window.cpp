#include <QtGlobal>
#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

#include <QDir>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>

#include "files/error_report.h"
#include "files/user_error.h"
#include "formats/rtf/rich_text_file.h"
#include "reference/help_topics.h"
#include "reference/help_window.h"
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
  void unreadableFileKeepsTheText_data();
  void unreadableFileKeepsTheText();
  void closeAndTabOrder();
  void helpTextSavedByWriter();

 private:
  std::unique_ptr<DataFolder> folder_;
  std::unique_ptr<ErrorRecorder> errors_;
};

void TestHelpWindow::richTextKeepsItsFormatting() {
  Write("Ziwu.dat", kRtf);
  HelpWindow help;
  help.show();
  help.showTopic(kZiwuHelp);
  QCOMPARE(help.windowTitle(), "Метод выливания и вливания Цзы-У по «небесным стволам»");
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
  QCOMPARE(help.windowTitle(), "Пять шу-точек");
  QCOMPARE(TextView(help)->toPlainText(), "Пять шу-точек\n{не RTF}");
}

void TestHelpWindow::topicReplacesTopic() {
  Write("Linggui.dat", "first");
  Write("Bamai.dat", "second");
  HelpWindow help;
  help.show();
  help.showTopic(kTortoiseHelp);
  help.showTopic(kEightVesselsHelp);
  QCOMPARE(help.windowTitle(), "Восемь точек слияния с восемью сосудами");
  QCOMPARE(TextView(help)->toPlainText(), "second");
}

void TestHelpWindow::missingFileKeepsTheText() {
  Write("Linggui.dat", "kept");
  QFile::remove("Bamai.dat");
  HelpWindow help;
  help.show();
  help.showTopic(kTortoiseHelp);
  ReportErrors([&] { help.showTopic(kEightVesselsHelp); });
  QCOMPARE(errors_->messages, QStringList{"Не удалось открыть файл Bamai.dat"});
  QCOMPARE(help.windowTitle(), "Восемь точек слияния с восемью сосудами");
  QCOMPARE(TextView(help)->toPlainText(), "kept");
  QVERIFY(help.isVisible());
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
  help.showTopic(kTortoiseHelp);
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
  QFile::remove("Ziwu.dat");
  QVERIFY(QFile::copy(QStringLiteral(RTF_CORPUS "/libreoffice_help_text.rtf"), "Ziwu.dat"));
  HelpWindow help;
  help.show();
  help.showTopic(kZiwuHelp);
  QCOMPARE(errors_->messages, QStringList{});
  const QTextDocument* document = TextView(help)->document();
  QStringList headings;
  bool listFound = false;
  bool imageFound = false;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() > 0) headings << block.text();
    listFound = listFound || block.text().startsWith(QStringLiteral(" •\tточка-колодец"));
    for (auto it = block.begin(); !it.atEnd(); ++it) imageFound = imageFound || it.fragment().charFormat().isImageFormat();
  }
  QCOMPARE(headings, (QStringList{"Метод Цзы-У по «небесным стволам»", "Принцип метода", "Предупреждение"}));
  QVERIFY(listFound);
  QVERIFY(imageFound);
  QVERIFY(document->toPlainText().endsWith(QStringLiteral("1 «Полночь — полдень, выливание и вливание».")));
}

KORVEL_WINDOW_TEST_MAIN(TestHelpWindow)
#include "test_help_window.moc"
