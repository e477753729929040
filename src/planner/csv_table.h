#pragma once

#include <string>
#include <vector>

#include "planner/opening_rows.h"

namespace korvel {

/// The openings as CSV (RFC 4180) for a spreadsheet: a header row, then one row an
/// opening with its date, the start and end on the computer's clock with their offset
/// from UTC (ISO 8601, "2026-11-01T01:40-04:00"),
/// the double-hour, the clock interval (with a longitude), method, role and point; the
/// header row in the edition's language. UTF-8 behind a byte order mark, which
/// spreadsheets need to read Cyrillic and pinyin's tone marks; CRLF line ends;
/// a field with a comma, quote or line break is quoted.
std::string CsvOf(const std::vector<OpeningRow>& rows);

}  // namespace korvel
