#pragma once

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextTableCellFormat>

#include "formats/rtf/formats.h"

namespace korvel::rtf {

// The interpreter's formats in Qt's terms. RTF lengths are twips; Qt's document
// lengths are pixels at 96 dpi, 15 twips each.

constexpr double kTwipsPerPixel = 15.0;

/// The leaders of a paragraph's tab stops (TabLeader values, in the order of its
/// tabPositions()), where one has any: Qt draws none of its own, so each is drawn as an
/// underline of the tab that reaches its stop, and the writer writes them back.
constexpr int kTabLeadersProperty = QTextFormat::UserProperty + 1;
/// Shadowed text, which Qt draws plain: kept for the writer.
constexpr int kShadowProperty = QTextFormat::UserProperty + 2;

/// A paragraph kept on the page of the next one (\keepn), which Qt has no word for: in a
/// table row, the row stays with the next, so that the rows of one day stay together.
constexpr int kKeepWithNextProperty = QTextFormat::UserProperty + 2;

QColor ToQColor(const Rgb& rgb);
QTextCharFormat ToCharFormat(const TextFormat& format);
/// The underline that draws a tab leader.
QTextCharFormat::UnderlineStyle ToQtUnderline(TabLeader leader);
QTextBlockFormat ToBlockFormat(const ParagraphFormat& format);
/// Borders and shading of a table cell; without its borders when the table draws them as
/// its grid (SetTableGrid).
QTextTableCellFormat ToCellFormat(const CellDefinition& cell, bool ownBorders = true);
/// Qt draws a table whose every cell has the same border of one pixel on every side (or
/// none) as the table's own grid, and then reads no border from each cell, which makes
/// the table much faster to lay out. Sets that grid into `table` when `line` makes one;
/// false when the cells need borders of their own.
bool SetTableGrid(QTextTableFormat& table, const BorderLine& line);

}  // namespace korvel::rtf
