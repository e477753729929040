// The program as the desktop, its screen readers and its user's keyboard meet it: its
// name, its icon on every window, Qt's own dialogs and menus in Russian whatever the
// system's language (the test runs once more under en_US), and the print preview, whose
// printing the keyboard finishes and whose file keeps the document's whole name.
#include <QAccessible>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <memory>

#include "app/main_window.h"
#include "planner/planner_window.h"
#include "support/window_test.h"
#include "ziwu/report_window.h"
#include "ziwu/ziwu_window.h"

using namespace korvel;
using namespace korvel::testing;

namespace {

// 1 March 2004, 10:00: the planner and the report start on that day.
const Moment kMorning{2004, 3, 1, 10, 0, 0};

// Qt's English, which its Russian translation has none of: "&Save", "Look in:".
bool HasLatin(const QString& text) { return text.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))); }

// A menu's entry without its shortcut ("Копировать\tCtrl+C") and mnemonic.
QString Entry(const QString& text) { return text.section(u'\t', 0, 0).remove(u'&'); }

QStringList ButtonTexts(const QWidget* dialog) {
  QStringList texts;
  for (const QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>())
    for (const QAbstractButton* button : box->buttons()) texts << Entry(button->text());
  return texts;
}

// Calls `open`, which opens a modal dialog, hands that dialog to `inspect` once it shows,
// and closes it after, so that a failed look never leaves the test waiting.
void WithDialog(const std::function<void()>& open, const std::function<void(QDialog&)>& inspect) {
  bool opened = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    opened = true;
    // Active, as a shown dialog is on a desktop, so that its shortcuts work.
    dialog->activateWindow();
    QCoreApplication::processEvents();
    inspect(*dialog);
    if (dialog->isVisible()) dialog->reject();
  });
  open();
  QVERIFY2(opened, "no dialog opened");
}

PlannerWindow* PlannerOfZusanli(WindowSession& session) {
  Click(session.set().main, "plannerButton");
  auto* edit = Find<QLineEdit>(session.set().planner, "pointEdit");
  edit->setFocus();
  QTest::keyClicks(edit, QStringLiteral("zusanli"));
  return session.set().planner;
}

ReportWindow* ReportOfTheMorning(WindowSession& session) {
  Click(session.set().main, "ziwuButton");
  Click(session.set().method("ziwu"), "reportButton");
  return static_cast<ReportWindow*>(session.set().report);
}

QToolBar* PreviewToolBar(const QDialog& preview) {
  auto* toolBar = preview.findChild<QToolBar*>();
  if (toolBar == nullptr) qFatal("the preview has no tool bar");
  return toolBar;
}

}  // namespace

class TestDesktop : public QObject {
  Q_OBJECT

 private slots:
  void nameToTheDesktop();
  void iconOnEveryWindow();
  void qtDialogsInRussian();
  void textMenuInRussian();
  void previewByKeyboard_data();
  void previewByKeyboard();
};

// What AT-SPI and the Windows accessibility bridge read as the application's name.
void TestDesktop::nameToTheDesktop() {
  QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Ломеран"));
  QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
  QVERIFY(application != nullptr);
  QCOMPARE(application->text(QAccessible::Name), QStringLiteral("Ломеран"));
}

// Each window carries the program's icon, from the smallest title bar's to the largest
// switcher's size; without one the system draws its own or Qt's.
void TestDesktop::iconOnEveryWindow() {
  WindowSession session(kMorning);
  const QWidgetList windows = QApplication::topLevelWidgets();
  QVERIFY(windows.contains(session.set().main) && windows.contains(session.set().planner));
  for (const QWidget* window : windows) {
    const QList<QSize> sizes = window->windowIcon().availableSizes();
    QVERIFY2(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(256, 256)), qUtf8Printable(window->windowTitle()));
  }
}

