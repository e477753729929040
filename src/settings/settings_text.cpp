#include "settings/settings_text.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "calendar/longitude.h"
#include "settings/settings_keys.h"
#include "text/edition_names.h"
#include "text/translated.h"
#include "text/utf8.h"

namespace korvel {
namespace {

// A control character other than a tab has no place in a text file of settings.
bool IsText(const QString& text) {
  for (const QChar c : text)
    if (c.category() == QChar::Other_Control && c != u'\t' && c != u'\n' && c != u'\r') return false;
  return true;
}

// A [group], a key=value (QSettings' own continuation of a value ends in a backslash and
// goes on in a line of any form), or a comment; an empty line too.
bool IsSettingsLine(QStringView line) {
  const QStringView trimmed = line.trimmed();
  if (trimmed.isEmpty() || trimmed.startsWith(u';') || trimmed.startsWith(u'#')) return true;
  if (trimmed.startsWith(u'[')) return trimmed.endsWith(u']') && trimmed.size() > 2;
  const qsizetype equals = trimmed.indexOf(u'=');
  return equals > 0;
}

QString Quoted(const QString& value) { return QCoreApplication::translate("korvel::SettingsText", "«%1»").arg(value); }

QString Problem(const QString& key, const QString& value, const QString& need) {
  return QStringLiteral("%1=%2: %3").arg(key, Quoted(value), need);
}

// A text value quoted as QSettings reads it back whole, a comma or a quote inside too.
QString IniString(const QString& value) {
  QString quoted = QStringLiteral("\"");
  for (const QChar c : value) {
    if (c == u'\\' || c == u'"') quoted += u'\\';
    if (c == u'\n')
      quoted += QStringLiteral("\\n");
    else if (c == u'\r')
      quoted += QStringLiteral("\\r");
    else if (c == u'\t')
      quoted += QStringLiteral("\\t");
    else
      quoted += c;
  }
  return quoted + u'"';
}

// A value as text. QSettings splits an INI value at its commas, as in "-74,01" written by
// hand; a registry value is kept whole.
QString TextOf(const QSettings& stored, const QString& key) { return stored.value(key).toStringList().join(u','); }

QString LongitudeText(double longitude) { return QString::number(longitude, 'g', QLocale::FloatingPointShortest); }

// A method's name is a word of small Latin letters, as --json names the methods.
bool IsMethodName(const QString& name) {
  return !name.isEmpty() && std::all_of(name.begin(), name.end(), [](QChar c) { return c >= u'a' && c <= u'z'; });
}

void ReadTime(const QSettings& stored, ReadSettings& read) {
  if (!stored.contains(kLongitudeKey)) return;
  const QString text = TextOf(stored, kLongitudeKey).trimmed();
  read.settings.longitude = ParseLongitude(text.toStdString());
  if (!read.settings.longitude) {
    read.problems << Problem(
        kLongitudeKey, text,
        QCoreApplication::translate("korvel::SettingsText", "нужно число градусов от −180 до 180"));
    return;
  }
  read.settings.place = TextOf(stored, kPlaceKey);
}

void ReadReadings(const QSettings& stored, MethodReadingList readings, ReadSettings& read) {
  for (const MethodReading* reading : readings) {
    const QString key = Utf8(reading->key);
    if (!stored.contains(key)) continue;
    const QString text = TextOf(stored, key);
    if (const auto value = reading->valueNamed(text.toStdString()))
      read.settings.readings.choose(*reading, *value);
    else
      read.problems << Problem(key, text, Translated(reading->context, reading->need));
  }
}

void ReadLanguage(const QSettings& stored, ReadSettings& read) {
  if (!stored.contains(kLanguageKey)) return;
  const QString text = TextOf(stored, kLanguageKey);
  read.settings.language = EditionNamed(text);
  if (!read.settings.language)
    read.problems << Problem(kLanguageKey, text,
                             QCoreApplication::translate("korvel::SettingsText", "нужно ru или en"));
}

// "a, b или c": the methods' names, as a message offers them.
QString MethodNames(std::span<const PlannerMethodRow> methods) {
  QStringList names;
  for (const PlannerMethodRow& method : methods) names << Utf8(method.name);
  const QString last = names.isEmpty() ? QString() : names.takeLast();
  if (names.isEmpty()) return last;
  return QCoreApplication::translate("korvel::SettingsText", "%1 или %2").arg(names.join(QStringLiteral(", ")), last);
}

void ReadPlanner(const QSettings& stored, std::span<const PlannerMethodRow> methods, ReadSettings& read) {
  PlannerFields& planner = read.settings.planner;
  planner.point = TextOf(stored, kPlannerPointKey);
  if (stored.contains(kPlannerMethodsKey)) {
    const QString text = TextOf(stored, kPlannerMethodsKey);
    QStringList names;
    for (const QString& name : text.split(u',', Qt::SkipEmptyParts))
      if (!name.trimmed().isEmpty()) names << name.trimmed();
    if (std::all_of(names.begin(), names.end(), IsMethodName))
      planner.methods = names;
    else
      read.problems << Problem(
          kPlannerMethodsKey, text.trimmed(),
          QCoreApplication::translate("korvel::SettingsText", "нужны %1").arg(MethodNames(methods)));
  }
  if (stored.contains(kPlannerDaysKey)) {
    const QString text = TextOf(stored, kPlannerDaysKey);
    bool number = false;
    const int days = text.trimmed().toInt(&number);
    if (number && days >= 1 && days <= kMaxPlannerDays)
      planner.days = days;
    else
      read.problems << Problem(kPlannerDaysKey, text,
                               QCoreApplication::translate("korvel::SettingsText", "нужно от 1 до 60"));
  }
}

// A setting as the store keeps it: its key, its text, and whether the INI file quotes it.
struct StoredValue {
  QString key;
  QString text;
  bool quoted = false;
};

// The keys a setting may leave absent: no longitude, no methods checked, no language chosen.
const std::array<const char*, 4> kOptionalKeys{kLongitudeKey, kPlaceKey, kPlannerMethodsKey, kLanguageKey};

// Every setting the store keeps; the absent ones are left out.
std::vector<StoredValue> StoredValues(const UserSettings& settings, MethodReadingList readings) {
  std::vector<StoredValue> values;
  if (settings.longitude) {
    values.push_back({kLongitudeKey, LongitudeText(*settings.longitude)});
    values.push_back({kPlaceKey, settings.place, true});
  }
  for (const MethodReading* reading : readings)
    values.push_back({Utf8(reading->key), Utf8(reading->values[settings.readings.of(*reading)].name)});
  values.push_back({kPlannerPointKey, settings.planner.point, true});
  if (settings.planner.methods)
    values.push_back({kPlannerMethodsKey, settings.planner.methods->join(QStringLiteral(", ")), true});
  values.push_back({kPlannerDaysKey, QString::number(settings.planner.days)});
  if (settings.language) values.push_back({kLanguageKey, NameOfEdition(*settings.language)});
  return values;
}

}  // namespace

std::optional<QString> SettingsTextProblem(const QByteArray& bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8);
  const QString text = decoder.decode(bytes);
  if (decoder.hasError() || !IsText(text))
    return QCoreApplication::translate("korvel::SettingsText", "это не текст UTF-8");
  const QStringList lines = text.split(u'\n');
  bool continued = false;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    QStringView line(lines[i]);
    if (i == 0 && line.startsWith(QChar(0xFEFF))) line = line.mid(1);
    if (line.endsWith(u'\r')) line.chop(1);
    if (!continued && !IsSettingsLine(line))
      return QCoreApplication::translate("korvel::SettingsText",
                                         "строка %1 — не «[группа]», не «ключ=значение» и не комментарий")
          .arg(i + 1);
    continued = line.endsWith(u'\\');
  }
  return std::nullopt;
}

