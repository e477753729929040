#include "widgets/mnemonics.h"

#include <QKeySequence>
#include <QPushButton>
#include <QSet>
#include <optional>

namespace korvel {
namespace {

// Where the mnemonic goes in the text: a word's first letter first, then any letter.
std::optional<qsizetype> FreeLetter(const QString& text, const QSet<QChar>& taken) {
  const auto free = [&](qsizetype at) { return text[at].isLetter() && !taken.contains(text[at].toLower()); };
  for (qsizetype at = 0; at < text.size(); ++at)
    if ((at == 0 || !text[at - 1].isLetter()) && free(at)) return at;
  for (qsizetype at = 0; at < text.size(); ++at)
    if (free(at)) return at;
  return std::nullopt;
}

// The letter after a single "&", lower-cased, if the text has one.
std::optional<QChar> OwnMnemonic(const QString& text) {
  const QKeySequence sequence = QKeySequence::mnemonic(text);
  if (sequence.isEmpty()) return std::nullopt;
  return QChar(sequence[0].key()).toLower();
}

}  // namespace

void GiveMnemonics(const QList<QWidget*>& widgets) {
  QList<QPushButton*> buttons;
  for (QWidget* widget : widgets)
    if (auto* button = qobject_cast<QPushButton*>(widget)) buttons << button;
  QSet<QChar> taken;
  for (const QPushButton* button : buttons)
    if (const auto own = OwnMnemonic(button->text())) taken << *own;
  for (QPushButton* button : buttons) {
    QString text = button->text();
    if (OwnMnemonic(text)) continue;
    const auto at = FreeLetter(text, taken);
    if (!at) continue;
    taken << text[*at].toLower();
    text.insert(*at, u'&');
    button->setText(text);
  }
}

}  // namespace korvel
