// translationcheck --lupdate PROGRAM --sources FOLDER --translations FOLDER
// collects every text of the sources with lupdate, as a translator's file would hold it,
// and names each one that no .ts file of the translations folder translates in full,
// by its context and source text. Exit status 1 when any is missing, 2 when the files
// cannot be read. The texts may be split among the .ts files in any way.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>

#include "translationcheck/ts_messages.h"

using namespace korvel::translationcheck;

namespace {

// The texts are Russian: UTF-8 whatever the locale says.
void Print(std::FILE* stream, const QString& text) { std::fputs(text.toUtf8().constData(), stream); }

int Fail(const QString& message) {
  Print(stderr, QStringLiteral("translationcheck: %1\n").arg(message));
  return 2;
}

std::optional<TsFile> ReadFile(const QString& path, QString& error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = QStringLiteral("cannot read %1").arg(path);
    return std::nullopt;
  }
  TsFile read = ReadTsMessages(file.readAll());
  if (!read.error.isEmpty()) {
    error = QStringLiteral("%1: %2").arg(path, read.error);
    return std::nullopt;
  }
  return read;
}

// Every text of the sources, as lupdate writes a new file of them; lupdate's own
// warnings (a tr() it cannot read) go to stderr as they come.
std::optional<TsFile> SourceTexts(const QString& lupdate, const QString& sources, QString& error) {
  const QTemporaryDir folder;
  const QString ts = folder.filePath(QStringLiteral("sources.ts"));
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.start(lupdate,
                {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                 QStringLiteral("-no-obsolete"), QStringLiteral("-source-language"), QStringLiteral("ru_RU"),
                 QStringLiteral("-target-language"), QStringLiteral("en_US"), sources, QStringLiteral("-ts"), ts});
  if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    error = QStringLiteral("%1 failed: %2").arg(lupdate, process.errorString());
    return std::nullopt;
  }
  return ReadFile(ts, error);
}

// The texts some .ts file of the folder translates in full.
std::optional<QSet<QString>> Translated(const QString& folder, QString& error) {
  QSet<QString> keys;
  const QDir dir(folder);
  for (const QString& name : dir.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name)) {
    const std::optional<TsFile> file = ReadFile(dir.filePath(name), error);
    if (!file) return std::nullopt;
    for (const TsMessage& message : file->messages)
      if (message.finished) keys.insert(MessageKey(message));
  }
  return keys;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments().mid(1);
  if (arguments.size() != 6 || arguments[0] != u"--lupdate" || arguments[2] != u"--sources" ||
      arguments[4] != u"--translations")
    return Fail(QStringLiteral("usage: translationcheck --lupdate PROGRAM --sources FOLDER --translations FOLDER"));
  QString error;
  const std::optional<TsFile> sources = SourceTexts(arguments[1], arguments[3], error);
  if (!sources) return Fail(error);
  const std::optional<QSet<QString>> translated = Translated(arguments[5], error);
  if (!translated) return Fail(error);
  int missing = 0;
  for (const TsMessage& message : sources->messages) {
    if (translated->contains(MessageKey(message))) continue;
    ++missing;
    const QString comment = message.comment.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(message.comment);
    Print(stdout, QStringLiteral("Not translated: %1: \"%2\"%3\n").arg(message.context, message.source, comment));
  }
  if (missing > 0) {
    Print(stdout, QStringLiteral("%1 of %2 texts have no finished English translation in %3/*.ts.\n")
                      .arg(missing)
                      .arg(sources->messages.size())
                      .arg(QDir::toNativeSeparators(arguments[5])));
    return 1;
  }
  Print(stdout,
        QStringLiteral("Every one of the %1 texts has an English translation.\n").arg(sources->messages.size()));
  return 0;
}
