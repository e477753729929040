// rcstrings TABLE.tsv OUT.rc
// writes the table's texts as a windres STRINGTABLE, each channel code kept whole by a
// word joiner. Exit status 1, with every faulty line named as FILE:LINE, when a text is
// empty or too long, an id repeats, or a row is malformed; OUT.rc is then left as it was.

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

#include "rcstrings/string_rows.h"
#include "rcstrings/string_table_rc.h"

using namespace korvel::rcstrings;

namespace {

int Fail(const QString& message) {
  std::fprintf(stderr, "rcstrings: %s\n", qPrintable(message));
  return 1;
}

bool Write(const QString& path, const QString& content) {
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(content.toUtf8()) >= 0 && file.commit();
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments().mid(1);
  if (arguments.size() != 2) return Fail(QStringLiteral("usage: rcstrings TABLE.tsv OUT.rc"));
  const QString& tablePath = arguments[0];

  QFile input(tablePath);
  if (!input.open(QIODevice::ReadOnly)) return Fail(QStringLiteral("cannot read %1").arg(tablePath));
  const StringTable table = ReadStringRows(input.readAll());
  for (const RowFault& fault : table.faults)
    std::fprintf(stderr, "%s:%d: %s\n", qPrintable(tablePath), fault.line, qPrintable(Describe(fault)));
  if (!table.faults.isEmpty()) return 1;

  if (!Write(arguments[1], StringTableRc(table.rows, QFileInfo(tablePath).fileName())))
    return Fail(QStringLiteral("cannot write %1").arg(arguments[1]));
  return 0;
}
