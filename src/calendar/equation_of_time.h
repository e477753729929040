#pragma once

#include <cstdint>

namespace korvel {

/// Apparent minus mean solar time, in seconds, at an instant given as seconds since
/// 1970-01-01 00:00 UTC: the sundial runs up to about 16 minutes ahead of the mean sun
/// (early November) and 14 minutes behind it (mid-February).
double EquationOfTimeSeconds(std::int64_t utcSeconds);

}  // namespace korvel
