// Ломеран: the entry. Chooses the edition, reads the command line and picks the clock;
// then prints the JSON or checks the data without a window, or creates the windows in
// their fixed order and runs the event loop (or the snapshot tour).
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPoint>
#include <QStringList>
#include <QTimeZone>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/application.h"
#include "app/check_data.h"
#include "app/command_line.h"
#include "app/edition_choice.h"
#include "app/json_report.h"
#include "app/method_registry.h"
#include "app/qt_messages.h"
#include "app/qt_translation.h"
#include "app/running_copy.h"
#include "app/settings_problem.h"
#include "app/snapshot.h"
#include "app/startup.h"
#include "app/when_command.h"
#include "calendar/boundary_timer.h"
#include "calendar/clock.h"
#include "calendar/date_line.h"
#include "calendar/day_hour_signs.h"
#include "calendar/local_time.h"
#include "calendar/solar_time.h"
#include "calendar/time_source.h"
#include "files/error_report.h"
#include "io/console.h"
#include "settings/kept_settings.h"
#include "settings/settings_storage.h"
#include "text/edition.h"
#include "widgets/fixed_dialog.h"

using namespace korvel;

namespace {

// The texts of the run itself, in its edition.
struct Program {
  Q_DECLARE_TR_FUNCTIONS(korvel::Program)
};

// How far each further copy of the program opens from the one before.
constexpr QPoint kCopyOffset(32, 32);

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
  WriteTo(Stream::Error, Program::tr("Не удалось записать вывод: %1\n").arg(failure));
  return 1;
}

// A moment given with --at in the years of the program may still leave them where the
// sun's time is counted, hours away: the mistake is the command line's, not the computer's.
std::optional<ImmediateExit> SolarMomentOutOfRange(const Options& options, std::optional<double> longitude,
                                                   const TimeSource& time) {
  if (!options.at || !longitude || !DateGuardMessage(time.read().signs().year)) return std::nullopt;
  return ImmediateExit{2,
                       Program::tr("Момент --at по солнечному времени на долготе %1 выходит за %2–%3 годы.\n")
                           .arg(QString::number(*longitude))
                           .arg(kFirstYear)
                           .arg(kLastYear),
                       true};
}

// Help and version are output; a mistake goes to stderr and keeps its own status.
int ExitAtOnce(const ImmediateExit& exit) {
  if (!exit.toStandardError) return PrintOutput(exit.text, exit.status);
  WriteTo(Stream::Error, exit.text);
  return exit.status;
}

// The guard looks at the moment the signs are computed from, as the main window does.
int PrintJson(const TimeSource& time, const MethodReadings& readings) {
  const TimeSource::Reading now = time.read();
  if (const auto refusal = DateGuardText(now.signs().year)) {
    WriteTo(Stream::Error, *refusal + u'\n');
    return 1;
  }
  // What a machine reads is the same in both editions: the JSON names things as the
  // Russian edition does.
  SpeakRussianFromNowOn();
  return PrintOutput(QString::fromUtf8(MomentJson(now, time.times(), readings)), 0);
}

// Looks at the data only, so it needs no windows and no display.
int PrintDataCheck() {
  const DataCheck check = CheckData();
  if (!check.problems.isEmpty()) return PrintOutput(check.problems.join(u'\n') + u'\n', 1);
  return PrintOutput(Summary(check) + u'\n', 0);
}

// The date guard's message box; the program ends after it.
void RefuseInMessageBox(const QString& message) {
  QMessageBox box(QMessageBox::Critical, Program::tr("Ошибка"), message, QMessageBox::Ok);
  box.exec();
  QApplication::exit(1);
}

// --when and --report.
int RunWithoutWindows(const TimeSource& time, const Options& options, const MethodReadings& readings) {
  const TimeSource::Reading now = time.read();
  if (const auto refusal = DateGuardText(now.signs().year)) {
    WriteTo(Stream::Error, *refusal + u'\n');
    return 1;
  }
  const CommandResult result =
      options.mode == Options::Mode::Report
          ? RunReport(options, readings, now.signs(), time.times())
          : RunWhen(options, readings, now.signs(), UtcSecondsOf(now.clock, time.zone()), time.times());
  if (!result.message.isEmpty()) WriteTo(Stream::Error, result.message);
  return result.output.isEmpty() ? result.status : PrintOutput(QString::fromUtf8(result.output), result.status);
}

// Nobody can answer a message box while the windows are photographed.
void RefuseOnStandardError(const QString& message) {
  WriteTo(Stream::Error, message + u'\n');
  QApplication::exit(1);
}

