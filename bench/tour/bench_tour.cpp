// The program's --snapshot tour and --json against the toolkit's floor (bare_dialog),
// run in turn, A B A B …, as whole processes: each figure is the median of the rounds,
// each ratio the median of the rounds' own ratios, so a drift of the machine's speed
// during the run falls on both sides alike.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

extern char** environ;

namespace {

constexpr int kRounds = 15;

struct Run {
  double wallMs = 0;
  double peakMiB = 0;
};

// One whole process, its output thrown away: wall time and peak resident memory.
Run Start(const QList<QByteArray>& command) {
  std::vector<char*> argv;
  for (const QByteArray& word : command) argv.push_back(const_cast<char*>(word.constData()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  Run run;
  if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
  }
  posix_spawn_file_actions_destroy(&quiet);
  return run;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void Compare(const char* name, const QList<QByteArray>& program, const QList<QByteArray>& floor) {
  Start(program);  // a warm-up of each, for the page cache
  Start(floor);
  std::vector<double> wallA, wallB, wallRatio, peakA, peakB, peakRatio;
  for (int round = 0; round < kRounds; ++round) {
    const Run a = Start(program);
    const Run b = Start(floor);
    wallA.push_back(a.wallMs);
    wallB.push_back(b.wallMs);
    wallRatio.push_back(a.wallMs / b.wallMs);
    peakA.push_back(a.peakMiB);
    peakB.push_back(b.peakMiB);
    peakRatio.push_back(a.peakMiB / b.peakMiB);
  }
  std::printf("%-22s wall %8.1f ms, floor %8.1f ms: %5.2f×   peak %6.1f MiB, floor %6.1f MiB: %5.2f×\n", name,
              Median(wallA), Median(wallB), Median(wallRatio), Median(peakA), Median(peakB), Median(peakRatio));
}

}  // namespace

int main() {
  const QByteArray korvel = QDir(QStringLiteral(KORVEL_APP_DIR)).filePath(QStringLiteral("Korvel")).toLocal8Bit();
  const QByteArray floor = QByteArray(BARE_DIALOG);
  const QTemporaryDir programPictures;
  const QTemporaryDir floorPictures;
  std::printf("medians of %d rounds, program and floor in turn\n", kRounds);
  Compare("--snapshot tour", {korvel, "--at", "2004-02-29 10:15", "--snapshot", programPictures.path().toLocal8Bit()},
          {floor, "tour", floorPictures.path().toLocal8Bit()});
  Compare("--json", {korvel, "--at", "2004-02-29 10:15", "--json"}, {floor, "core"});
  return 0;
}
