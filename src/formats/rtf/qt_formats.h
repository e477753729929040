#pragma once

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextTableCellFormat>

#include "formats/rtf/formats.h"

namespace korvel::rtf {

// The interpreter's formats in Qt's terms. RTF lengths are twips; Qt's document
// lengths are pixels at 96 dpi, 15 twips each.

constexpr double kTwipsPerPixel = 15.0;

QColor ToQColor(const Rgb& rgb);
QTextCharFormat ToCharFormat(const TextFormat& format);
QTextBlockFormat ToBlockFormat(const ParagraphFormat& format);
/// Borders and shading of a table cell.
QTextTableCellFormat ToCellFormat(const CellDefinition& cell);

}  // namespace korvel::rtf
