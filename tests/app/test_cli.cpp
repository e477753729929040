#include <QtGlobal>
#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#endif

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <utility>

#include "support/installation.h"
#include "support/small_disk.h"

// The program and resdump as a user runs them from build/app.
/// The screen a run is given: the offscreen platform, none at all, or an X display that is
/// named but not there.
enum class Screen { Offscreen, None, Unreachable };
Q_DECLARE_METATYPE(Screen)

class TestCli : public QObject {
  Q_OBJECT

  struct Run {
    int status;
    QByteArray out;
    QByteArray err;
  };

  static Run start(const char* program, const QStringList& arguments) {
    return startAt(QDir(QStringLiteral(KORVEL_APP_DIR)).filePath(QString::fromLatin1(program)), arguments, {});
  }

  static Run startAt(const QString& program, const QStringList& arguments, const QString& workingDirectory,
                     Screen screen = Screen::Offscreen) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    if (screen != Screen::Offscreen)
      for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) environment.remove(variable);
    if (screen == Screen::Unreachable) environment.insert("DISPLAY", ":77");
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) process.kill();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
  }

 private slots:
  void json();
  void jsonReadings_data();
  void jsonReadings();
  void exitStatuses_data();
  void exitStatuses();
  void outputLost_data();
  void outputLost();
  void when();
  void whenWritesFiles_data();
  void whenWritesFiles();
  void fullDisk_data();
  void fullDisk();
  void nodeTargets_data();
  void nodeTargets();
  void snapshot();
  void threadRefused();
  void snapshotOverAFifo();
  void pdfWithoutFonts();
  void withoutDisplay_data();
  void withoutDisplay();
  void checkData_data();
  void checkData();
  void resdump_data();
  void resdump();
  void resdumpSavesABitmap();
};

void TestCli::json() {
  const Run run = start("Korvel", {"--at", "2004-02-29 23:15", "--json"});
  QCOMPARE(run.status, 0);
  const QJsonObject report = QJsonDocument::fromJson(run.out).object();
  QCOMPARE(report["moment"].toString(), "2004-02-29T23:15");
  QCOMPARE(report["day"].toObject()["ganName"].toString(), "Цзи (6)");
  QCOMPARE(report["hour"].toObject()["label"].toString(), "23:00—1:00");
}

namespace {

// The value at a dotted path, "ziwu.filledBy" or "ziwu.next.0.text", as text; "null" for a JSON null.
QString ValueAt(const QJsonObject& report, const QString& path) {
  QJsonValue value = report;
  for (const QString& key : path.split(u'.'))
    value = value.isArray() ? value.toArray()[key.toInt()] : value.toObject()[key];
  if (value.isNull()) return QStringLiteral("null");
  return value.isDouble() ? QString::number(value.toInt()) : value.toString();
}

}  // namespace

