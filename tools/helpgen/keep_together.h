#pragma once

class QTextDocument;

namespace korvel::helpgen {

/// Keeps whole what a line break must not split, in every paragraph and table cell: a
/// channel code or a sign's number and the name before it («Цзу-линь-ци (VB.41)»,
/// «Zúlínqì (GB41)», «кишечника (GI)», «Цзя (1)»), the code itself («VB.41»), and a cell naming two signs
/// («Цзя, Цзы»). Spaces become no-break spaces and a word joiner follows the code's full
/// stop; the characters' formats are kept.
void KeepTogether(QTextDocument& document);

}  // namespace korvel::helpgen
