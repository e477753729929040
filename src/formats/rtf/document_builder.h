#pragma once

#include <QTextCharFormat>
#include <functional>
#include <optional>
#include <string>

#include "formats/rtf/block_writer.h"
#include "formats/rtf/listener.h"
#include "formats/rtf/table_builder.h"

class QTextDocument;

namespace korvel::rtf {

/// Builds a QTextDocument from what the interpreter reports: text and paragraphs go
/// straight through a cursor, table rows wait in a TableBuilder until the table ends.
class DocumentBuilder final : public Listener {
 public:
  /// Writes at the start of `document`, which should be empty.
  explicit DocumentBuilder(QTextDocument& document);

  void Text(std::u16string_view text, const TextFormat& format) override;
  void Image(const Picture& picture) override;
  void ParagraphEnd(const ParagraphFormat& format) override;
  void RowStart(const RowDefinition& row) override;
  void CellEnd(const ParagraphFormat& format) override;
  void RowEnd(const RowDefinition& row) override;
  void TableEnd() override;
  void DocumentEnd(const ParagraphFormat& format) override;

 private:
  const QTextCharFormat& CharFormat(const TextFormat& format);
  /// Sends a writer call to the open table cell, or straight to the document.
  void Write(std::function<void(BlockWriter&)> call, bool isText);

  QTextDocument& document_;
  BlockWriter writer_;
  std::optional<TableBuilder> table_;
  int pictures_ = 0;
  // The last format converted, as runs mostly repeat it.
  TextFormat cachedFormat_;
  std::u16string cachedFontName_;
  QTextCharFormat cachedCharFormat_;
  bool cacheValid_ = false;
};

}  // namespace korvel::rtf
