#pragma once

#include <QStringList>

namespace korvel {

/// Faces with Han characters, best first: Debian's Noto and AR PL UKai, the WenQuanYi
/// faces of other Linux systems, SimSun and YaHei on Windows. Named one by one, since a
/// system's own choice may space the characters out or have none of them. The
/// descriptions and the rich-text files both draw their characters from this list.
inline QStringList HanFaces() {
  return {QStringLiteral("Noto Sans CJK SC"),  QStringLiteral("AR PL UKai CN"), QStringLiteral("WenQuanYi Micro Hei"),
          QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("SimSun"),        QStringLiteral("Microsoft YaHei")};
}

}  // namespace korvel