// Each moment under each reading: the Ziwu cell and how it was filled, the tortoise's
// point, and the two methods that read no switch.
void TestCli::jsonReadings_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QStringList>("expected");      // path=value
  const QString yinDayFive = "2004-04-14 22:00";  // 癸亥 day, 癸亥 double-hour: tortoise remainder 5
  const QString closedCell = "2004-03-01 06:00";  // 己 day, 卯: cell 64, 丁卯 as cell 4
  const QString ruleCell = "2004-03-06 12:00";    // 甲 day, 午: cell 7, 庚午
  const QStringList yinDay{"ziwu.cell=120",
                           "ziwu.key=Yongquan",
                           "ziwu.filledBy=null",
                           "nazi.code=TR",
                           "nazi.reduce.key=Tianjing",
                           "nazi.reinforce.key=Zhongchong",
                           "nazi.own.key=Zhigou",
                           "nazi.source.key=Yangchi",
                           "nazi.reinforce.channel=канала перикарда",
                           "nazi.reinforce.roles=точка-мать канала перикарда (тонизация при недостаточности; канал "
                           "прошедшего периода)",
                           "nazi.own.roles=собственная точка",
                           "feiteng.key=ShenMai",
                           "feiteng.partner.module=Klg.dll",
                           "feiteng.partner.descriptionId=107",
                           "feiteng.trigram=T_KUN",
                           "feiteng.partner.key=Houxi",
                           "linggui.remainder=5"};
  QTest::newRow("remainder 5 on a yin day, by default")
      << QStringList{"--at", yinDayFive, "--json"}
      << yinDay + QStringList{"linggui.point=Чжао-хай (R.6)", "linggui.trigram=T_KUN", "linggui.number=5"};
  QTest::newRow("remainder 5 on a yin day, zhaohai")
      << QStringList{"--at", yinDayFive, "--json", "--tortoise-five", "zhaohai"}
      << yinDay + QStringList{"linggui.point=Чжао-хай (R.6)", "linggui.descriptionId=102"};
  QTest::newRow("remainder 5 on a yin day, yinyang")
      << QStringList{"--at", yinDayFive, "--json", "--tortoise-five=yinyang"}
      << yinDay + QStringList{"linggui.point=Нэй-гуань (MC.6)",
                              "linggui.trigram=T_GEN",
                              "linggui.number=5",
                              "linggui.vessel=Инь-вэй-май",
                              "linggui.descriptionId=108",
                              "linggui.next.0.point=Нэй-гуань (MC.6)"};
  const QStringList closedOthers{"nazi.code=GI",
                                 "nazi.source.key=Hegu",
                                 "nazi.source.module=Kzw.dll",
                                 "nazi.source.descriptionId=266",
                                 "feiteng.key=ZhaoHai",
                                 "feiteng.partner.key=LieQue",
                                 "feiteng.trigramName=Дуй"};
  QTest::newRow("closed cell, none") << QStringList{"--at", closedCell, "--json", "--ziwu-fill", "none"}
                                     << closedOthers +
                                            QStringList{"ziwu.cell=64", "ziwu.key=null", "ziwu.filledBy=null"};
  QTest::newRow("closed cell, partner") << QStringList{"--at", closedCell, "--json", "--ziwu-fill", "partner"}
                                        << closedOthers +
                                               QStringList{"ziwu.key=Shenmen",          "ziwu.point=Шэнь-мэнь (C.7)",
                                                           "ziwu.wushu=точка-быстрина", "ziwu.channel=канала сердца",
                                                           "ziwu.filledBy=partner",     "ziwu.duty=канала желудка"};
  QTest::newRow("closed cell, full") << QStringList{"--at", closedCell, "--json", "--ziwu-fill=full"}
                                     << closedOthers + QStringList{"ziwu.key=Shenmen", "ziwu.filledBy=partner"};
  QTest::newRow("cell only the rule opens, partner")
      << QStringList{"--at", ruleCell, "--json", "--ziwu-fill", "partner"}
      << QStringList{"ziwu.cell=7", "ziwu.key=null", "ziwu.filledBy=null", "nazi.code=C", "feiteng.key=WaiGuan"};
  QTest::newRow("cell only the rule opens, full") << QStringList{"--at", ruleCell, "--json", "--ziwu-fill", "full"}
                                                  << QStringList{"ziwu.key=Yangxi",
                                                                 "ziwu.filledBy=full",
                                                                 "ziwu.wushu=точка-река",
                                                                 "ziwu.descriptionId=263",
                                                                 "ziwu.next.0.text=Чи-цзэ (P.5)",
                                                                 "ziwu.next.1.text=Вэй-чжун (V.40)"};
  // Хоу-си's card in the catalogue is its five shu card, Kzw.dll's 228; the flying eight
  // gives its card as a confluent point, as the tortoise does.
  QTest::newRow("the flying eight opens Хоу-си: its Klg.dll card")
      << QStringList{"--at", "2005-06-15 10:30", "--json"}
      << QStringList{"feiteng.key=Houxi", "feiteng.module=Klg.dll", "feiteng.descriptionId=107",
                     "feiteng.partner.key=ShenMai", "feiteng.partner.descriptionId=101"};
  QTest::newRow("an open cell keeps its point, full")
      << QStringList{"--at", "2004-02-29 23:15", "--json", "--ziwu-fill", "full"}
      << QStringList{"ziwu.cell=61", "ziwu.key=Yangfu", "ziwu.filledBy=null", "feiteng.key=GongSun",
                     "nazi.reinforce.key=Zhongzhu"};
}

void TestCli::jsonReadings() {
  QFETCH(QStringList, arguments);
  QFETCH(QStringList, expected);
  const Run run = start("Korvel", arguments);
  QCOMPARE(run.status, 0);
  const QJsonObject report = QJsonDocument::fromJson(run.out).object();
  for (const QString& check : expected) {
    const QString path = check.section(u'=', 0, 0);
    QCOMPARE(path + u'=' + ValueAt(report, path), check);
  }
}

// Where no display can be opened, the windows say so in one line instead of the
// toolkit's abort; what needs no window works as ever.
void TestCli::withoutDisplay_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<Screen>("screen");
  QTest::addColumn<int>("status");
  const QStringList snapshot{"--snapshot", QDir::tempPath() + "/korvel-no-display"};
  const QStringList russian{"--lang", "ru"};
  const QStringList english{"--lang", "en"};
  QTest::newRow("the windows") << russian + QStringList{"--at", "2004-02-29 23:15"} << Screen::None << 1;
  QTest::newRow("--snapshot") << russian + snapshot << Screen::None << 1;
  QTest::newRow("the windows, a display named but not there")
      << russian + QStringList{"--at", "2004-02-29 23:15"} << Screen::Unreachable << 1;
  QTest::newRow("--snapshot, a display named but not there") << russian + snapshot << Screen::Unreachable << 1;
  QTest::newRow("English: the windows") << english + QStringList{"--at", "2004-02-29 23:15"} << Screen::None << 1;
  QTest::newRow("English: a display named but not there") << english + snapshot << Screen::Unreachable << 1;
  QTest::newRow("--json") << QStringList{"--json", "--at", "2004-02-29 23:15"} << Screen::None << 0;
  QTest::newRow("--check-data") << QStringList{"--check-data"} << Screen::None << 0;
  QTest::newRow("--help") << QStringList{"--help"} << Screen::None << 0;
  QTest::newRow("--version") << QStringList{"--version"} << Screen::None << 0;
}

