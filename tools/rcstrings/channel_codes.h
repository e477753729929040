#pragma once

#include <QString>

namespace korvel::rcstrings {

/// The text with a word joiner (U+2060) after the full stop of every channel code
/// («P.11», «VB.41»): line breaking allows a break between a full stop and a digit, which
/// would leave «(P.» at the end of one line of a description box and «11)» on the next.
/// The help texts keep their codes whole the same way. A code already joined is left as it is.
QString JoinChannelCodes(const QString& text);

}  // namespace korvel::rcstrings
