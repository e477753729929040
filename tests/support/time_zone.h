#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <ctime>

namespace korvel::testing {

/// Sets TZ for one scope and puts back what was there, set or not. POSIX zone strings
/// ("MSK-3", "EST5EDT,M3.2.0,M11.1.0") carry their own daylight-saving rules, so the
/// tests need no zone database.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) : previous_(qgetenv("TZ")), hadOne_(qEnvironmentVariableIsSet("TZ")) {
    qputenv("TZ", zone);
    tzset();
  }
  ~ScopedTimeZone() {
    if (hadOne_)
      qputenv("TZ", previous_);
    else
      qunsetenv("TZ");
    tzset();
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  QByteArray previous_;
  bool hadOne_;
};

}  // namespace korvel::testing
