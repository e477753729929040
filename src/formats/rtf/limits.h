#pragma once

#include <cstddef>
#include <cstdint>

namespace korvel::rtf {

// Bounds on what a file may claim, so that a hostile file costs little time and memory.
// Each lies far above what word processors write.

/// Groups nested deeper than this are skipped whole; word processors nest a few dozen deep.
constexpr int kMaxGroupDepth = 1000;
/// Letters of a control word; the RTF specification allows 32, the rest are read as text.
constexpr int kMaxControlWordLength = 32;
/// Lengths in twips are clamped to this, 22 inches, the widest page Word accepts.
constexpr int kMaxLength = 31680;
/// Font sizes in half-points are clamped to 1..this, Word's largest size of 1638 points.
constexpr int kMaxFontSize = 3276;
/// Letter spacing is clamped to this many twips either way, a few letters' width; the
/// width of letters to 1..this percent, Word's range being 1..600.
constexpr int kMaxLetterSpacing = 1440;
constexpr int kMaxWidthScale = 600;
/// Font, colour and style table entries kept; references beyond fall back to the default.
constexpr int kMaxTableEntries = 4096;
/// Cell definitions of one table row; Word allows 63.
constexpr int kMaxCellsPerRow = 256;
/// Cells of one table (rows times grid columns); rows beyond are written as paragraphs.
constexpr int kMaxCellsPerTable = 65536;
/// Tables nested in one another; deeper \itap levels join the innermost. Word nests a few deep.
constexpr int kMaxTableDepth = 16;
/// Tables nested deeper than this are written as paragraphs in the cell around them:
/// Qt lays a nested table out anew for each pass over the table around it, so that each
/// level multiplies the time. Four levels lay out in a moment; Word users nest two or three.
constexpr int kMaxLaidOutTableDepth = 4;
/// Cells of all nested tables laid out as tables; further nested tables are written as
/// paragraphs, for the same reason. A table of the text costs its cells once.
constexpr std::int64_t kMaxLaidOutNestedCells = 2000;
/// Nested tables of one document; beyond, nested content joins the cell it lies in, so
/// that a file cannot make every paragraph a stack of tables.
constexpr int kMaxNestedTables = 4096;
/// Tab stops of one paragraph; Word allows 64, further \tx are ignored.
constexpr int kMaxTabStops = 64;
/// Links of one document, and the characters of a field instruction kept for the target;
/// further links show as text, a longer target is none. A help text has a few dozen.
constexpr int kMaxLinks = 4096;
constexpr std::size_t kMaxFieldInstruction = 2048;
/// Bookmarks of one document, and the characters of a bookmark's name kept; a table of
/// contents has one for each heading.
constexpr int kMaxBookmarks = 4096;
constexpr std::size_t kMaxBookmarkName = 256;
/// Sizes of picture placeholders drawn; further pictures reuse one already drawn, scaled.
constexpr int kMaxPlaceholderSizes = 16;

// What one file may build in all. Building and laying out a document costs time in
// proportion to these, so they keep the slowest file to a moment and a few hundred MB;
// a long help text holds a few hundred paragraphs. Once one is spent, reading stops.

/// Characters of text, paragraph ends included: a book of a thousand pages.
constexpr std::int64_t kMaxCharacters = 2'000'000;
/// Paragraphs, each of which the layout handles as a unit of its own.
constexpr std::int64_t kMaxParagraphs = 50'000;
/// Table cells of all tables together.
constexpr std::int64_t kMaxTableCells = 10'000;
/// Pixels of all pictures together, decoded: a few photographs. A pixel is counted at the
/// 32 bits of an ordinary picture; one decoded to more (16 bits a channel) counts as
/// many times more as it takes memory, so that the pictures never hold more than 128 MiB.
constexpr std::int64_t kMaxPicturePixels = 32 * 1024 * 1024;
/// A picture is kept no larger than this on either side and scaled down beyond, so that a
/// view never converts pictures of any size for the screen; a page is narrower.
constexpr int kMaxKeptPictureSide = 2048;
/// Runs of text in a format of their own, over all the document: Qt lays out and paints
/// each apart, so a file of one-letter runs in turns of bold and italic would take
/// minutes. A long help text has a few thousand.
constexpr std::int64_t kMaxTextRuns = 200'000;
/// Runs of one paragraph; further ones take the format of the last. Qt breaks the lines of
/// a paragraph in a time that grows with its runs times its lines.
constexpr int kMaxRunsPerParagraph = 1000;
/// Letters in a row without a place to break the line: Qt's line breaking costs the
/// square of such a run, so a longer one gets a zero-width space.
constexpr int kMaxUnbrokenRun = 1000;

}  // namespace korvel::rtf
