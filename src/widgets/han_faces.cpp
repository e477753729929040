#include "widgets/han_faces.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QStringList>

#include "io/interface_face.h"

namespace korvel {
namespace {

// SimSun is a Song face like the characters of the pictures; Microsoft YaHei comes with
// every Windows 10 and 11, where SimSun may be left out.
const QStringList kHanFaces{QStringLiteral("SimSun"), QStringLiteral("Microsoft YaHei")};

}  // namespace

void PreferHanFaces() {
  // The interface's face by the name of the face it resolves to ("MS Shell Dlg 2" is only
  // an alias on Windows), so that it stays the face of everything but Han; or the faces
  // the program names where the system's choice cannot be trusted.
  QFont interface = QApplication::font();
  QStringList faces = InterfaceFaces();
  if (faces.isEmpty()) faces << QFontInfo(interface).family();
  interface.setFamilies(faces + kHanFaces);
  QApplication::setFont(interface);
  // Arial, which the report and the help texts ask for, is on every Windows.
  QFont::insertSubstitutions(QStringLiteral("Arial"), kHanFaces);
}

}  // namespace korvel
