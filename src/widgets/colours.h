#pragma once

#include <QColor>

namespace korvel::colours {

// The colours carry meaning across all windows.
inline const QColor kHeading{0x00, 0x80, 0x00};   ///< group headings, green
inline const QColor kComputed{0x00, 0x00, 0xFF};  ///< computed values, blue
inline const QColor kNotice{0xFF, 0x00, 0x00};    ///< no point is open, red
inline const QColor kNavy{0x00, 0x00, 0x80};      ///< table labels
inline const QColor kSilver{0xC0, 0xC0, 0xC0};    ///< method and table windows
inline const QColor kGrey{0xD4, 0xD0, 0xC8};      ///< the about box, a dialog grey

}  // namespace korvel::colours