// The planner's «Сохранить…» and «Печать…», and the preview's own print, open Qt's
// dialogs, every button of which speaks Russian.
void TestDesktop::qtDialogsInRussian() {
  WindowSession session(kMorning);
  PlannerWindow* planner = PlannerOfZusanli(session);

  QStringList saveButtons;
  QStringList saveLabels;
  WithDialog([&] { Click(planner, "saveButton"); },
             [&](QDialog& dialog) {
               saveButtons = ButtonTexts(&dialog);
               for (const QLabel* label : dialog.findChildren<QLabel*>())
                 if (!label->text().isEmpty() && !label->text().contains(u'/')) saveLabels << Entry(label->text());
             });
  QVERIFY(saveButtons.contains(QStringLiteral("Сохранить")));
  QVERIFY(saveButtons.contains(QStringLiteral("Отмена")));
  for (const QString& text : saveButtons + saveLabels) QVERIFY2(!HasLatin(text), qUtf8Printable(text));

  QStringList previewActions;
  QStringList printButtons;
  WithDialog([&] { Click(planner, "printButton"); },
             [&](QDialog& preview) {
               for (const QAction* action : PreviewToolBar(preview)->actions())
                 if (!action->isSeparator()) previewActions << Entry(action->text());
               WithDialog([&] { QTest::keyClick(&preview, Qt::Key_P, Qt::ControlModifier); },
                          [&](QDialog& print) { printButtons = ButtonTexts(&print); });
             });
  QVERIFY(previewActions.contains(QStringLiteral("Печать")));
  QVERIFY(printButtons.contains(QStringLiteral("Отмена")));
  for (const QString& text : previewActions + printButtons) QVERIFY2(!HasLatin(text), qUtf8Printable(text));
  QVERIFY(session.errors.messages.isEmpty());
}

// The menu a right click opens in a text field: «Отменить действие», «Копировать», …
void TestDesktop::textMenuInRussian() {
  WindowSession session(kMorning);
  PlannerWindow* planner = PlannerOfZusanli(session);
  const std::unique_ptr<QMenu> menu(Find<QLineEdit>(planner, "pointEdit")->createStandardContextMenu());
  const QList<QAction*> entries = menu->actions();
  QVERIFY(entries.size() > 5);
  for (const QAction* entry : entries) QVERIFY2(!HasLatin(Entry(entry->text())), qUtf8Printable(entry->text()));
}

void TestDesktop::previewByKeyboard_data() {
  QTest::addColumn<bool>("planner");
  QTest::addColumn<QString>("fileName");
  // Qt would cut it at the point's code: «…Цзу-сань-ли (E.pdf».
  QTest::newRow("the planner") << true << "Когда открыта точка Цзу-сань-ли (E.36).pdf";
  // Qt would offer «print.pdf» for a document without a title.
  QTest::newRow("the report") << false << "Открытые точки на 10 дней с 01.03.2004.pdf";
}

// Print and page set-up come first, visible on a screen 1024 pixels wide, and take Tab;
// Ctrl+P opens the print dialog (or without a printer, on Windows, the PDF file's),
// which offers the document's whole name, and when cancelled writes nothing; Esc closes
// the preview.
void TestDesktop::previewByKeyboard() {
  QFETCH(bool, planner);
  QFETCH(QString, fileName);
  WindowSession session(kMorning);
  QWidget* window = planner ? static_cast<QWidget*>(PlannerOfZusanli(session)) : ReportOfTheMorning(session);
  // Cancelling the dialog of the file writes none.
  const QString offeredFile = QDir::home().filePath(fileName);
  const bool fileWasThere = QFileInfo::exists(offeredFile);

  bool printVisible = false;
  bool printTakesTab = false;
  QStringList offeredNames;
  bool closedByEsc = false;
  WithDialog([&] { Click(window, "printButton"); },
             [&](QDialog& preview) {
               preview.resize(1024, 600);
               QToolBar* toolBar = PreviewToolBar(preview);
               const QAction* print = toolBar->actions().constFirst();
               QCOMPARE(print->text(), QCoreApplication::translate("QPrintPreviewDialog", "Print"));
               QCOMPARE(print->shortcut(), QKeySequence(QKeySequence::Print));
               const QWidget* button = toolBar->widgetForAction(const_cast<QAction*>(print));
               printVisible = button != nullptr && button->isVisible();
               printTakesTab = button != nullptr && (button->focusPolicy() & Qt::TabFocus);
               WithDialog([&] { QTest::keyClick(&preview, Qt::Key_P, Qt::ControlModifier); },
                          [&](QDialog& printDialog) {
                            for (const QLineEdit* field : printDialog.findChildren<QLineEdit*>())
                              offeredNames << field->text();
                          });
               QTest::keyClick(&preview, Qt::Key_Escape);
               closedByEsc = !preview.isVisible();
             });
  QVERIFY(printVisible);
  QVERIFY(printTakesTab);
  QVERIFY2(std::any_of(offeredNames.begin(), offeredNames.end(),
                       [&](const QString& name) { return name.endsWith(u'/' + fileName) || name == fileName; }),
           qUtf8Printable(offeredNames.join(u'|')));
  QVERIFY(closedByEsc);
  QVERIFY(fileWasThere || !QFileInfo::exists(offeredFile));
  QVERIFY(session.errors.messages.isEmpty());
}

KORVEL_WINDOW_TEST_MAIN(TestDesktop)
#include "test_desktop.moc"
