#include "app/running_copy.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <memory>

namespace korvel {
namespace {

// Beyond this many copies the windows stand where the last ones do.
constexpr int kCopiesTold = 8;

}  // namespace

int RunningCopyNumber() {
  static std::unique_ptr<QLockFile> held;
  static int number = -1;
  if (number >= 0) return number;
  const QDir folder(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
  for (number = 0; number < kCopiesTold; ++number) {
    auto lock = std::make_unique<QLockFile>(folder.filePath(QStringLiteral("lomeran-%1.lock").arg(number)));
    if (lock->tryLock(0)) {
      held = std::move(lock);
      break;
    }
  }
  return number;
}

}  // namespace korvel
