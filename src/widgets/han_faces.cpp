#include "widgets/han_faces.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QStringList>

namespace korvel {
namespace {

// SimSun is a Song face like the characters of the pictures; Microsoft YaHei comes with
// every Windows 10 and 11, where SimSun may be left out.
const QStringList kHanFaces{QStringLiteral("SimSun"), QStringLiteral("Microsoft YaHei")};

}  // namespace

void PreferHanFaces() {
  // The interface's face by the name of the face it resolves to ("MS Shell Dlg 2" is only
  // an alias on Windows), so that it stays the face of everything but Han.
  QFont interface = QApplication::font();
  interface.setFamilies(QStringList{QFontInfo(interface).family()} + kHanFaces);
  QApplication::setFont(interface);
  // Arial, which the report and the help texts ask for, is on every Windows.
  QFont::insertSubstitutions(QStringLiteral("Arial"), kHanFaces);
}

}  // namespace korvel
