#include "io/interface_face.h"

namespace korvel {

// Windows names the dialogs' face only by the alias «MS Shell Dlg 2», which it resolves
// to Tahoma; a system without Tahoma, as a fresh Wine without Wine's own fonts, resolves
// it to whatever face it has first, a Kai face with wide, spaced Cyrillic among them.
// Tahoma, with Cyrillic on every Windows, is named itself, so Windows keeps its look;
// Wine without it has the Linux faces of its machine, Liberation Sans (which Debian's
// Wine recommends) or DejaVu Sans.
QStringList InterfaceFaces() {
  return {QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
}

}  // namespace korvel