ReadSettings SettingsFrom(const QSettings& stored, const SettingsMethods& methods) {
  ReadSettings read;
  ReadTime(stored, read);
  ReadReadings(stored, methods.readings, read);
  ReadPlanner(stored, methods.methods, read);
  ReadLanguage(stored, read);
  return read;
}

void StoreSettings(const UserSettings& settings, const SettingsMethods& methods, QSettings& stored) {
  for (const char* key : kOptionalKeys) stored.remove(key);
  for (const StoredValue& value : StoredValues(settings, methods.readings)) stored.setValue(value.key, value.text);
}

// The groups in order and the keys of each in order, as QSettings writes them.
QByteArray SettingsText(const UserSettings& settings, const SettingsMethods& methods) {
  std::map<QString, std::map<QString, QString>> groups;
  for (const StoredValue& value : StoredValues(settings, methods.readings)) {
    const qsizetype slash = value.key.indexOf(u'/');
    groups[value.key.left(slash)][value.key.mid(slash + 1)] = value.quoted ? IniString(value.text) : value.text;
  }
  QString text;
  for (const auto& [group, keys] : groups) {
    if (!text.isEmpty()) text += u'\n';
    text += QStringLiteral("[%1]\n").arg(group);
    for (const auto& [key, value] : keys) text += key + u'=' + value + u'\n';
  }
  return text.toUtf8();
}

}  // namespace korvel
