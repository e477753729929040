#include "formats/rtf/rich_text_file.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QStringTokenizer>
#include <QTextCursor>
#include <QTextDocument>
#include <string>

#include "formats/rtf/build_budget.h"
#include "formats/rtf/code_pages.h"
#include "formats/rtf/document_builder.h"
#include "formats/rtf/interpreter.h"
#include "formats/rtf/platform_decoder.h"
#include "formats/rtf/unbroken_run.h"
#include "io/regular_file.h"

namespace korvel::rtf {

namespace {

QString PlainText(QByteArrayView bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString text = utf8.decode(bytes);
  if (!utf8.hasError()) return text;
  std::u16string cyrillic;
  DecodeBuiltIn(1251, std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())), cyrillic);
  return QString::fromStdU16String(cyrillic);
}

// Plain text within the bounds RTF is read in: whole lines while they fit, long runs
// broken, and the cut line after the last one kept.
QString WithinBounds(const QString& text, std::optional<BudgetLimit>& cutBy) {
  BuildBudget budget;
  UnbrokenRun run;
  QString kept;
  bool firstLine = true;
  for (const QStringView line : QStringTokenizer(text, u'\n')) {
    if (!firstLine && !budget.takeParagraph()) break;
    const QString broken = run.withBreaks(line.toString());
    run.reset();
    if (!firstLine) kept += u'\n';
    firstLine = false;
    kept += QStringView(broken).first(static_cast<qsizetype>(budget.takeCharacters(broken.size())));
    if (budget.spent()) break;
  }
  cutBy = budget.spentOn();
  if (cutBy) kept += u'\n' + CutLine();
  return kept;
}

bool BeginsAsRtf(QByteArrayView bytes) { return bytes.startsWith("{\\rtf"); }

/// Text with more than one in this many characters unreadable is no text: a word
/// processor's file holds none, a file of random bytes read as Windows-1251 one in nine.
constexpr qsizetype kGarbledShare = 20;

bool IsUnreadable(QChar c) {
  if (c == QChar::ReplacementCharacter) return true;
  return c.category() == QChar::Other_Control && !c.isSpace();
}

bool LooksGarbled(const QString& text) {
  qsizetype shown = 0;
  qsizetype unreadable = 0;
  for (const QChar c : text) {
    if (c.isSpace() || c == QChar::ObjectReplacementCharacter) continue;
    ++shown;
    if (IsUnreadable(c)) ++unreadable;
  }
  return unreadable > 0 && unreadable * kGarbledShare > shown;
}

struct Reading {
  std::optional<BudgetLimit> cutBy;
  bool endsEarly = false;
};

Reading Read(QByteArrayView bytes, QTextDocument& document) {
  if (!BeginsAsRtf(bytes)) {
    std::optional<BudgetLimit> cutBy;
    document.setPlainText(WithinBounds(PlainText(bytes), cutBy));
    return {cutBy};
  }
  // Building records no undo steps: the view is read-only and the steps would cost
  // memory in proportion to the file. It is one edit block, so that a view showing the
  // document lays it out once, not after every piece. Should memory run out, the
  // document is left half-built, for the caller to throw away: ending the block would
  // lay it out.
  const bool undo = document.isUndoRedoEnabled();
  document.setUndoRedoEnabled(false);
  QTextCursor batch(&document);
  batch.beginEditBlock();
  document.clear();
  DocumentBuilder builder(document);
  PlatformDecoder decoder;
  Interpreter interpreter(builder, decoder);
  interpreter.run(std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())));
  batch.endEditBlock();
  document.setUndoRedoEnabled(undo);
  return {builder.cutBy(), interpreter.endedInsideGroup()};
}

}  // namespace

QString CutLine() { return QCoreApplication::translate("korvel::rtf::RichTextFile", "… (текст обрезан)"); }

QString EndnotesHeading() { return QCoreApplication::translate("korvel::rtf::RichTextFile", "Концевые сноски"); }

std::optional<BudgetLimit> LoadBytes(QByteArrayView bytes, QTextDocument& document) {
  return Read(bytes, document).cutBy;
}

LoadResult LoadFile(const QString& path, QTextDocument& document) {
  const FileBytes file = ReadRegularFile(path, kMaxFileSize);
  if (file.problem != FileProblem::None) return {file.problem, false, std::nullopt};
  if (file.bytes.isEmpty()) return {FileProblem::None, false, std::nullopt, true};
  const Reading reading = Read(file.bytes, document);
  return {.rtf = BeginsAsRtf(file.bytes),
          .cutBy = reading.cutBy,
          .endsEarly = reading.endsEarly,
          .garbled = LooksGarbled(document.toPlainText())};
}

}  // namespace korvel::rtf
