#pragma once
// The look of the documents the program writes, so that they look alike wherever they
// are read: the tables of the help texts, the ten-day report and what is printed or
// saved, with single grey rules, no spacing, some padding and a shaded header row.

#include <QColor>
#include <QTextTable>
#include <QTextTableFormat>

namespace korvel {

inline const QColor kTableHeaderShade{0xE4, 0xE4, 0xE4};

/// A table format with the rules and padding of our documents and one header row.
inline QTextTableFormat RuledTableFormat(QTextTableFormat format = {}) {
  format.setBorder(1.0);
  format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
  format.setBorderBrush(QColor(0x80, 0x80, 0x80));
  format.setBorderCollapse(true);
  format.setCellSpacing(0);
  format.setCellPadding(3.0);
  format.setHeaderRowCount(1);
  return format;
}

/// Shades one cell of the header row.
inline void ShadeHeaderCell(QTextTableCell cell) {
  QTextTableCellFormat format = cell.format().toTableCellFormat();
  format.setBackground(kTableHeaderShade);
  cell.setFormat(format);
}

}  // namespace korvel
