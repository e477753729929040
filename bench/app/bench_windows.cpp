// Resource look-ups on the build's own modules, start-up to the main window shown, the
// refresh of each window that recomputes itself when shown, a point card and a help
// text opened.
#include <QDir>
#include <QPixmap>

#include "app/application.h"
#include "app/main_window.h"
#include "app/method_registry.h"
#include "app/startup.h"
#include "bench/support/measure.h"
#include "calendar/clock.h"
#include "calendar/time_source.h"
#include "feiteng/feiteng_window.h"
#include "files/resource_module.h"
#include "nazi/nazi_window.h"
#include "reference/help_topics.h"
#include "reference/help_window.h"
#include "reference/point_card.h"
#include "settings/kept_settings.h"
#include "settings/settings_storage.h"
#include "tortoise/tortoise_window.h"
#include "ziwu/ziwu_window.h"

using namespace korvel;

int main(int argc, char** argv) {
  const auto startedAt = std::chrono::steady_clock::now();
  Application app(argc, argv);
  QDir::setCurrent(QStringLiteral(KORVEL_APP_DIR));

  SimulatedClock clock({2004, 2, 29, 23, 15, 0}, SimulatedClock::Pace::Stopped);
  TimeSource time(clock);
  // The benchmark keeps nothing it chooses.
  KeptSettings settings{SettingsStorage(MethodsForSettings())};
  settings.neverWrite();
  {
    Windows windows(
        time, [](const QString&) {}, settings);
    windows.set().main->show();
    QApplication::processEvents();
    const std::chrono::duration<double, std::milli> toShown = std::chrono::steady_clock::now() - startedAt;
    std::printf("%-44s %12.3f ms (first start, offscreen)\n", "start to main window shown", toShown.count());
  }

  bench::Measure("ModuleText (open Kzw.dll, id 233, release)", 200, [] {
    const ResourceModule module(QStringLiteral("Kzw.dll"));
    bench::Keep(ModuleText(module, 233));
  });
  bench::Measure("ModulePicture (open Kzw.dll, B_ZUSANLI, release)", 200, [] {
    const ResourceModule module(QStringLiteral("Kzw.dll"));
    bench::Keep(ModulePicture(module, "B_ZUSANLI"));
  });
  bench::Measure("ModulePicture (open Kwzg.dll, GAN_01, release)", 200, [] {
    const ResourceModule module(QStringLiteral("Kwzg.dll"));
    bench::Keep(ModulePicture(module, "GAN_01"));
  });
  // As the windows load them: only the rows their controls show, as pixmaps.
  bench::Measure("ModulePixmap (open Kzw.dll, B_ZUSANLI, release)", 200, [] {
    const ResourceModule module(QStringLiteral("Kzw.dll"));
    bench::Keep(ModulePixmap(module, "B_ZUSANLI", QSize(180, 216)));
  });
  bench::Measure("ModulePixmap (open Kwzg.dll, GAN_01, release)", 200, [] {
    const ResourceModule module(QStringLiteral("Kwzg.dll"));
    bench::Keep(ModulePixmap(module, "GAN_01", QSize(24, 24)));
  });
  // At a device pixel ratio of 2 the double-size copies, PNG data, take their place.
  bench::Measure("ModulePixmap at 2x (Kzw.dll, B_ZUSANLI.2X)", 200, [] {
    const ResourceModule module(QStringLiteral("Kzw.dll"));
    bench::Keep(ModulePixmap(module, "B_ZUSANLI", QSize(180, 216), 2));
  });
  bench::Measure("ModulePixmap at 2x (Kwzg.dll, GAN_01.2X)", 200, [] {
    const ResourceModule module(QStringLiteral("Kwzg.dll"));
    bench::Keep(ModulePixmap(module, "GAN_01", QSize(24, 24), 2));
  });
  {
    Windows windows(
        time, [](const QString&) {}, settings);
    bench::Measure("main window refresh", 200, [&] { windows.set().main->refresh(); });
    bench::Measure("tortoise window refresh", 200, [&] { windows.set().method("tortoise")->refresh(); });
    bench::Measure("Ziwu window refresh", 200, [&] { windows.set().method("ziwu")->refresh(); });
    bench::Measure("Ziwu by the branches window refresh", 200, [&] { windows.set().method("nazi")->refresh(); });
    bench::Measure("flying eight methods window refresh", 200, [&] { windows.set().method("feiteng")->refresh(); });
    bench::Measure("point card opened (Zusanli)", 200,
                   [&] { windows.set().pointCard->showPoint(QStringLiteral("Zusanli")); });
    bench::Measure("help window opened (Ziwu.dat)", 50, [&] { windows.set().help->showTopic(MethodOf("ziwu").help); });
  }
  bench::Measure("all windows created, main shown", 5, [&] {
    Windows windows(
        time, [](const QString&) {}, settings);
    windows.set().main->show();
    QApplication::processEvents();
  });
  return 0;
}
