#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>

#include "reference/Unit_HelpText.h"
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

}  // namespace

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
  void closeAndTabOrder();

 private:
  std::unique_ptr<DataFolder> folder_;
  std::unique_ptr<ErrorRecorder> errors_;
};

void TestHelpWindow::richTextKeepsItsFormatting() {
  Write("Ziwu.dat", kRtf);
  THelpText help;
  help.show();
  help.ZiWuHelp();
  QCOMPARE(help.windowTitle(), "Метод выливания и вливания Цзы-У по «небесным стволам»");
  QCOMPARE(help.RichEdit1->toPlainText(), "Метод Цзы");
  const QTextBlock block = help.RichEdit1->document()->firstBlock();
  QVERIFY(block.begin().fragment().charFormat().font().bold());
  QVERIFY(help.RichEdit1->isReadOnly());
  QCOMPARE(errors_->messages, QStringList{});
}

void TestHelpWindow::plainTextIsShownAsIs() {
  Write("Wushu.dat", QStringLiteral("Пять шу-точек\n{не RTF}").toUtf8());
  THelpText help;
  help.show();
  help.WuShuHelp();
  QCOMPARE(help.windowTitle(), "Пять шу-точек");
  QCOMPARE(help.RichEdit1->toPlainText(), "Пять шу-точек\n{не RTF}");
}

void TestHelpWindow::topicReplacesTopic() {
  Write("Linggui.dat", "first");
  Write("Bamai.dat", "second");
  THelpText help;
  help.show();
  help.LingGuiHelp();
  help.BaMaiHelp();
  QCOMPARE(help.windowTitle(), "Восемь точек слияния с восемью сосудами");
  QCOMPARE(help.RichEdit1->toPlainText(), "second");
}

void TestHelpWindow::missingFileKeepsTheText() {
  Write("Linggui.dat", "kept");
  QFile::remove("Bamai.dat");
  THelpText help;
  help.show();
  help.LingGuiHelp();
  ReportErrors([&] { help.BaMaiHelp(); });
  QCOMPARE(errors_->messages, QStringList{"Не удалось открыть файл Bamai.dat"});
  QCOMPARE(help.windowTitle(), "Восемь точек слияния с восемью сосудами");
  QCOMPARE(help.RichEdit1->toPlainText(), "kept");
  QVERIFY(help.isVisible());
}

void TestHelpWindow::closeAndTabOrder() {
  THelpText help;
  QCOMPARE(help.windowTitle(), QString());
  help.show();
  QCOMPARE(help.nextInFocusChain(), static_cast<QWidget*>(help.Button1));
  Click(help.Button1);
  QVERIFY(!help.isVisible());
}

KORVEL_WINDOW_TEST_MAIN(TestHelpWindow)
#include "test_help_window.moc"
