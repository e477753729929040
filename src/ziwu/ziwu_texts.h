#pragma once
// The texts of the Ziwu table's cells that are words of the method's own, in the edition
// of the run: a cell names its points and channels through the catalogue already, but
// holds its five shu type in Russian, as the tables check it. What a machine reads is
// made in the Russian edition, where these stay Russian whatever translations are
// installed.

#include <QString>
#include <string_view>

namespace korvel {

struct ZiwuCell;

/// A text of the Ziwu table's own, "точка-ручей", "по соединению дней", in the edition of
/// the run; empty stays empty.
QString ZiwuText(std::string_view text);

/// The open point's five shu type, "точка-ручей"; empty where none opens.
QString ZiwuFiveShuTypeText(const ZiwuCell& cell);

/// The notice of a double-hour in which no point opens, "открытых точек нет", as a line of
/// the outlook and a cell of the report write it.
QString ZiwuNoPointText();

}  // namespace korvel
