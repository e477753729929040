// Every text a window shows, in each edition: the English edition shows no Cyrillic (the
// titles of Russian sources in a help text's list of sources aside), the Russian edition no
// English word left untranslated.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include "support/english_edition.h"
#include "support/window_tour.h"
#include "support/window_ways.h"

using namespace korvel;
using namespace korvel::testing;

namespace {

QString Plain(const QString& text) {
  return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// A help text's list of sources may name Russian books by their Russian titles.
QString WithoutSources(const QString& text) {
  const qsizetype sources =
      text.indexOf(QRegularExpression(QStringLiteral("^Sources$"), QRegularExpression::MultilineOption));
  return sources < 0 ? text : text.left(sources);
}

void AddModelTexts(const QAbstractItemModel* model, QStringList& texts) {
  if (model == nullptr) return;
  for (int column = 0; column < model->columnCount(); ++column)
    texts << model->headerData(column, Qt::Horizontal).toString();
  for (int row = 0; row < model->rowCount(); ++row)
    for (int column = 0; column < model->columnCount(); ++column)
      texts << model->index(row, column).data().toString()
            << model->index(row, column).data(Qt::ToolTipRole).toString();
}

// What a user reads, or a screen reader says, in a window and everything visible in it. The
// help texts and descriptions are written documents, which in Russian too name options,
// keys and English sources: only the English edition's are looked at.
QStringList ShownTexts(QWidget* window, Edition edition) {
  QStringList texts{window->windowTitle(), window->accessibleName(), window->accessibleDescription()};
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(window)) continue;
    texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) texts << Plain(label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) texts << button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) texts << group->title();
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) texts << edit->placeholderText();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget)) texts << spin->text();
    if (const auto* tabs = qobject_cast<const QTabWidget*>(widget))
      for (int tab = 0; tab < tabs->count(); ++tab) texts << tabs->tabText(tab);
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
      for (int item = 0; item < combo->count(); ++item) texts << combo->itemText(item);
    if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) AddModelTexts(view->model(), texts);
    if (const auto* edit = qobject_cast<const QTextEdit*>(widget); edit != nullptr && edition == Edition::English)
      texts << WithoutSources(edit->toPlainText());
  }
  texts.removeAll(QString());
  return texts;
}

// The first piece of a text in the other edition's language, or nothing.
QString Untranslated(const QString& text, Edition edition) {
  static const QRegularExpression kCyrillic(QStringLiteral("\\p{Cyrillic}"));
  // A word of lower-case Latin letters; codes such as PDF, MC.3 or ST36 are not words.
  static const QRegularExpression kEnglishWord(QStringLiteral("\\b[A-Za-z]?[a-z]{2,}\\b"));
  // The Latin words the Russian edition shows on purpose: the language to choose, and the
  // name of the places' source.
  static const QStringList kKeptWords{QStringLiteral("English"), QStringLiteral("GeoNames")};
  // A web address is neither language.
  static const QRegularExpression kAddress(QStringLiteral("\\b[a-z0-9-]+(\\.[a-z0-9-]+)*\\.(org|com|net|ru)\\b"));
  if (edition == Edition::English) return kCyrillic.match(text).captured();
  for (const QRegularExpressionMatch& word : kEnglishWord.globalMatch(QString(text).remove(kAddress)))
    if (!kKeptWords.contains(word.captured())) return word.captured();
  return {};
}

}  // namespace

class TestEditionTexts : public QObject {
  Q_OBJECT

 private slots:
  void everyTextInItsEdition_data();
  void everyTextInItsEdition();
};

void TestEditionTexts::everyTextInItsEdition_data() {
  QTest::addColumn<Edition>("edition");
  QTest::addColumn<Moment>("moment");
  for (const auto& [name, edition] : {std::pair("Russian", Edition::Russian), std::pair("English", Edition::English)})
    for (const auto& [when, moment] : {std::pair("an open point", kPointOpen), std::pair("no point", kNoPoint)})
      QTest::addRow("%s, %s", name, when) << edition << moment;
}

void TestEditionTexts::everyTextInItsEdition() {
  QFETCH(Edition, edition);
  QFETCH(Moment, moment);
  std::optional<EnglishEdition> english;
  if (edition == Edition::English) english.emplace();
  QStringList faults;
  {
    WindowTour tour(moment);
    std::vector<Way> ways = EveryWindow();
    ways.insert(ways.end(), EveryOtherHelp().begin(), EveryOtherHelp().end());
    for (const Way& way : ways) {
      tour.follow(way.clicks);
      QWidget* window = tour.window(QString::fromLatin1(way.window));
      for (const QString& text : ShownTexts(window, edition))
        if (const QString piece = Untranslated(text, edition); !piece.isEmpty())
          faults << QStringLiteral("%1: «%2» in «%3»").arg(way.window, piece, text.left(80));
      for (const auto& [name, shown] : tour.namedWindows()) shown->hide();
    }
    QCOMPARE(tour.errors.messages, QStringList{});
  }
  faults.removeDuplicates();
  for (const QString& fault : faults) qWarning("%s", qPrintable(fault));
  QVERIFY2(faults.isEmpty(), "texts in the other edition's language, as listed above");
}

KORVEL_WINDOW_TEST_MAIN(TestEditionTexts)
#include "test_edition_texts.moc"