// --lang for this run, else the edition chosen in «Настройки», else the system's language.
// The store is read once more after, so that what was wrong with it is told in the edition.
Edition RunEdition(const QStringList& arguments) {
  const std::optional<Edition> stored = SettingsStorage(MethodsForSettings()).read().settings.language;
  return EditionFor(LanguageAsked(arguments), stored, SystemEdition(QLocale::system().uiLanguages()));
}

bool ShowsWindows(const Options::Mode mode) { return mode == Options::Mode::Run || mode == Options::Mode::Snapshot; }

// The application the run needs, made before any text is, so that the edition's
// translations reach them all: the windows need Qt's widgets, a file written needs its
// fonts and printing (without a display, the platform that draws off screen), and
// everything else only Qt's core. `asked` is the command line as read before.
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv, const ParsedCommandLine& asked) {
  if (!asked.exit && ShowsWindows(asked.options.mode) && ScreenAvailable())
    return std::make_unique<Application>(argc, argv);
  std::unique_ptr<QCoreApplication> app;
  if (!asked.exit && WhenWritesFile(asked.options)) {
    if (!ScreenAvailable()) qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QGuiApplication>(argc, argv);
  } else {
    app = std::make_unique<QCoreApplication>(argc, argv);
  }
  InstallProgramTranslations();
  return app;
}

}  // namespace

int main(int argc, char** argv) {
  PrepareStandardStreams();
  InstallQtMessageFilter();
  // Taken before an application takes the options of Qt's own from argv.
  const QStringList arguments = CommandLineArguments(argc, argv);
  const QString program = ProgramName(QString::fromLocal8Bit(argv[0]));
  ChooseEdition(RunEdition(arguments));
  // Read once to know which application the run needs, and once more with it, so that
  // every text the command line makes is translated.
  const std::unique_ptr<QCoreApplication> app = MakeApplication(argc, argv, ParseCommandLine(arguments, program));
  const ParsedCommandLine parsed = ParseCommandLine(arguments, program);
  if (parsed.exit) return ExitAtOnce(*parsed.exit);
  const Options& options = parsed.options;
  if (options.mode == Options::Mode::CheckData) return PrintDataCheck();
  // The stored settings, each overridden by its option for this run; the store is only
  // read here, and written only from the windows.
  KeptSettings settings{SettingsStorage(MethodsForSettings())};
  const RunChoices choices = ChoicesFor(options, settings.settings());
  // The clock and the solar time read the one zone.
  const QTimeZone zone = SystemZone();
  const std::unique_ptr<Clock> clock = MakeClock(options, zone);
  TimeSource time(*clock, choices.longitude, zone);
  if (const auto mistake = SolarMomentOutOfRange(options, choices.longitude, time)) return ExitAtOnce(*mistake);
  const bool withoutWindows = options.mode == Options::Mode::Json || options.mode == Options::Mode::When ||
                              options.mode == Options::Mode::Report;
  const bool snapshot = options.mode == Options::Mode::Snapshot;
  // Nobody answers a message box without windows or during the tour; the run goes on.
  if (!settings.readProblem().isEmpty() && (withoutWindows || snapshot))
    WriteTo(Stream::Error, settings.readProblem() + u'\n');
  if (options.mode == Options::Mode::Json) return PrintJson(time, choices.readings);
  if (withoutWindows) return RunWithoutWindows(time, options, choices.readings);

  if (!ScreenAvailable()) {
    WriteTo(Stream::Error, NoDisplayMessage());
    return 1;
  }
  // Windows hide rather than close; the program ends with the main window alone.
  QApplication::setQuitOnLastWindowClosed(false);
  // Nobody reads a message box during the tour: each message goes to stderr, and a tour
  // that met one ends with status 1.
  bool errorShown = false;
  if (snapshot)
    SetErrorSink([&errorShown](const QString& message) {
      WriteTo(Stream::Error, message + u'\n');
      errorShown = true;
    });

  QtBoundaryTimer timer;
  // The tour photographs the windows and keeps nothing of what it clicks.
  if (snapshot) settings.neverWrite();
  // The tour photographs every window, so it needs them all at once.
  Windows windows(time, snapshot ? RefuseOnStandardError : RefuseInMessageBox, settings, choices.readings,
                  snapshot ? Windows::Creation::AllAtOnce : Windows::Creation::MainWindowFirst);
  if (windows.dateRefused()) return 1;
  if (snapshot) {
    const int status = RunSnapshot(windows.set(), options.snapshotDir);
    return errorShown ? 1 : status;
  }
  // A second copy of the program opens its windows offset from the first's.
  OffsetCentredWindows(kCopyOffset * RunningCopyNumber());
  windows.set().main->show();
  if (!settings.readProblem().isEmpty()) ShowSettingsProblem(windows.set().main, settings.readProblem());
  // The tour photographs one moment; a run follows the clock, --at's too.
  windows.followClock(timer);
  return QApplication::exec();
}