// One line, in Russian and English (in the English edition in English alone), and status
// 1: never Qt's abort with its advice to reinstall the program.
void TestCli::withoutDisplay() {
  QFETCH(QStringList, arguments);
  QFETCH(Screen, screen);
  QFETCH(int, status);
#ifdef Q_OS_WIN
  if (status != 0) QSKIP("Windows shows the windows on its desktop, which needs no display named");
#endif
  const Run run =
      startAt(QDir(QStringLiteral(KORVEL_APP_DIR)).filePath(QStringLiteral("Korvel")), arguments, {}, screen);
  QCOMPARE(run.status, status);
  if (status == 0) {
    QVERIFY(!run.out.isEmpty());
    return;
  }
  const QString message = QString::fromUtf8(run.err);
  QCOMPARE(message.count(u'\n'), 1);
  const bool english = arguments.contains(QStringLiteral("en"));
  QVERIFY2(message.contains("QT_QPA_PLATFORM=offscreen") && message.contains("графический сеанс") != english &&
               message.contains("graphical session"),
           run.err.constData());
}

void TestCli::exitStatuses_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<int>("status");
  QTest::addColumn<QString>("stderrHolds");
  // A moment given out of the range is a mistake of the command line; the guard's own
  // words are for a clock, or for the sun that a longitude takes over the edge.
  QTest::newRow("--at after the range") << QStringList{"--at", "2100-01-01 00:00", "--json"} << 2
                                        << "Дата вне диапазона программы: 1901–2099.";
  QTest::newRow("--at before the range") << QStringList{"--at", "1900-12-31 23:59", "--json"} << 2
                                         << "Дата вне диапазона программы: 1901–2099.";
  // The moment given is in the years; the sun's time west of it is not: the mistake is the
  // command line's, not the computer's.
  QTest::newRow("the sun before the range")
      << QStringList{"--at", "1901-01-01 00:30", "--longitude", "-180", "--json"} << 2
      << "Момент --at по солнечному времени на долготе -180 выходит за 1901–2099 годы.\n";
  QTest::newRow("impossible moment") << QStringList{"--at", "2004-02-30 10:00", "--json"} << 2 << "2004-02-30";
  QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << "--bogus";
  QTest::newRow("longitude not a number") << QStringList{"--longitude", "восток", "--json"} << 2 << "«восток»";
  QTest::newRow("longitude out of range") << QStringList{"--longitude", "-181"} << 2 << "«-181»";
  QTest::newRow("--json and --snapshot")
      << QStringList{"--json", "--snapshot", QDir::tempPath()} << 2
      << "Параметры --json и --snapshot нельзя указывать вместе.\nСм. Korvel --help\n";
  QTest::newRow("--check-data and --json")
      << QStringList{"--check-data", "--json"} << 2 << "Параметры --check-data и --json нельзя указывать вместе.";
  QTest::newRow("--snapshot and --check-data") << QStringList{"--snapshot", QDir::tempPath(), "--check-data"} << 2
                                               << "Параметры --snapshot и --check-data нельзя указывать вместе.";
  QTest::newRow("unknown fill") << QStringList{"--json", "--ziwu-fill", "all"} << 2
                                << "Неверный способ «all»: нужен none, partner или full.\nСм. Korvel --help\n";
  QTest::newRow("fill without value") << QStringList{"--json", "--ziwu-fill"} << 2
                                      << "Параметру --ziwu-fill нужно значение.";
  QTest::newRow("unknown reading of 5") << QStringList{"--tortoise-five=neiguan", "--json"} << 2
                                        << "Неверное прочтение «neiguan»: нужно zhaohai или yinyang.";
  QTest::newRow("help") << QStringList{"--help"} << 0 << "";
  QTest::newRow("unknown point") << QStringList{"--when", "qwertyuiop"} << 2 << "Точка «qwertyuiop» не найдена.\n";
  QTest::newRow("misspelt point") << QStringList{"--when", "zusanly"} << 2
                                  << "Точка «zusanly» не найдена. Возможно, это: Цзу-сань-ли (E.36).";
  QTest::newRow("ambiguous point")
      << QStringList{"--when", "Тай"} << 2
      << "«Тай» подходит к нескольким точкам: Тай-бай (RP.3), Тай-и (E.23), Тай-си (R.3), Тай-чун (F.3), Тай-юань "
         "(P.9). Уточните.";
  QTest::newRow("a single letter") << QStringList{"--when", "ё"} << 2
                                   << "«ё» подходит к нескольким точкам: Е-мэнь (TR.2), Эр-мэнь (TR.21)";
  QTest::newRow("a prescription with an unknown point")
      << QStringList{"--when", "E.36, qwertyuiop"} << 2 << "Точка «qwertyuiop» не найдена.\n";
  QTest::newRow("a prescription of more than twenty points")
      << QStringList{"--when",
                     "P.5, P.7, P.8, P.9, P.10, P.11, GI.1, GI.2, GI.3, GI.4, GI.5, GI.11, E.36, E.41, E.42, "
                     "E.43, E.44, E.45, RP.1, RP.2, RP.3"}
      << 2 << "В назначении больше 20 точек: уберите лишние.";
  QTest::newRow("a point no method opens")
      << QStringList{"--when", "RP.6"} << 2
      << "Сань-инь-цзяо (RP.6) не открывается ни одним из четырех методов: они открывают только пять шу-точек, "
         "точки-юань и восемь точек слияния.\n";
  QTest::newRow("a point no method opens, by its characters")
      << QStringList{"--when", "百会"} << 2 << "Бай-хуэй (VG.20) не открывается ни одним из четырех методов";
  QTest::newRow("too many days") << QStringList{"--when", "E.36", "--days", "61"} << 2
                                 << "Неверное число дней «61»: нужно от 1 до 60.";
  QTest::newRow("no days") << QStringList{"--when", "E.36", "--days", "0"} << 2
                           << "Неверное число дней «0»: нужно от 1 до 60.";
  QTest::newRow("negative days") << QStringList{"--when", "E.36", "--days", "-1"} << 2
                                 << "Неверное число дней «-1»: нужно от 1 до 60.";
  QTest::newRow("the most days") << QStringList{"--when", "E.36", "--from", "2004-03-01", "--days", "60"} << 0 << "";
  QTest::newRow("start before the years")
      << QStringList{"--when", "E.36", "--from", "1900-12-31"} << 2 << "Неверная дата «1900-12-31»";
  QTest::newRow("start after the years") << QStringList{"--when", "E.36", "--from", "2100-01-01"} << 2
                                         << "Неверная дата «2100-01-01»";
  QTest::newRow("start on the first day of the years")
      << QStringList{"--when", "E.36", "--from", "1901-01-01"} << 0 << "";
  QTest::newRow("start on the last day of the years")
      << QStringList{"--when", "E.36", "--from", "2099-12-31"} << 0 << "";
  QTest::newRow("--from without --when") << QStringList{"--from", "2004-03-01", "--json"} << 2
                                         << "Параметры --from, --days и --output действуют только вместе с --when.";
  QTest::newRow("--when and --snapshot") << QStringList{"--when", "E.36", "--snapshot", QDir::tempPath()} << 2
                                         << "Параметры --when и --snapshot нельзя указывать вместе.";
  QTest::newRow("file of no format") << QStringList{"--when", "E.36", "--output", QDir::temp().filePath("e36.txt")} << 2
                                     << "нужно расширение .ics, .pdf, .rtf, .csv или .html.";
  QTest::newRow("report of no format") << QStringList{"--report", QDir::temp().filePath("report.ics")} << 2
                                       << "нужно расширение .pdf, .rtf или .html.";
  QTest::newRow("an option twice") << QStringList{"--report", "a.html", "--report", "b.html"} << 2
                                   << "Параметр --report задан дважды.\nСм. Korvel --help\n";
  // A terminal is not told to change its colours, nor a message split by a line break.
  QTest::newRow("control characters echoed")
      << QStringList{"--when", "E\x1B[31m.\n36"} << 2 << "Точка «E\\x1B[31m.\\x0A36» не найдена.\n";
  QTest::newRow("a placeholder echoed") << QStringList{"--when", "E.36", "--days", "%2"} << 2
                                        << "Неверное число дней «%2»: нужно от 1 до 60.";
  QTest::newRow("file in no folder") << QStringList{"--when", "E.36", "--output",
                                                    QDir::temp().filePath("no such folder/e36.ics")}
                                     << 1 << "Не удалось записать файл";
}

