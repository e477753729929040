#pragma once
// The texts of the Ziwu table's cells as the windows and the report show them. A cell
// holds its texts in Russian, as --json writes them in either edition; these give them in
// the run's edition: the names of points and channels from the catalogue, the five shu
// types and the fill modes' notes from the program's translations.

#include <QString>
#include <string_view>

#include "text/edition.h"

namespace korvel {

struct ZiwuCell;

/// The open point's name, "Син-цзянь (F.2)"; empty where none opens.
QString ZiwuPointText(const ZiwuCell& cell, Edition edition = CurrentEdition());

/// A point of the table by its catalogue key, "Тай-си (R.3)"; empty for an empty key.
QString ZiwuPointTextOf(std::string_view key, Edition edition = CurrentEdition());

/// The open point's five shu type, "точка-ручей"; empty where none opens.
QString ZiwuFiveShuTypeText(const ZiwuCell& cell, Edition edition = CurrentEdition());

/// The open point's channel, "канала печени"; empty where none opens.
QString ZiwuChannelText(const ZiwuCell& cell, Edition edition = CurrentEdition());

/// The channel on duty, also where no point opens.
QString ZiwuDutyText(const ZiwuCell& cell, Edition edition = CurrentEdition());

/// The notice of a double-hour in which no point opens, "открытых точек нет", as a line of
/// the outlook and a cell of the report write it.
QString ZiwuNoPointText(Edition edition = CurrentEdition());

}  // namespace korvel
