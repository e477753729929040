#include "helpgen/keep_together.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <vector>

namespace korvel::helpgen {

namespace {

constexpr char16_t kNoBreakSpace = 0x00A0;
constexpr char16_t kWordJoiner = 0x2060;

/// One place a line must not break: the pattern's first group is the character to
/// replace, or the empty place to insert at.
struct Joint {
  const char* pattern;
  char16_t with;
};

constexpr Joint kJoints[] = {
    // The code or number stays with the name it belongs to; the English texts give the
    // points their WHO codes, «Zúsānlǐ (ST36)».
    {R"(( )\((?:[A-Z]{1,2}(?:\.\d+)?|[A-Z]{2}\d+|\d+)\))", kNoBreakSpace},
    // Line breaking allows a break between a full stop and a digit, which would split «VB.41».
    {R"(\([A-Z]{1,2}\.()\d+\))", kWordJoiner},
    // A cell of two signs, the stem and branch of a day or an hour.
    {R"(^\p{Lu}\p{Ll}*,( )\p{Lu}\p{Ll}*$)", kNoBreakSpace},
};

struct Edit {
  int position;   ///< in the document
  bool replaces;  ///< the character there, or else an insertion before it
  char16_t with;
};

void CollectEdits(const QTextBlock& block, const QRegularExpression& pattern, char16_t with, std::vector<Edit>& edits) {
  for (auto it = pattern.globalMatch(block.text()); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    edits.push_back({block.position() + static_cast<int>(match.capturedStart(1)), match.capturedLength(1) == 1, with});
  }
}

// Each new character takes the format of the one it replaces, or of the one before it.
void Apply(QTextDocument& document, const Edit& edit) {
  QTextCursor cursor(&document);
  cursor.setPosition(edit.replaces ? edit.position + 1 : edit.position);
  const QTextCharFormat format = cursor.charFormat();
  if (edit.replaces) cursor.setPosition(edit.position, QTextCursor::KeepAnchor);
  cursor.insertText(QString(QChar(edit.with)), format);
}

}  // namespace

void KeepTogether(QTextDocument& document) {
  std::vector<Edit> edits;
  for (const Joint& joint : kJoints) {
    const QRegularExpression pattern(QString::fromUtf8(joint.pattern));
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
      CollectEdits(block, pattern, joint.with, edits);
  }
  // From the end, so that an insertion does not move the places still to edit.
  std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.position > b.position; });
  for (const Edit& edit : edits) Apply(document, edit);
}

}  // namespace korvel::helpgen