void TestCli::exitStatuses() {
  QFETCH(QStringList, arguments);
  QFETCH(int, status);
  QFETCH(QString, stderrHolds);
  const Run run = start("Korvel", arguments);
  QCOMPARE(run.status, status);
  QVERIFY2(QString::fromUtf8(run.err).contains(stderrHolds), run.err.constData());
  if (status == 1) QCOMPARE(run.out, QByteArray());
}

#ifdef Q_OS_WIN
namespace {

// The system's reason for an error, as the program words it.
QString SystemMessage(DWORD error) {
  wchar_t* text = nullptr;
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  const QString message = QString::fromWCharArray(text, static_cast<qsizetype>(length)).trimmed();
  LocalFree(text);
  return message;
}

}  // namespace

// Windows has no device of a full disk, and gives a program started without a standard
// output the console instead; a file opened for reading only takes no output either.
void TestCli::outputLost_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("reason");  ///< empty: the case does not arise on Windows
  const QStringList json{"--json", "--at", "2004-02-29 23:15"};
  const QString denied = SystemMessage(ERROR_ACCESS_DENIED);
  QTest::newRow("--json to a file open for reading only") << json << denied;
  QTest::newRow("--check-data to a file open for reading only") << QStringList{"--check-data"} << denied;
  QTest::newRow("--help to a file open for reading only") << QStringList{"--help"} << denied;
  QTest::newRow("--version to a file open for reading only") << QStringList{"--version"} << denied;
  QTest::newRow("--json to a closed stdout") << json << QString();
}

