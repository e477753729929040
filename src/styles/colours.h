#pragma once

#include <QColor>

namespace korvel::colours {

// The colours carry meaning across all windows and the documents the program writes. A
// text colour reads at 4.5 : 1 or better against every background it stands on (silver,
// the system's window grey, white, and the shaded header of a ruled table).
inline const QColor kHeading{0x00, 0x55, 0x00};   ///< group headings, green (5.0 : 1 on silver)
inline const QColor kComputed{0x00, 0x00, 0xFF};  ///< computed values, blue (4.7 : 1 on silver)
inline const QColor kNotice{0x99, 0x00, 0x00};    ///< no point is open, red (4.9 : 1 on silver)
inline const QColor kNavy{0x00, 0x00, 0x80};      ///< table labels
inline const QColor kSilver{0xC0, 0xC0, 0xC0};    ///< method and table windows
inline const QColor kGrey{0xD4, 0xD0, 0xC8};      ///< the about box, a dialog grey

}  // namespace korvel::colours
