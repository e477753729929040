#include "app/readme_location.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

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

// The README as the line names it: the installed one by its path, else by name.
QString ShownReadme(const QString& programFolder) {
  const QString installed = InstalledReadme(programFolder);
  return installed.isEmpty() ? Utf8(kReadmeName) : ShortenedHome(installed);
}

}  // namespace

QString InstalledReadme(const QString& programFolder) {
  const QString readme =
      QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral("../../share/doc/lomeran/README.md")));
  return QFileInfo(readme).isFile() ? readme : QString();
}

QString ReadmeFile(const QString& programFolder) {
  if (QString installed = InstalledReadme(programFolder); !installed.isEmpty()) return installed;
  const QString beside = QDir(programFolder).filePath(QStringLiteral("README.md"));
  return QFileInfo(beside).isFile() ? beside : QString();
}

QString RemarksLink(const QString& programFolder) {
  const QString line = AboutCreditLine(kRemarksLine).toHtmlEscaped();
  const QString shown = ShownReadme(programFolder).toHtmlEscaped();
  const QString readme = ReadmeFile(programFolder);
  if (readme.isEmpty()) return line.arg(shown);
  return line.arg(
      QStringLiteral("<a href=\"%1\">%2</a>").arg(QUrl::fromLocalFile(readme).toString(QUrl::FullyEncoded), shown));
}

QString RemarksLine(const QString& programFolder) {
  return AboutCreditLine(kRemarksLine).arg(ShownReadme(programFolder));
}

}  // namespace korvel