void TestCli::outputLost() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, reason);
  if (reason.isEmpty())
    QSKIP("A program started on Windows without a standard output writes to the console it was started from");
  QTemporaryDir dir;
  const QString path = QDir::toNativeSeparators(dir.filePath("out.txt"));
  QFile(path).open(QIODevice::WriteOnly);
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  const HANDLE readOnly = CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited, OPEN_EXISTING, 0, nullptr);
  QVERIFY(readOnly != INVALID_HANDLE_VALUE);
  QProcess process;
  process.setCreateProcessArgumentsModifier([readOnly](QProcess::CreateProcessArguments* start) {
    start->startupInfo->hStdOutput = readOnly;
    start->inheritHandles = true;
  });
  process.start(QDir(QStringLiteral(KORVEL_APP_DIR)).filePath(QStringLiteral("Korvel")), arguments);
  QVERIFY(process.waitForFinished(60000));
  CloseHandle(readOnly);
  QCOMPARE(process.exitCode(), 1);
  QCOMPARE(QString::fromUtf8(process.readAllStandardError()), "Не удалось записать вывод: " + reason + "\n");
}
#else
void TestCli::outputLost_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("redirection");
  QTest::addColumn<QString>("reason");
  const QStringList json{"--json", "--at", "2004-02-29 23:15"};
  const QString full = ">/dev/full", closed = ">&-";
  const QString noSpace = "No space left on device", badDescriptor = "Bad file descriptor";
  QTest::newRow("--json to a full disk") << json << full << noSpace;
  QTest::newRow("--check-data to a full disk") << QStringList{"--check-data"} << full << noSpace;
  QTest::newRow("--help to a full disk") << QStringList{"--help"} << full << noSpace;
  QTest::newRow("--version to a full disk") << QStringList{"--version"} << full << noSpace;
  QTest::newRow("--json to a closed stdout") << json << closed << badDescriptor;
  QTest::newRow("--version to a closed stdout") << QStringList{"--version"} << closed << badDescriptor;
  // Qt opens descriptors of its own, which must not take the closed stdout's place.
  QTest::newRow("--check-data to a closed stdout") << QStringList{"--check-data"} << closed << badDescriptor;
}

// Output that could not be written is a failure, said on stderr with the system's reason.
void TestCli::outputLost() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, redirection);
  QFETCH(QString, reason);
  // The shell redirects stdout; the C.UTF-8 locale gives the system's reason in English.
  const QString command = "LC_ALL=C.UTF-8 exec \"$0\" \"$@\" " + redirection;
  const QString program = QDir(QStringLiteral(KORVEL_APP_DIR)).filePath(QStringLiteral("Korvel"));
  const Run run = startAt("/bin/sh", QStringList{"-c", command, program} + arguments, {});
  QCOMPARE(run.status, 1);
  QCOMPARE(QString::fromUtf8(run.err), "Не удалось записать вывод: " + reason + "\n");
}
#endif

// The ten days of Цзу-сань-ли from 1 March 2004: the Ziwu by the branches opens it as the
// stomach's own point every day at 7:00—9:00, the Ziwu by the stems from 23:00 on 2 March,
// the double-hour 1 of the Синь day (cell 85); no confluent method opens it.
void TestCli::when() {
  const Run run = start("Korvel", {"--when", "E.36", "--from", "2004-03-01", "--days", "10", "--json"});
  QCOMPARE(run.status, 0);
  const QJsonArray openings = QJsonDocument::fromJson(run.out).array();
  QStringList found;
  for (const QJsonValue& value : openings) {
    const QJsonObject o = value.toObject();
    QCOMPARE(o["point"].toString(), QStringLiteral("Цзу-сань-ли (E.36)"));
    QVERIFY(!o.contains("clock"));
    found << QStringList{o["date"].toString(),  o["start"].toString(),  o["end"].toString(),
                         o["label"].toString(), o["method"].toString(), o["role"].toString()}
                 .join(u' ');
  }
  QStringList expected;
  for (int day = 1; day <= 10; ++day) {
    const QString date = QStringLiteral("2004-03-%1").arg(day, 2, 10, QChar('0'));
    expected << date + " " + date + "T07:00 " + date + "T09:00 7:00—9:00 nazi собственная точка";
    if (day == 2) expected << "2004-03-02 2004-03-02T23:00 2004-03-03T01:00 23:00—1:00 ziwu открыта";
  }
  QCOMPARE(found, expected);

  // A prescription: the openings of every point, each naming its point.
  const Run both = start("Korvel", {"--when", "E.36, GI.4", "--from", "2004-03-01", "--days", "3", "--json"});
  QCOMPARE(both.status, 0);
  QSet<QString> points;
  for (const QJsonValue& value : QJsonDocument::fromJson(both.out).array()) points.insert(value["point"].toString());
  QCOMPARE(points, (QSet<QString>{"Цзу-сань-ли (E.36)", "Хэ-гу (GI.4)"}));

  // The WHO's codes and the traditional characters name the same points.
  for (const auto& [typed, point] : {std::pair{"ST36", "Цзу-сань-ли (E.36)"}, std::pair{"LI4", "Хэ-гу (GI.4)"},
                                     std::pair{"太淵", "Тай-юань (P.9)"}}) {
    const Run named = start("Korvel", {"--when", typed, "--from", "2004-03-01", "--days", "1"});
    QCOMPARE(named.status, 0);
    QVERIFY2(QString::fromUtf8(named.out).startsWith(QString::fromUtf8(point) + ", 01.03.2004"), named.out.constData());
  }

  // With a longitude, each has its clock times; the readable table has the clock column.
  const Run solar =
      start("Korvel", {"--when", "足三里", "--from", "2004-03-01", "--days", "1", "--longitude", "37.62"});
  QCOMPARE(solar.status, 0);
  QVERIFY2(QString::fromUtf8(solar.out).contains(QRegularExpression(QStringLiteral(
               "Дата\\s+Время\\s+Часы\\s+Метод\\s+Роль\\n01\\.03\\.2004, пн\\s+7:00—9:00\\s+\\d+:\\d\\d—\\d+:\\d\\d"))),
           solar.out.constData());
}

