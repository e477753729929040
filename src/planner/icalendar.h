#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "planner/opening_rows.h"

namespace korvel {

/// The openings as an iCalendar file (RFC 5545) that a calendar program imports: one
/// VEVENT an opening, its DTSTART and DTEND in UTC to the nearest minute, its SUMMARY the
/// point, its role and the method, its DESCRIPTION the role, the date and the clock's
/// interval (with a longitude the sun's double-hour too), and a UID made of what the opening is
/// (date, double-hour, point, method), so exporting it again gives the same UID and a
/// calendar replaces the event instead of doubling it. `stampUtc` is the DTSTAMP, the
/// moment of the export. Lines end with CRLF and are folded at 75 octets, never inside
/// a UTF-8 character.
std::string ICalendarOf(const std::vector<OpeningRow>& rows, std::int64_t stampUtc);

/// "20040301T202714Z".
std::string UtcStamp(std::int64_t utcSeconds);

}  // namespace korvel
