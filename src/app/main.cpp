// Ломеран: the entry. Reads the command line and picks the clock; then prints the JSON or
// checks the data without a window, or creates the windows in their fixed order and
// runs the event loop (or the snapshot tour).
#include <QCoreApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimeZone>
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
#include "io/console.h"

using namespace korvel;

namespace {

std::unique_ptr<Clock> MakeClock(const Options& options, const QTimeZone& zone) {
  if (options.at) return std::make_unique<SimulatedClock>(*options.at);
  return std::make_unique<SystemClock>(zone);
}

// Everything meant for stdout goes through here, in one piece, and ends the program with
// status. Output that was lost, to a closed stdout or a full disk, must not end as a
// success.
int PrintOutput(const QString& output, int status) {
  const QString failure = WriteTo(Stream::Output, output);
  if (failure.isEmpty()) return status;
  WriteTo(Stream::Error, QStringLiteral("Не удалось записать вывод: %1\n").arg(failure));
  return 1;
}

// Help and version are output; a mistake goes to stderr and keeps its own status.
int ExitAtOnce(const ImmediateExit& exit) {
  if (!exit.toStandardError) return PrintOutput(exit.text, exit.status);
  WriteTo(Stream::Error, exit.text);
  return exit.status;
}

// The guard looks at the moment the signs are computed from, as the main window does.
int PrintJson(const TimeSource& time, const Options& options) {
  const TimeSource::Reading now = time.Read();
  if (const auto refusal = DateGuardMessage(now.signs().year)) {
    WriteTo(Stream::Error, QString::fromUtf8(refusal->data(), static_cast<qsizetype>(refusal->size())) + u'\n');
    return 1;
  }
  return PrintOutput(QString::fromUtf8(MomentJson(now, options.longitude, options.readings)), 0);
}

// Looks at the data only, so it needs no windows and no display.
int PrintDataCheck(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const DataCheck check = CheckData();
  if (!check.problems.isEmpty()) return PrintOutput(check.problems.join(u'\n') + u'\n', 1);
  return PrintOutput(Summary(check) + u'\n', 0);
}

// The date guard's message box; the program ends after it.
void RefuseInMessageBox(const QString& message) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка"), message, QMessageBox::Ok);
  box.exec();
  QApplication::exit(1);
}

constexpr char kNoDisplay[] =
    "Ломерану нужен графический сеанс; для --snapshot без экрана задайте QT_QPA_PLATFORM=offscreen. "
    "Lomeran needs a graphical session; for --snapshot without a screen, set QT_QPA_PLATFORM=offscreen.\n";

// Nobody can answer a message box while the windows are photographed.
void RefuseOnStandardError(const QString& message) {
  WriteTo(Stream::Error, message + u'\n');
  QApplication::exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  PrepareStandardStreams();
  const ParsedCommandLine parsed = ParseCommandLine(CommandLineArguments(argc, argv));
  if (parsed.exit) return ExitAtOnce(*parsed.exit);
  const Options& options = parsed.options;
  // The clock and the solar time read the one zone.
  const QTimeZone zone = SystemZone();
  const std::unique_ptr<Clock> clock = MakeClock(options, zone);
  const TimeSource time(*clock, options.longitude, zone);
  if (options.mode == Options::Mode::Json) return PrintJson(time, options);
  if (options.mode == Options::Mode::CheckData) return PrintDataCheck(argc, argv);

  if (!ScreenAvailable()) {
    WriteTo(Stream::Error, QString::fromUtf8(kNoDisplay));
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
    WriteTo(Stream::Error, message + u'\n');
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