void TestCli::whenWritesFiles_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("file");
  QTest::addColumn<QByteArray>("begins");
  const QStringList when{"--when", "Хоу-си", "--from", "2004-03-01", "--days", "3", "--output"};
  QTest::newRow("iCalendar") << when << "houxi.ics" << QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n");
  QTest::newRow("PDF") << when << "houxi.pdf" << QByteArray("%PDF-");
  QTest::newRow("RTF") << when << "houxi.rtf" << QByteArray("{\\rtf1");
  QTest::newRow("CSV") << when << "houxi.csv" << QByteArray("\xEF\xBB\xBF\xD0\x94\xD0\xB0\xD1\x82\xD0\xB0,");
  QTest::newRow("ten-day report as PDF") << QStringList{"--at", "2004-03-01 10:00", "--report"} << "report.pdf"
                                         << QByteArray("%PDF-");
  QTest::newRow("ten-day report as HTML")
      << QStringList{"--at", "2004-03-01 10:00", "--report"} << "report.html" << QByteArray("<!DOCTYPE HTML");
}

// Without a display: a file needs no graphical session.
void TestCli::whenWritesFiles() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, file);
  QFETCH(QByteArray, begins);
  QTemporaryDir dir;
  const QString path = QDir(dir.path()).filePath(file);
  const Run run = startAt(QDir(QStringLiteral(KORVEL_APP_DIR)).filePath(QStringLiteral("Korvel")), arguments << path,
                          QStringLiteral(KORVEL_APP_DIR), Screen::None);
  QCOMPARE(run.status, 0);
  QCOMPARE(run.out, QByteArray());
  QFile written(path);
  QVERIFY(written.open(QIODevice::ReadOnly));
  QVERIFY2(written.readAll().startsWith(begins), qPrintable(file));
}

// Each export on a full disk: status 1 with the reason, and the file saved before kept
// byte for byte, with nothing left beside it.
void TestCli::fullDisk_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("file");
  const QStringList when{"--when", "Хоу-си", "--from", "2004-03-01", "--days", "60", "--output"};
  const QStringList report{"--at", "2004-03-01 10:00", "--report"};
  for (const char* file : {"houxi.pdf", "houxi.rtf", "houxi.html", "houxi.csv", "houxi.ics"})
    QTest::newRow(file) << when << QString::fromLatin1(file);
  QTest::newRow("report.pdf") << report << "report.pdf";
  QTest::newRow("report.html") << report << "report.html";
}

void TestCli::fullDisk() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, file);
  const korvel::test::SmallDisk disk;
  if (!disk.unavailable().isEmpty()) QSKIP(qPrintable(disk.unavailable()));
  const QString path = disk.filePath(file);
  const QByteArray old("saved before, and kept");
  QFile previous(path);
  QVERIFY(previous.open(QIODevice::WriteOnly) && previous.write(old) == old.size());
  previous.close();
  disk.fill();
  const Run run = start("Korvel", arguments << path);
  QCOMPARE(run.status, 1);
  QCOMPARE(QString::fromUtf8(run.err), QStringLiteral("Не удалось записать файл %1: на диске нет места\n").arg(path));
  QVERIFY(previous.open(QIODevice::ReadOnly));
  QCOMPARE(previous.readAll(), old);
  QCOMPARE(disk.names(), QStringList{file});
}

// A device, a FIFO and a link to a device in the file's place: refused at once, the node
// left as it was. Opened for writing, the FIFO would block the program for ever.
void TestCli::nodeTargets_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("node");
  const QStringList when{"--when", "Хоу-си", "--from", "2004-03-01", "--output"};
  const QStringList report{"--at", "2004-03-01 10:00", "--report"};
#ifdef Q_OS_WIN
  QTest::newRow("NUL as --output") << when << "NUL.pdf";
  QTest::newRow("NUL as --report") << report << "NUL.html";
#else
  for (const char* node : {"device", "FIFO", "link to a device"}) {
    QTest::addRow("%s as --output", node) << when << QString::fromLatin1(node);
    QTest::addRow("%s as --report", node) << report << QString::fromLatin1(node);
  }
#endif
}

void TestCli::nodeTargets() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, node);
  QTemporaryDir dir;
  QString path = QDir(dir.path()).filePath(QStringLiteral("node.pdf"));
#ifdef Q_OS_WIN
  path = node;
#else
  const QByteArray name = QFile::encodeName(path);
  if (node == u"device" && ::mknod(name.constData(), S_IFCHR | 0644, makedev(1, 3)) != 0)
    QSKIP("only root makes a device node");
  if (node == u"FIFO") QVERIFY(::mkfifo(name.constData(), 0644) == 0);
  if (node == u"link to a device") QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
  struct stat before {};
  QVERIFY(::lstat(name.constData(), &before) == 0);
#endif
  const Run run = start("Korvel", arguments << path);
  QCOMPARE(run.status, 1);
  QVERIFY2(QString::fromUtf8(run.err).contains(QStringLiteral("это не обычный файл")), run.err.constData());
#ifndef Q_OS_WIN
  struct stat after {};
  QVERIFY(::lstat(name.constData(), &after) == 0);
  QCOMPARE(after.st_mode, before.st_mode);
  QCOMPARE(after.st_rdev, before.st_rdev);
  QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
           QStringList{QStringLiteral("node.pdf")});
#endif
}

