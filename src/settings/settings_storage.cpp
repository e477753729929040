#include "settings/settings_storage.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <span>

#include "files/open_failure_reason.h"
#include "files/user_error.h"
#include "io/regular_file.h"
#include "io/settings_store.h"
#include "output/saved_document.h"
#include "settings/settings_text.h"

namespace korvel {
namespace {

constexpr char kOrganization[] = "Lomeran";
constexpr char kApplication[] = "Lomeran";

// What follows every message about a store that could not be read.
QString Consequence() {
  return QStringLiteral(
      "Для того, что не удалось прочитать, взяты значения по умолчанию; "
      "файл не будет изменен, пока вы не нажмете «OK» в окне «Настройки».");
}

QString Unreadable(const QString& location, const QString& reason) {
  return QStringLiteral("Не удалось прочитать настройки из %1: %2. ").arg(location, reason) + Consequence();
}

QString Damaged(const QString& location, const QString& reason) {
  return QStringLiteral("Настройки в %1 повреждены: %2. ").arg(location, reason) + Consequence();
}

struct FileText {
  bool exists = true;
  QByteArray bytes;
  QString problem;  ///< why it could not be read, for a person
};

FileText ReadSettingsFile(const QString& path) {
  RegularFile file;
  const FileProblem problem = file.open(path, kMaxSettingsFileSize);
  if (problem == FileProblem::TooLarge)
    return {true, {}, QStringLiteral("файл больше %1 КиБ").arg(kMaxSettingsFileSize / 1024)};
  if (problem != FileProblem::None) {
    if (file.openFailure() == OpenFailure::NotFound) return {false, {}, {}};
    return {true, {}, OpenFailureReason(file.openFailure())};
  }
  QByteArray bytes(file.size(), Qt::Uninitialized);
  const std::span<std::uint8_t> span(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size());
  if (!file.readAt(0, span)) return {true, {}, QStringLiteral("файл не читается")};
  return {true, bytes, {}};
}

}  // namespace

SettingsStorage::SettingsStorage() {
  if (SystemSettingsStore() == SettingsStore::IniFile)
    iniPath_ = QSettings(QSettings::NativeFormat, QSettings::UserScope, kOrganization, kApplication).fileName();
}

SettingsStorage::SettingsStorage(const QString& iniPath) : iniPath_(iniPath) {}

QString SettingsStorage::location() const {
  if (iniPath_) return QDir::toNativeSeparators(*iniPath_);
  return QStringLiteral("HKEY_CURRENT_USER\\Software\\%1\\%2").arg(kOrganization, kApplication);
}

SettingsStorage::Reading SettingsStorage::read() const {
  const QString where =
      iniPath_ ? QStringLiteral("файле %1").arg(location()) : QStringLiteral("реестре, %1").arg(location());
  if (!iniPath_) {
    const QSettings registry(QSettings::NativeFormat, QSettings::UserScope, kOrganization, kApplication);
    if (registry.status() != QSettings::NoError) return {{}, Unreadable(where, QStringLiteral("ошибка доступа"))};
    const ReadSettings read = SettingsFrom(registry);
    return {read.settings,
            read.problems.isEmpty() ? QString() : Damaged(where, read.problems.join(QStringLiteral("; ")))};
  }
  const FileText file = ReadSettingsFile(*iniPath_);
  if (!file.exists) return {};
  if (!file.problem.isEmpty()) return {{}, Unreadable(where, file.problem)};
  if (const auto problem = SettingsTextProblem(file.bytes)) return {{}, Damaged(where, *problem)};
  const QSettings ini(*iniPath_, QSettings::IniFormat);
  if (ini.status() != QSettings::NoError) return {{}, Damaged(where, QStringLiteral("QSettings не читает этот файл"))};
  const ReadSettings read = SettingsFrom(ini);
  return {read.settings,
          read.problems.isEmpty() ? QString() : Damaged(where, read.problems.join(QStringLiteral("; ")))};
}

void SettingsStorage::write(const UserSettings& settings) const {
  if (iniPath_) {
    // QSettings would write the file itself; the program's one safe writer puts it in
    // place whole instead, into the folder made for it the first time.
    const QString folder = QFileInfo(*iniPath_).absolutePath();
    if (!QDir().mkpath(folder))
      throw UserError(QStringLiteral("Не удалось создать папку настроек %1.").arg(QDir::toNativeSeparators(folder)));
    SaveFile(*iniPath_, SettingsText(settings));
    return;
  }
  QSettings registry(QSettings::NativeFormat, QSettings::UserScope, kOrganization, kApplication);
  StoreSettings(settings, registry);
  registry.sync();
  if (registry.status() != QSettings::NoError)
    throw UserError(QStringLiteral("Не удалось записать настройки в реестр, %1.").arg(location()));
}

}  // namespace korvel
