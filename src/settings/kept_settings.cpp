#include "settings/kept_settings.h"

#include <utility>

namespace korvel {

KeptSettings::KeptSettings(SettingsStorage storage) : storage_(std::move(storage)) {
  SettingsStorage::Reading reading = storage_.read();
  settings_ = std::move(reading.settings);
  readProblem_ = std::move(reading.problem);
  heldBack_ = !readProblem_.isEmpty();
}

void KeptSettings::change(const UserSettings& settings) {
  if (settings == settings_) return;
  settings_ = settings;
  if (!heldBack_) write();
}

void KeptSettings::confirm(const UserSettings& settings) {
  settings_ = settings;
  write();
  heldBack_ = false;
}

void KeptSettings::write() {
  if (writes_) storage_.write(settings_);
}

}  // namespace korvel
