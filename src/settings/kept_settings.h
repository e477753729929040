#pragma once

#include <QString>

#include "settings/settings_storage.h"
#include "settings/user_settings.h"

namespace korvel {

/// The run's settings: read once at start, and written each time the user changes one.
/// A store that could not be read whole is not written over until the user confirms the
/// settings in their window, so that what it held is not lost to a switch flipped.
class KeptSettings {
 public:
  explicit KeptSettings(SettingsStorage storage);

  const UserSettings& settings() const { return settings_; }
  /// What was wrong with the store at start, for one message; empty when nothing was.
  const QString& readProblem() const { return readProblem_; }
  const SettingsStorage& storage() const { return storage_; }

  /// A change made in passing (a method window's switch, the planner's query): kept for
  /// the run, and written unless the store is held back. A failed write raises a
  /// UserError; the change is kept all the same.
  void change(const UserSettings& settings);
  /// The settings confirmed in their window: kept and written, a damaged store too.
  void confirm(const UserSettings& settings);
  /// From now on the settings are kept for the run only, never written.
  void neverWrite() { writes_ = false; }

 private:
  void write();

  SettingsStorage storage_;
  UserSettings settings_;
  QString readProblem_;
  bool heldBack_;
  bool writes_ = true;
};

}  // namespace korvel
