#pragma once

#include <QString>
#include <QTextCharFormat>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "formats/rtf/block_writer.h"
#include "formats/rtf/build_budget.h"
#include "formats/rtf/listener.h"
#include "formats/rtf/table_builder.h"
#include "formats/rtf/unbroken_run.h"

class QImage;
class QSize;
class QTextDocument;
class QTextImageFormat;

namespace korvel::rtf {

/// Builds a QTextDocument from what the interpreter reports: text and paragraphs go
/// straight through a cursor, table rows wait in a TableBuilder until the table ends,
/// and a nested table waits in the cell of the table around it. Pictures Qt cannot read
/// become placeholders of their size. A paragraph of the text waits until it ends, when
/// its format tells whether it has borders: such paragraphs, one after another with the
/// same borders, stand in a box, a table of one cell, as Word draws them; Qt draws no
/// borders of paragraphs. What the document may hold, runs of text in formats of
/// their own included, is bounded by a
/// BuildBudget: once it is spent, content is dropped and the document ends with
/// CutLine(), so that a cut is never silent.
class DocumentBuilder final : public Listener {
 public:
  /// Writes at the start of `document`, which should be empty.
  explicit DocumentBuilder(QTextDocument& document);

  void text(std::u16string_view text, const TextFormat& format) override;
  void image(const Picture& picture) override;
  void paragraphEnd(const ParagraphFormat& format) override;
  void rowStart(const RowDefinition& row, int level) override;
  void cellEnd(const ParagraphFormat& format) override;
  void rowEnd(const RowDefinition& row) override;
  void tableEnd() override;
  void notesStart(const ParagraphFormat& format) override;
  void endnotesStart(const ParagraphFormat& format) override;
  void documentEnd(const ParagraphFormat& format) override;
  bool full() const override { return budget_.spent(); }
  /// The limit that cut the document, if one did.
  std::optional<BudgetLimit> cutBy() const { return budget_.spentOn(); }

 private:
  const QTextCharFormat& charFormat(const TextFormat& format);
  /// Sends a writer call to the innermost open table cell, or straight to the document.
  void write(std::function<void(BlockWriter&)> call, bool isContent);
  QString addImage(const QImage& image);
  QTextImageFormat placeholderFormat(const Picture& picture);
  void writeCutLine();
  void endTextParagraph(const ParagraphFormat& format);
  void writeBox();
  /// Writes the box and the paragraph that wait, before a table or the end.
  void writeWaiting();
  void writeWaitingText();
  void writeRule();

  QTextDocument& document_;
  BlockWriter writer_;
  BuildBudget budget_;
  UnbrokenRun run_;
  std::vector<TableBuilder> tables_;  ///< open tables, outermost first
  /// Paragraphs with the same borders, gathered for their box.
  struct Box {
    ParagraphBox borders;
    std::optional<Rgb> shading;
    int width = 0;  ///< twips
    TableBuilder::Content content = {};
    int paragraphs = 0;
  };
  std::optional<Box> box_;
  std::vector<std::function<void(BlockWriter&)>> paragraph_;  ///< the writer calls of the text's open paragraph
  QString waitingText_;                                       ///< the text of its last run, still growing
  QTextCharFormat waitingFormat_;
  std::int64_t waitingRun_ = -1;
  std::int64_t nestedCellsLaidOut_ = 0;  ///< cells of the nested tables written as tables
  int pictures_ = 0;
  bool ruled_ = false;                                   ///< the rule the notes follow is written
  std::map<std::pair<int, int>, QString> placeholders_;  ///< drawn sizes and their resources
  // The last format converted, as runs mostly repeat it.
  TextFormat cachedFormat_;
  std::u16string cachedFontName_;
  std::u16string cachedLink_;
  std::u16string cachedBookmarks_;
  QTextCharFormat cachedCharFormat_;
  QTextCharFormat runFormat_;  ///< the format of the run the text goes on in
  std::int64_t runNumber_ = 0;
  int paragraphRuns_ = 0;
  bool cacheValid_ = false;
};

}  // namespace korvel::rtf
