#include "settings/settings_storage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <span>

#include "files/open_failure_reason.h"
#include "files/saved_file.h"
#include "files/user_error.h"
#include "io/regular_file.h"
#include "io/settings_store.h"
#include "settings/settings_text.h"

namespace korvel {
namespace {

constexpr char kOrganization[] = "Lomeran";
constexpr char kApplication[] = "Lomeran";

// What follows every message about a store that could not be read.
QString Consequence(bool file) {
  return file ? QCoreApplication::translate("korvel::SettingsStorage",
                                            "Для того, что не удалось прочитать, взяты значения по умолчанию; "
                                            "файл не будет изменен, пока вы не нажмете «OK» в окне "
                                            "«Настройки».")
              : QCoreApplication::translate("korvel::SettingsStorage",
                                            "Для того, что не удалось прочитать, взяты значения по умолчанию; "
                                            "реестр не будет изменен, пока вы не нажмете «OK» в окне "
                                            "«Настройки».");
}

// "the settings file /home/…/Lomeran.conf" or "the settings in the registry (HKEY_…)",
// as the two kinds of message name them.
QString Unreadable(bool file, const QString& location, const QString& reason) {
  const QString what =
      file ? QCoreApplication::translate("korvel::SettingsStorage", "Не удалось прочитать файл настроек %1: %2. ")
           : QCoreApplication::translate("korvel::SettingsStorage",
                                         "Не удалось прочитать настройки из реестра (%1): %2. ");
  return what.arg(location, reason) + Consequence(file);
}

QString Damaged(bool file, const QString& location, const QString& reason) {
  const QString what =
      file ? QCoreApplication::translate("korvel::SettingsStorage", "Файл настроек %1 поврежден: %2. ")
           : QCoreApplication::translate("korvel::SettingsStorage", "Настройки в реестре (%1) повреждены: %2. ");
  return what.arg(location, reason) + Consequence(file);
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
    return {
        true,
        {},
        QCoreApplication::translate("korvel::SettingsStorage", "файл больше %1 КиБ").arg(kMaxSettingsFileSize / 1024)};
  if (problem != FileProblem::None) {
    if (file.openFailure() == OpenFailure::NotFound) return {false, {}, {}};
    return {true, {}, OpenFailureReason(file.openFailure())};
  }
  QByteArray bytes(file.size(), Qt::Uninitialized);
  const std::span<std::uint8_t> span(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size());
  if (!file.readAt(0, span))
    return {true, {}, QCoreApplication::translate("korvel::SettingsStorage", "файл не читается")};
  return {true, bytes, {}};
}

}  // namespace

SettingsStorage::SettingsStorage(const SettingsMethods& methods)
    : organization_(QString::fromLatin1(kOrganization)), methods_(methods) {
  if (SystemSettingsStore() == SettingsStore::IniFile)
    iniPath_ = QSettings(QSettings::NativeFormat, QSettings::UserScope, kOrganization, kApplication).fileName();
}

SettingsStorage::SettingsStorage(const QString& iniPath, const SettingsMethods& methods)
    : iniPath_(iniPath), organization_(QString::fromLatin1(kOrganization)), methods_(methods) {}

std::optional<SettingsStorage> SettingsStorage::inRegistry(const QString& organization,
                                                           const SettingsMethods& methods) {
  if (SystemSettingsStore() != SettingsStore::Registry) return std::nullopt;
  SettingsStorage storage(methods);
  storage.organization_ = organization;
  return storage;
}

QString SettingsStorage::location() const {
  if (iniPath_) return QDir::toNativeSeparators(*iniPath_);
  return QStringLiteral("HKEY_CURRENT_USER\\Software\\%1\\%2").arg(organization_, QLatin1String(kApplication));
}

SettingsStorage::Reading SettingsStorage::read() const {
  const bool file = iniPath_.has_value();
  const QString where = location();
  if (!iniPath_) {
    const QSettings registry(QSettings::NativeFormat, QSettings::UserScope, organization_, kApplication);
    if (registry.status() != QSettings::NoError)
      return {{}, Unreadable(file, where, QCoreApplication::translate("korvel::SettingsStorage", "ошибка доступа"))};
    const ReadSettings read = SettingsFrom(registry, methods_);
    return {read.settings,
            read.problems.isEmpty() ? QString() : Damaged(file, where, read.problems.join(QStringLiteral("; ")))};
  }
  const FileText text = ReadSettingsFile(*iniPath_);
  if (!text.exists) return {};
  if (!text.problem.isEmpty()) return {{}, Unreadable(file, where, text.problem)};
  if (const auto problem = SettingsTextProblem(text.bytes)) return {{}, Damaged(file, where, *problem)};
  // QSettings parses a copy of the very bytes checked, under a name of its own: the file
  // may change after the check, and QSettings keeps what it read of a path for the
  // process, trusting a file of the same size and time to be unchanged.
  const QTemporaryDir copyFolder;
  if (!copyFolder.isValid())
    return {{},
            Unreadable(file, where,
                       QCoreApplication::translate("korvel::SettingsStorage", "нет места для временной копии"))};
  const QString copy = copyFolder.filePath(QStringLiteral("Lomeran.conf"));
  try {
    SaveFile(copy, text.bytes);
  } catch (const UserError& error) {
    return {{}, Unreadable(file, where, error.message())};
  }
  const QSettings ini(copy, QSettings::IniFormat);
  if (ini.status() != QSettings::NoError)
    return {
        {},
        Damaged(file, where, QCoreApplication::translate("korvel::SettingsStorage", "QSettings не читает этот файл"))};
  const ReadSettings read = SettingsFrom(ini, methods_);
  return {read.settings,
          read.problems.isEmpty() ? QString() : Damaged(file, where, read.problems.join(QStringLiteral("; ")))};
}

void SettingsStorage::write(const UserSettings& settings) const {
  if (iniPath_) {
    // QSettings would write the file itself; the program's one safe writer puts it in
    // place whole instead, into the folder made for it the first time.
    const QString folder = QFileInfo(*iniPath_).absolutePath();
    if (!QDir().mkpath(folder))
      throw UserError(QCoreApplication::translate("korvel::SettingsStorage", "Не удалось создать папку настроек %1.")
                          .arg(QDir::toNativeSeparators(folder)));
    SaveFile(*iniPath_, SettingsText(settings, methods_));
    return;
  }
  QSettings registry(QSettings::NativeFormat, QSettings::UserScope, organization_, kApplication);
  StoreSettings(settings, methods_, registry);
  registry.sync();
  if (registry.status() != QSettings::NoError)
    throw UserError(
        QCoreApplication::translate("korvel::SettingsStorage", "Не удалось записать настройки в реестр, %1.")
            .arg(location()));
}

}  // namespace korvel
