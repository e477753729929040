#pragma once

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
/// Font, colour and style table entries kept; references beyond fall back to the default.
constexpr int kMaxTableEntries = 4096;
/// Cell definitions of one table row; Word allows 63.
constexpr int kMaxCellsPerRow = 256;
/// Cells of one table (rows times grid columns); rows beyond are written as paragraphs.
constexpr int kMaxCellsPerTable = 65536;
/// Tables nested in one another; deeper \itap levels join the innermost. Word nests a few deep.
constexpr int kMaxTableDepth = 16;
/// Nested tables of one document; beyond, nested content joins the cell it lies in, so
/// that a file cannot make every paragraph a stack of tables.
constexpr int kMaxNestedTables = 4096;
/// Tab stops of one paragraph; Word allows 64, further \tx are ignored.
constexpr int kMaxTabStops = 64;
/// Sizes of picture placeholders drawn; further pictures reuse one already drawn, scaled.
constexpr int kMaxPlaceholderSizes = 16;

}  // namespace korvel::rtf
