// Ломеран: the entry. Reads the command line and picks the clock; then prints the JSON or
// checks the data without a window, or creates the windows in their fixed order and
// runs the event loop (or the snapshot tour).
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QMessageBox>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/application.h"
#include "app/check_data.h"
#include "app/command_line.h"
#include "app/date_line.h"
#include "app/json_report.h"
#include "app/snapshot.h"
#include "app/startup.h"
#include "app/time_source.h"
#include "calendar/clock.h"
#include "calendar/local_time.h"
#include "files/error_report.h"

using namespace korvel;

namespace {

std::unique_ptr<Clock> MakeClock(const Options& options, const QTimeZone& zone) {
  if (options.at) return std::make_unique<SimulatedClock>(*options.at);
  return std::make_unique<SystemClock>(zone);
}

void PrintTo(std::FILE* stream, const QString& text) { std::fputs(text.toUtf8().constData(), stream); }

// A closed stdout would be taken by the next descriptor opened, such as Qt's event
// notifier, and the output would go there. /dev/null opened for reading keeps the place:
// writes fail with EBADF, as on the closed descriptor.
void HoldClosedStdout() {
  if (fcntl(STDOUT_FILENO, F_GETFD) != -1) return;
  // The lowest free descriptor: stdin, when that is closed too, which then reads nothing.
  if (open("/dev/null", O_RDONLY) == STDIN_FILENO) dup2(STDIN_FILENO, STDOUT_FILENO);
}

// Everything meant for stdout goes through here, in one piece, and ends the program with
// status. The buffer hides a closed stdout or a full disk until the flush; output that
// was lost must not end as a success.
int PrintOutput(const QByteArray& output, int status) {
  if (std::fputs(output.constData(), stdout) >= 0 && std::fflush(stdout) == 0) return status;
  PrintTo(stderr, QStringLiteral("Не удалось записать вывод: %1\n").arg(QString::fromLocal8Bit(std::strerror(errno))));
  return 1;
}

// Help and version are output; a mistake goes to stderr and keeps its own status.
int ExitAtOnce(const ImmediateExit& exit) {
  if (!exit.toStandardError) return PrintOutput(exit.text.toUtf8(), exit.status);
  PrintTo(stderr, exit.text);
  return exit.status;
}

// The guard looks at the moment the signs are computed from, as the main window does.
int PrintJson(const TimeSource& time, const Options& options) {
  const TimeSource::Reading now = time.Read();
  if (const auto refusal = DateGuardMessage(now.signs().year)) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(refusal->size()), refusal->data());
    return 1;
  }
  return PrintOutput(MomentJson(now, options.longitude, options.readings), 0);
}

// Looks at the data only, so it needs no windows and no display.
int PrintDataCheck(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const DataCheck check = CheckData();
  if (!check.problems.isEmpty()) return PrintOutput((check.problems.join(u'\n') + u'\n').toUtf8(), 1);
  return PrintOutput((Summary(check) + u'\n').toUtf8(), 0);
}

// The date guard's message box; the program ends after it.
void RefuseInMessageBox(const QString& message) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка"), message, QMessageBox::Ok);
  box.exec();
  QApplication::exit(1);
}

// Without any of these, Qt's platform plugin would abort with a list of plugins.
bool DisplayNamed() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    if (!qEnvironmentVariableIsEmpty(variable)) return true;
  return false;
}

constexpr char kNoDisplay[] =
    "Ломерану нужен графический сеанс; для --snapshot без экрана задайте QT_QPA_PLATFORM=offscreen. "
    "Lomeran needs a graphical session; for --snapshot without a screen, set QT_QPA_PLATFORM=offscreen.\n";

// Nobody can answer a message box while the windows are photographed.
void RefuseOnStandardError(const QString& message) {
  PrintTo(stderr, message + u'\n');
  QApplication::exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  HoldClosedStdout();
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const ParsedCommandLine parsed = ParseCommandLine(arguments);
  if (parsed.exit) return ExitAtOnce(*parsed.exit);
  const Options& options = parsed.options;
  // The clock and the solar time read the one zone.
  const QTimeZone zone = SystemZone();
  const std::unique_ptr<Clock> clock = MakeClock(options, zone);
  const TimeSource time(*clock, options.longitude, zone);
  if (options.mode == Options::Mode::Json) return PrintJson(time, options);
  if (options.mode == Options::Mode::CheckData) return PrintDataCheck(argc, argv);

  if (!DisplayNamed()) {
    std::fputs(kNoDisplay, stderr);
    return 1;
  }
  Application app(argc, argv);
  // Windows hide rather than close; the program ends with the main window alone.
  QApplication::setQuitOnLastWindowClosed(false);
  const bool snapshot = options.mode == Options::Mode::Snapshot;
  // Nobody reads a message box during the tour: each message goes to stderr, and a tour
  // that met one ends with status 1.
  bool errorShown = false;
  if (snapshot) SetErrorSink([&errorShown](const QString& message) {
    PrintTo(stderr, message + u'\n');
    errorShown = true;
  });

  Windows windows(time, snapshot ? RefuseOnStandardError : RefuseInMessageBox);
  if (windows.dateRefused()) return 1;
  if (snapshot) {
    const int status = RunSnapshot(windows.set(), options.snapshotDir);
    return errorShown ? 1 : status;
  }
  windows.set().main->show();
  return QApplication::exec();
}
