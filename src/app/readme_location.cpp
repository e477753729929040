#include "app/readme_location.h"

#include <QDir>
#include <QFileInfo>

#include "app/about_credits.h"
#include "text/utf8.h"

namespace korvel {
namespace {

// A user's own prefix lies in the home folder, whose path only lengthens the line.
QString ShortenedHome(const QString& path) {
  const QString home = QDir::homePath();
  if (home == QDir::rootPath() || !path.startsWith(home + u'/')) return path;
  return u'~' + path.mid(home.size());
}

}  // namespace

QString InstalledReadme(const QString& programFolder) {
  const QString readme =
      QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral("../../share/doc/lomeran/README.md")));
  return QFileInfo(readme).isFile() ? readme : QString();
}

QString RemarksLine(const QString& programFolder) {
  const QString installed = InstalledReadme(programFolder);
  return Utf8(kRemarksLead) + u' ' + (installed.isEmpty() ? Utf8(kReadmeName) : ShortenedHome(installed));
}

}  // namespace korvel
