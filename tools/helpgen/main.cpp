// helpgen: a help text of the program, Markdown in, RTF out.
//   helpgen INPUT.md OUTPUT
// Runs at build time (QT_QPA_PLATFORM=offscreen): the fonts that fit the table columns
// need a QGuiApplication. Exit status 2 on wrong usage or when a file cannot be used.
#include <QFile>
#include <QGuiApplication>
#include <QTextDocument>
#include <cstdio>

#include "common/whole_file.h"
#include "formats/rtf/rtf_writer.h"
#include "helpgen/help_document.h"
#include "text/edition.h"

namespace {

constexpr int kFailed = 2;

int Fail(const QString& message) {
  std::fprintf(stderr, "helpgen: %s\n", message.toUtf8().constData());
  return kFailed;
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  const QStringList arguments = app.arguments();
  if (arguments.size() != 3) return Fail(QStringLiteral("usage: helpgen INPUT.md OUTPUT"));
  QFile input(arguments[1]);
  if (!input.open(QIODevice::ReadOnly)) return Fail(QStringLiteral("cannot read %1").arg(arguments[1]));
  // An English text (ziwu.en.md) is written as the English edition writes, marked English
  // for a word processor's spelling and hyphenation.
  if (arguments[1].endsWith(QStringLiteral(".en.md"))) korvel::ChooseEdition(korvel::Edition::English);
  QTextDocument document;
  korvel::helpgen::BuildHelpDocument(QString::fromUtf8(input.readAll()), document);
  if (!korvel::tools::WriteWholeFile(arguments[2], korvel::rtf::WriteRtf(document)))
    return Fail(QStringLiteral("cannot write %1").arg(arguments[2]));
  return 0;
}
