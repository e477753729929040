#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "settings/settings_methods.h"
#include "settings/user_settings.h"

class QSettings;

namespace korvel {

/// The settings file at most this large; a larger one is not a file of ours.
constexpr qsizetype kMaxSettingsFileSize = 64 * 1024;

/// Why the bytes are not a settings file QSettings may read, for a person: not UTF-8
/// text, or a line that is neither a [group], a key=value nor a comment. Nothing for a
/// sound file. QSettings itself would read any bytes, quietly skipping what it cannot.
std::optional<QString> SettingsTextProblem(const QByteArray& bytes);

/// The settings as QSettings holds them, each value checked: a value out of range is
/// left at its default, and named in `problems` ("<key>=«half»: нужно …"). The methods'
/// readings are those of `methods`; a key of no reading there is left alone.
struct ReadSettings {
  UserSettings settings;
  QStringList problems;
};
ReadSettings SettingsFrom(const QSettings& stored, const SettingsMethods& methods);

/// Stores every setting into QSettings, an absent longitude or language as no key, each
/// reading of `methods` under its key.
void StoreSettings(const UserSettings& settings, const SettingsMethods& methods, QSettings& stored);

/// The INI text of the settings, as QSettings reads it back: UTF-8, "\n" line ends, the
/// groups and their keys in order, as QSettings writes them.
QByteArray SettingsText(const UserSettings& settings, const SettingsMethods& methods);

}  // namespace korvel
