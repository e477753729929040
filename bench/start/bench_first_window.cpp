// From exec to the first window on the screen: the program against the toolkit's floor
// (bare_dialog, whose first dialog is mapped after it has made its nine), started in
// turn, A B A B …, on a display of their own (Xvfb). An X client watching the root
// window takes the time of the first MapNotify of a top-level window; the process is
// then ended. Each figure is the median of the rounds, the ratio the median of the
// rounds' own ratios.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kRounds = 15;
constexpr auto kGiveUp = std::chrono::seconds(20);

using Clock = std::chrono::steady_clock;

// Its output is thrown away.
pid_t Spawn(const QList<QByteArray>& command, const std::vector<std::string>& environment) {
  std::vector<char*> argv;
  for (const QByteArray& word : command) argv.push_back(const_cast<char*>(word.constData()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return failed != 0 ? -1 : pid;
}

// Our environment, with the display and the platform set for the programs under test.
std::vector<std::string> EnvironmentFor(const std::string& display) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    if (text.rfind("DISPLAY=", 0) == 0 || text.rfind("QT_QPA_PLATFORM=", 0) == 0) continue;
    environment.push_back(text);
  }
  environment.push_back("DISPLAY=" + display);
  environment.push_back("QT_QPA_PLATFORM=xcb");
  return environment;
}

// Xvfb on a display it picks itself, told back through a pipe.
struct VirtualDisplay {
  pid_t pid = -1;
  std::string name;

  VirtualDisplay() {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return;
    const QByteArray fd = QByteArray::number(pipeEnds[1]);
    pid = Spawn({"/usr/bin/Xvfb", "-displayfd", fd, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
                EnvironmentFor(""));
    close(pipeEnds[1]);
    // The number comes with a newline once the server is ready, perhaps in pieces.
    std::string number;
    char digit = 0;
    while (read(pipeEnds[0], &digit, 1) == 1 && digit != '\n') number += digit;
    close(pipeEnds[0]);
    if (digit == '\n' && !number.empty()) name = ":" + number;
  }
  ~VirtualDisplay() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
};

// Watches the root window for windows being mapped.
class MapWatcher {
 public:
  explicit MapWatcher(const std::string& display) : connection_(xcb_connect(display.c_str(), nullptr)) {
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
  }
  ~MapWatcher() { xcb_disconnect(connection_); }
  bool connected() const { return xcb_connection_has_error(connection_) == 0; }

  void forgetEarlierEvents() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) std::free(event);
  }

  // Waits for a top-level window to be mapped; false if none came in time.
  bool waitForMap(Clock::time_point giveUpAt) {
    while (Clock::now() < giveUpAt) {
      xcb_generic_event_t* event = xcb_poll_for_event(connection_);
      if (event == nullptr) {
        usleep(200);
        continue;
      }
      const bool mapped = (event->response_type & ~0x80) == XCB_MAP_NOTIFY &&
                          reinterpret_cast<xcb_map_notify_event_t*>(event)->event == root_;
      std::free(event);
      if (mapped) return true;
    }
    return false;
  }

 private:
  xcb_connection_t* connection_;
  xcb_window_t root_ = 0;
};

// One start: milliseconds from the spawn to the first window mapped, or a negative number.
double FirstWindow(MapWatcher& watcher, const QList<QByteArray>& command, const std::vector<std::string>& env) {
  watcher.forgetEarlierEvents();
  const auto start = Clock::now();
  const pid_t pid = Spawn(command, env);
  if (pid < 0) return -1;
  const bool mapped = watcher.waitForMap(start + kGiveUp);
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return mapped ? ms : -1;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main() {
  const VirtualDisplay display;
  if (display.name.empty()) {
    std::fputs("bench_first_window: Xvfb did not start\n", stderr);
    return 1;
  }
  MapWatcher watcher(display.name);
  if (!watcher.connected()) {
    std::fprintf(stderr, "bench_first_window: cannot connect to the display %s\n", display.name.c_str());
    return 1;
  }
  const std::vector<std::string> env = EnvironmentFor(display.name);
  const QTemporaryDir floorPictures;
  const QList<QByteArray> program{
      QDir(QStringLiteral(KORVEL_APP_DIR)).filePath(QStringLiteral("Korvel")).toLocal8Bit()};
  const QList<QByteArray> floor{QByteArray(BARE_DIALOG), "tour", floorPictures.path().toLocal8Bit()};

  FirstWindow(watcher, program, env);  // a warm-up of each, for the page cache
  FirstWindow(watcher, floor, env);
  std::vector<double> programMs, floorMs, ratios;
  for (int round = 0; round < kRounds; ++round) {
    const double a = FirstWindow(watcher, program, env);
    const double b = FirstWindow(watcher, floor, env);
    if (a < 0 || b < 0) {
      std::fputs("bench_first_window: a window did not appear\n", stderr);
      return 1;
    }
    programMs.push_back(a);
    floorMs.push_back(b);
    ratios.push_back(a / b);
  }
  std::printf("medians of %d rounds, program and floor in turn, on Xvfb\n", kRounds);
  std::printf("%-22s %8.1f ms, floor %8.1f ms: %5.2f×\n", "exec to first window", Median(programMs), Median(floorMs),
              Median(ratios));
  return 0;
}
