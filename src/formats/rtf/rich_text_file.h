#pragma once

// The RTF reader and writer. The program's help texts and ten-day templates are RTF
// files that users may edit in any word processor, so the reader takes what WordPad,
// Word and LibreOffice write and treats every file as hostile data.
//
// Data flow of reading: Tokenizer splits the bytes (control words, symbols, groups,
// text, \bin data). Interpreter keeps a GroupState per open group, looks each word up
// in the control_words table, sends text to the group's destination (body, font table,
// colour table, style sheet, list tables, picture, shape, field instruction, skipped)
// and reports the document to a Listener with fonts, colours, list markers, shapes'
// pictures and links resolved. Those two are plain C++; 8-bit text is decoded through a
// CodePageDecoder (our own Windows-1251/-1252 tables, Qt's converters for others).
// DocumentBuilder implements the Listener with QTextCursor into a QTextDocument,
// gathering table rows in a TableBuilder until each table is complete. limits.h bounds
// what a file may claim. Writing goes the other way in rtf_writer.h.

#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <optional>

#include "formats/rtf/build_budget.h"
#include "io/regular_file.h"

class QTextDocument;

namespace korvel::rtf {

/// Files above this are refused rather than read. The program's own are a few KiB, and a
/// word processor's help text with pictures stays far below; more would only buy text
/// that the reader's budget cuts anyway.
constexpr std::int64_t kMaxFileSize = 16 * 1024 * 1024;

/// What reading a file came to.
struct LoadResult {
  FileProblem problem = FileProblem::None;
  bool rtf = false;  ///< the file began as RTF, rather than being read as plain text
  /// The limit of the file's content that cut it; the document then ends with CutLine().
  std::optional<BudgetLimit> cutBy;
  /// The file holds nothing at all, which no writer of a help text or a template leaves:
  /// it was cut off or damaged.
  bool empty = false;
  /// The RTF ends inside a group it opened: the file was cut off.
  bool endsEarly = false;
  /// Its text is not text: many of its characters are replacement characters, where
  /// bytes did not decode, or control characters, which random bytes read as text hold.
  bool garbled = false;
};

/// Reads RTF into document, replacing its content; a file not beginning with "{\rtf" is
/// read as plain text (UTF-8 when valid UTF-8, else Windows-1251). Only a regular file is
/// read (a FIFO or a device cannot be opened). On failure the document is left untouched;
/// when memory runs out (std::bad_alloc), it is left half-built, to be thrown away.
LoadResult LoadFile(const QString& path, QTextDocument& document);

/// The same from bytes: what LoadFile, rtfdump, the tests and the fuzzer share.
/// Never fails: whatever the bytes, the document shows what could be read, within the
/// bounds of limits.h. Returns the one that cut it short, if one did.
std::optional<BudgetLimit> LoadBytes(QByteArrayView bytes, QTextDocument& document);

/// The last line of a document that was cut short, so that the cut is seen.
QString CutLine();
/// The heading the endnotes follow, after the footnotes.
QString EndnotesHeading();

}  // namespace korvel::rtf
