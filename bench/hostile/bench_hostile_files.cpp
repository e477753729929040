// Runs the program beside each hostile file, as --check-data and as a --snapshot tour
// of every window, and prints the wall time and peak resident memory of each run.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <vector>

#include "support/hostile_files.h"
#include "support/installation.h"

namespace {

struct Cost {
  double seconds = 0;
  long peakMiB = 0;
  int status = -1;
};

// fork and exec rather than QProcess: wait4 gives the child's own peak memory.
Cost RunIn(const korvel::test::Installation& installation, std::vector<QByteArray> arguments) {
  const QByteArray program = QFile::encodeName(installation.path("Korvel"));
  const QByteArray folder = QFile::encodeName(installation.folder());
  std::vector<char*> argv{const_cast<char*>(program.constData())};
  for (QByteArray& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::fflush(stdout);  // else the child's copy of the buffer is printed again
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    if (chdir(folder.constData()) != 0) _exit(127);
    freopen("/dev/null", "w", stdout);
    freopen("/dev/null", "w", stderr);
    execv(program.constData(), argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  return {elapsed.count(), usage.ru_maxrss / 1024, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

void Print(const char* name, const char* mode, const Cost& cost) {
  std::printf("%-52s %-12s %6.2f s %5ld MiB  status %d\n", name, mode, cost.seconds, cost.peakMiB, cost.status);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  for (const korvel::test::HostileFile& hostile : korvel::test::HostileFiles()) {
    const korvel::test::Installation installation;
    korvel::test::PutInPlace(hostile, installation.path(QString::fromLatin1(hostile.file)));
    Print(hostile.name, "check-data", RunIn(installation, {"--check-data"}));
    const QTemporaryDir pictures;
    Print(
        hostile.name, "snapshot",
        RunIn(installation, {"--at", korvel::test::kHostileMoment, "--snapshot", QFile::encodeName(pictures.path())}));
  }
  return 0;
}
