#pragma once

#include <QList>

class QTextTable;

namespace korvel::helpgen {

/// The widest a table may be: the help window is 632 pixels wide, less its margins,
/// frame and scroll bar. The same width fits an A4 page in a word processor.
constexpr double kMaxTableWidth = 560.0;

/// Fixed column widths in pixels, as browsers lay out an automatic table: each column
/// as wide as its longest line where the table then fits kMaxTableWidth (header row
/// included if it can be), else the room shared out beyond each column's longest word,
/// which is never broken. The RTF writer turns them into \cellx edges.
QList<double> FitColumnWidths(const QTextTable& table);

}  // namespace korvel::helpgen