// Two tours at the same moment give the same files, byte for byte: each window is taken
// once it is laid out whole. Each is an ordinary compressed PNG.
void TestCli::snapshot() {
  QTemporaryDir first;
  QTemporaryDir second;
  for (const QTemporaryDir* dir : {&first, &second}) {
    const Run run = start("Korvel", {"--at", "2004-02-29 23:15", "--snapshot", dir->path()});
    QCOMPARE(run.status, 0);
    // Qt's notices that mean nothing to a user are not printed either.
    QVERIFY2(run.err.isEmpty(), run.err.constData());
  }
  for (const char* name : {"main.png", "about.png", "linggui.png", "bamai.png", "wushu.png", "point.png", "help.png",
                           "ziwu.png", "report.png", "planner.png"}) {
    const QString fileName = QString::fromLatin1(name);
    QFile taken(QDir(first.path()).filePath(fileName));
    QFile again(QDir(second.path()).filePath(fileName));
    QVERIFY2(taken.open(QIODevice::ReadOnly) && again.open(QIODevice::ReadOnly), name);
    const QByteArray bytes = taken.readAll();
    QVERIFY2(!QImage::fromData(bytes, "PNG").isNull(), name);
    QVERIFY2(bytes.size() < 150 * 1024, name);
    QVERIFY2(bytes == again.readAll(), name);
  }
}

// A system that refuses every new thread: the tour ends at once with the program's line
// and status 1, where Qt's painting would wait for ever for a helper that never started.
// Each thread's stack is as large as the limit of the stack, here a terabyte, which no
// system that counts its memory gives.
void TestCli::threadRefused() {
#ifdef Q_OS_WIN
  QSKIP("Windows sets no limit to the stack of a thread");
#else
  QTemporaryDir dir;
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  process.setProcessEnvironment(environment);
  process.setChildProcessModifier([] {
    const rlimit stack{rlim_t{1} << 40, rlim_t{1} << 40};
    ::setrlimit(RLIMIT_STACK, &stack);
  });
  process.start(QDir(QStringLiteral(KORVEL_APP_DIR)).filePath(QStringLiteral("Korvel")),
                {"--at", "2004-02-29 23:15", "--snapshot", dir.path()});
  QVERIFY(process.waitForFinished(60000));
  if (process.exitCode() == 0) QSKIP("this system gives a thread a stack of a terabyte");
  QCOMPARE(process.exitCode(), 1);
  QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
           QStringLiteral("Система не дала программе нового потока (не хватает памяти или достигнут предел числа "
                          "процессов): программа закрывается.\n"));
  // What was taken before is whole.
  for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
    QVERIFY2(!QImage(QDir(dir.path()).filePath(name), "PNG").isNull(), qPrintable(name));
#endif
}

// A FIFO in the place of a picture: the tour goes on without it and ends with status 1;
// opened, the FIFO would have kept it waiting for ever.
void TestCli::snapshotOverAFifo() {
#ifdef Q_OS_WIN
  QSKIP("Windows has no FIFO in a folder");
#else
  QTemporaryDir dir;
  const QString fifo = QDir(dir.path()).filePath(QStringLiteral("main.png"));
  QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0644) == 0);
  const Run run = start("Korvel", {"--at", "2004-02-29 23:15", "--snapshot", dir.path()});
  QCOMPARE(run.status, 1);
  QCOMPARE(
      QString::fromUtf8(run.err),
      QStringLiteral("Не удалось записать файл %1: это не обычный файл, а устройство, канал или сокет\n").arg(fifo));
  QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
  QVERIFY(!QImage(QDir(dir.path()).filePath(QStringLiteral("about.png")), "PNG").isNull());
#endif
}

// A system without fonts would draw the text as black bars: no PDF, and a message.
void TestCli::pdfWithoutFonts() {
#ifdef Q_OS_WIN
  QSKIP("Windows always has its fonts");
#else
  QTemporaryDir dir;
  const QString config = QDir(dir.path()).filePath(QStringLiteral("fonts.conf"));
  QFile file(config);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("<?xml version=\"1.0\"?><fontconfig><dir>" + QFile::encodeName(dir.path()) + "</dir><cachedir>" +
             QFile::encodeName(dir.path()) + "</cachedir></fontconfig>");
  file.close();
  const QString pdf = QDir(dir.path()).filePath(QStringLiteral("report.pdf"));
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("FONTCONFIG_FILE", config);
  process.setProcessEnvironment(environment);
  process.start(QDir(QStringLiteral(KORVEL_APP_DIR)).filePath(QStringLiteral("Korvel")),
                {"--at", "2004-03-01 10:00", "--report", pdf});
  QVERIFY(process.waitForFinished(60000));
  QCOMPARE(process.exitCode(), 1);
  QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
           QStringLiteral("Не удалось записать файл %1: в системе нет шрифтов, чтобы написать текст\n").arg(pdf));
  QVERIFY(!QFile::exists(pdf));
#endif
}

// A folder holding a copy of the program with the build's modules and help texts, so
// that the program finds them beside itself as a user's installation would.
using korvel::test::Installation;

