#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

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
/// left at its default, and named in `problems` ("<key>=«half»: нужно …").
struct ReadSettings {
  UserSettings settings;
  QStringList problems;
};
ReadSettings SettingsFrom(const QSettings& stored);

/// Stores every setting into QSettings, an absent longitude as no key.
void StoreSettings(const UserSettings& settings, QSettings& stored);

/// The INI text of the settings, as QSettings reads it back: UTF-8, "\n" line ends.
QByteArray SettingsText(const UserSettings& settings);

}  // namespace korvel
