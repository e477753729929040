#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "files/resource_module.h"

using namespace korvel;

namespace {

struct Run {
  int exitCode = -1;
  QString errors;
  bool wroteOutput = false;
};

// rcstrings on a table written into a fresh folder as "table.tsv".
Run RunOn(const QByteArray& table) {
  const QTemporaryDir dir;
  QFile input(dir.filePath(QStringLiteral("table.tsv")));
  if (!input.open(QIODevice::WriteOnly) || input.write(table) != table.size()) return {};
  input.close();
  const QString output = dir.filePath(QStringLiteral("table.rc"));
  QProcess tool;
  tool.setWorkingDirectory(dir.path());
  tool.start(QStringLiteral(RCSTRINGS), {QStringLiteral("table.tsv"), output});
  if (!tool.waitForFinished() || tool.exitStatus() != QProcess::NormalExit) return {};
  return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardError()), QFile::exists(output)};
}

QByteArray Row(int id, const QString& text) { return QByteArray::number(id) + "\tKey\t" + text.toUtf8() + '\n'; }

}  // namespace

class TestRcStrings : public QObject {
  Q_OBJECT

 private slots:
  void verdict_data();
  void verdict();
  void reachesTheModule_data();
  void reachesTheModule();
};

void TestRcStrings::verdict_data() {
  QTest::addColumn<QByteArray>("table");
  QTest::addColumn<int>("exitCode");
  QTest::addColumn<QString>("message");  // what stderr must contain; empty for success

  const QByteArray header = "# id\tkey\ttext\n";
  QTest::newRow("512 units: accepted") << header + Row(1, QString(512, u'я')) << 0 << QString();
  QTest::newRow("512 units with a pair above the BMP: accepted")
      << header + Row(1, QString(510, u'я') + QStringLiteral("𠀀")) << 0 << QString();
  QTest::newRow("blank lines and comments skipped")
      << "\n# one\n\r\n" + Row(7, QStringLiteral("текст")) << 0 << QString();
  QTest::newRow("513 units: refused, naming line and length")
      << header + Row(1, QStringLiteral("а")) + Row(2, QString(513, u'я')) << 1
      << QStringLiteral("table.tsv:3: the text is 513 UTF-16 units long, more than 512");
  QTest::newRow("a pair above the BMP counts twice")
      << header + Row(1, QString(511, u'я') + QStringLiteral("𠀀")) << 1
      << QStringLiteral("table.tsv:2: the text is 513 UTF-16 units long");
  // The module holds a word joiner after a channel code's full stop, so the limit counts it.
  QTest::newRow("511 units and a channel code's joiner: accepted")
      << header + Row(1, QString(506, u'я') + QStringLiteral(" P.11")) << 0 << QString();
  QTest::newRow("512 units and a channel code's joiner: refused")
      << header + Row(1, QString(507, u'я') + QStringLiteral(" P.11")) << 1
      << QStringLiteral("table.tsv:2: the text is 513 UTF-16 units long");
  QTest::newRow("empty text") << header + Row(1, QString()) << 1 << QStringLiteral("table.tsv:2: the text is empty");
  QTest::newRow("duplicate id") << Row(5, QStringLiteral("а")) + Row(6, QStringLiteral("б")) +
                                       Row(5, QStringLiteral("в"))
                                << 1 << QStringLiteral("table.tsv:3: the id was already given on line 1");
  QTest::newRow("duplicate of a refused row") << Row(5, QString()) + Row(5, QStringLiteral("в")) << 1
                                              << QStringLiteral("table.tsv:2: the id was already given on line 1");
  QTest::newRow("two fields") << QByteArray("1\tтолько ключ\n") << 1
                              << QStringLiteral("table.tsv:1: expected id, key and text separated by tabs");
  QTest::newRow("four fields") << QByteArray("1\tKey\tтекст\tещё\n") << 1
                               << QStringLiteral("table.tsv:1: expected id, key and text");
  QTest::newRow("empty key") << QByteArray("1\t\tтекст\n") << 1
                             << QStringLiteral("table.tsv:1: expected id, key and text");
  QTest::newRow("id with a blank") << QByteArray("1 \tKey\tтекст\n") << 1
                                   << QStringLiteral("table.tsv:1: the id is not a number");
  QTest::newRow("id above 65535") << QByteArray("65536\tKey\tтекст\n") << 1
                                  << QStringLiteral("table.tsv:1: the id is not a number");
  QTest::newRow("control character") << Row(1, QStringLiteral("а\u0001б")) << 1
                                     << QStringLiteral("table.tsv:1: the text holds a control character");
  QTest::newRow("not UTF-8") << QByteArray("1\tKey\t\xff\xfe\n") << 1 << QStringLiteral("not valid UTF-8");
}

// A refused table leaves no output behind, so the build cannot pick up a half-written one.
void TestRcStrings::verdict() {
  QFETCH(QByteArray, table);
  QFETCH(int, exitCode);
  QFETCH(QString, message);
  const Run run = RunOn(table);
  QCOMPARE(run.exitCode, exitCode);
  QCOMPARE(run.wroteOutput, exitCode == 0);
  if (!message.isEmpty()) QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
}

void TestRcStrings::reachesTheModule_data() {
  QTest::addColumn<int>("id");
  QTest::addColumn<QString>("text");
  QFile table(QStringLiteral(RCSTRINGS_FIXTURE_TABLE));
  QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
  while (!table.atEnd()) {
    const QString line = QString::fromUtf8(table.readLine()).chopped(1);
    if (line.startsWith(u'#')) continue;
    const QStringList fields = line.split(u'\t');
    QTest::newRow(qPrintable(fields[1])) << fields[0].toInt() << fields[2];
  }
}

// Every text of the fixture table, compiled by the build through rcstrings and windres,
// comes out of the module exactly as written.
void TestRcStrings::reachesTheModule() {
  QFETCH(int, id);
  QFETCH(QString, text);
  const ResourceModule module(QStringLiteral(RCSTRINGS_FIXTURE_DLL), ResourceModule::ExactPath{});
  QVERIFY(module.isOpen());
  QCOMPARE(ModuleText(module, id), text);
}

QTEST_GUILESS_MAIN(TestRcStrings)
#include "test_rcstrings.moc"