void TestCli::checkData_data() {
  QTest::addColumn<QString>("breakage");
  QTest::addColumn<int>("status");
  QTest::addColumn<QStringList>("lines");
  QTest::newRow("everything in place") << "" << 0 << QStringList{"Данные в порядке."};
  QTest::newRow("Kwzg.dll without one picture") << "picture" << 1 << QStringList{"Kwzg.dll: нет рисунка ZHI_05"};
  // The windows still show such a module's pictures, only not sharp at a higher pixel density.
  QStringList noCopies;
  for (const auto& [kind, count] : {std::pair("GAN", 10), std::pair("ZHI", 12)})
    for (int sign = 1; sign <= count; ++sign)
      noCopies << QStringLiteral("Kwzg.dll: нет рисунка %1_%2.2X").arg(kind).arg(sign, 2, 10, QChar('0'));
  QTest::newRow("Kwzg.dll without the double-size copies") << "copies" << 1 << noCopies;
  QTest::newRow("no module") << "module" << 1 << QStringList{"Klg.dll: модуль не открывается: нет такого файла"};
  QTest::newRow("a help text that is not RTF")
      << "help" << 1 << QStringList{"Bamai.dat: не в формате RTF (не начинается с {\\rtf)"};
  QTest::newRow("a template placeholder twice, another missing")
      << "template" << 1
      << QStringList{"gan03.dat: DAY_04 должен встречаться ровно один раз, а встречается: 2",
                     "gan03.dat: DAY_05 должен встречаться ровно один раз, а встречается: 0"};
  QStringList noTemplates;
  for (int stem = 1; stem <= 10; ++stem)
    noTemplates << QStringLiteral("gan%1.dat: файл не найден или не читается").arg(stem, 2, 10, QChar('0'));
  QTest::newRow("no templates") << "templates" << 1 << noTemplates;
}

// One line per problem, each naming the file and what it lacks; a summary when none.
void TestCli::checkData() {
  QFETCH(QString, breakage);
  QFETCH(int, status);
  QFETCH(QStringList, lines);
  const Installation installation;
  if (breakage == "templates") installation.removeTemplates();
  if (breakage == "picture") installation.replace("Kwzg.dll", QStringLiteral(KWZG_WITHOUT_ZHI_05));
  if (breakage == "copies") installation.replace("Kwzg.dll", QStringLiteral(KWZG_SINGLE_SIZE));
  if (breakage == "module") QFile::remove(installation.path("Klg.dll"));
  if (breakage == "help") installation.write("Bamai.dat", "plain text");
  if (breakage == "template")
    installation.write("gan03.dat", "{\\rtf1 DAY_01 DAY_02 DAY_03 DAY_04 DAY_04 DAY_06 DAY_07 DAY_08 DAY_09 DAY_10}");
  const Run run = startAt(installation.path("Korvel"), {"--check-data"}, installation.folder());
  QCOMPARE(run.status, status);
  const QStringList out = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
  if (status == 0) {
    QCOMPARE(out.size(), 1);
    QVERIFY2(out[0].startsWith(lines[0]), qPrintable(out[0]));
  } else {
    QCOMPARE(out, lines);
  }
}

void TestCli::resdump_data() {
  const QString app = QStringLiteral(KORVEL_APP_DIR);
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<int>("status");
  QTest::addColumn<QString>("outHolds");
  QTest::newRow("list") << QStringList{app + "/Kwzg.dll"} << 0 << "bitmap ZHI_12 24x24";
  QTest::newRow("string") << QStringList{app + "/Kzw.dll", "string", "233"} << 0 << "Цзу-сань-ли";
  QTest::newRow("absent string") << QStringList{app + "/Kzw.dll", "string", "105"} << 1 << "";
  QTest::newRow("English string") << QStringList{app + "/Kzw.dll", "string", "233", "en"} << 0
                                  << QStringLiteral("Zúsānlǐ (ST36), 足三里 —");
  QTest::newRow("Russian string alone") << QStringList{app + "/Klg.dll", "string", "109", "ru"} << 0 << "Ле-цюэ";
  QTest::newRow("the translation below its original")
      << QStringList{app + "/Klg.dll", "string", "109", "all"} << 0 << QStringLiteral("\nen\tLièquē (LU7)");
  QTest::newRow("absent English string") << QStringList{app + "/Kzw.dll", "string", "105", "en"} << 1 << "";
  QTest::newRow("unknown language") << QStringList{app + "/Kzw.dll", "string", "233", "de"} << 2 << "";
  QTest::newRow("absent bitmap") << QStringList{app + "/Kwzg.dll", "bitmap", "GAN_11", "/dev/null"} << 1 << "";
  QTest::newRow("not a module") << QStringList{app + "/Korvel"} << 2 << "";
  QTest::newRow("no such file") << QStringList{app + "/nothing.dll"} << 2 << "";
  QTest::newRow("wrong usage") << QStringList{} << 2 << "";
}

void TestCli::resdump() {
  QFETCH(QStringList, arguments);
  QFETCH(int, status);
  QFETCH(QString, outHolds);
  const Run run = start("resdump", arguments);
  QCOMPARE(run.status, status);
  QVERIFY(QString::fromUtf8(run.out).contains(outHolds));
  QCOMPARE(run.err.isEmpty(), status == 0);
}

void TestCli::resdumpSavesABitmap() {
  QTemporaryDir dir;
  const QString png = dir.filePath("gan.png");
  QCOMPARE(start("resdump", {QStringLiteral(KORVEL_APP_DIR "/Kwzg.dll"), "bitmap", "GAN_01", png}).status, 0);
  QCOMPARE(QImage(png).size(), QSize(24, 24));
}

QTEST_GUILESS_MAIN(TestCli)
#include "test_cli.moc"
