// rtfdump: an RTF file as the program reads it.
//   rtfdump --text FILE   the plain text the view exposes, UTF-8, as is (LF on Windows too)
//   rtfdump --html FILE   the document as Qt's HTML, to see formats, tables and links
// Exit status 2 on wrong usage or when the file cannot be read.
#include <QCoreApplication>
#include <QString>
#include <QTextDocument>

#include "formats/rtf/rich_text_file.h"
#include "io/console.h"

namespace {

constexpr int kFailed = 2;

int Fail(const QString& message) {
  korvel::WriteTo(korvel::Stream::Error, QStringLiteral("rtfdump: ") + message + u'\n');
  return kFailed;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList arguments = app.arguments();
  if (arguments.size() != 3 || (arguments[1] != "--text" && arguments[1] != "--html"))
    return Fail(QStringLiteral("usage: rtfdump --text|--html FILE"));
  const QString& path = arguments[2];
  QTextDocument document;
  switch (korvel::rtf::LoadFile(path, document).problem) {
    case korvel::FileProblem::None:
      break;
    case korvel::FileProblem::CannotOpen:
      return Fail(QStringLiteral("cannot open %1 as a regular file").arg(path));
    case korvel::FileProblem::TooLarge:
      return Fail(QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(korvel::rtf::kMaxFileSize));
  }
  const QString output = arguments[1] == "--text" ? document.toPlainText() : document.toHtml();
  return korvel::WriteTo(korvel::Stream::Output, output).isEmpty() ? 0 : kFailed;
}
