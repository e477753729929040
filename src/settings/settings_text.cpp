#include "settings/settings_text.h"

#include <QLocale>
#include <QSettings>
#include <QStringDecoder>
#include <algorithm>

#include "calendar/longitude.h"
#include "settings/settings_keys.h"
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

QString Quoted(const QString& value) { return QStringLiteral("«%1»").arg(value); }

QString Problem(const char* key, const QString& value, const char* need) {
  return QStringLiteral("%1=%2: %3").arg(QLatin1String(key), Quoted(value), QString::fromUtf8(need));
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
QString TextOf(const QSettings& stored, const char* key) { return stored.value(key).toStringList().join(u','); }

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
    read.problems << Problem(kLongitudeKey, text, "нужно число градусов от −180 до 180");
    return;
  }
  read.settings.place = TextOf(stored, kPlaceKey);
}

void ReadReadings(const QSettings& stored, ReadSettings& read) {
  if (stored.contains(kZiwuFillKey)) {
    const QString text = TextOf(stored, kZiwuFillKey);
    if (const auto fill = ZiwuFillNamed(text.toStdString()))
      read.settings.ziwuFill = *fill;
    else
      read.problems << Problem(kZiwuFillKey, text, "нужно none, partner или full");
  }
  if (stored.contains(kTortoiseFiveKey)) {
    const QString text = TextOf(stored, kTortoiseFiveKey);
    if (const auto five = TortoiseFiveNamed(text.toStdString()))
      read.settings.tortoiseFive = *five;
    else
      read.problems << Problem(kTortoiseFiveKey, text, "нужно zhaohai или yinyang");
  }
}

void ReadPlanner(const QSettings& stored, ReadSettings& read) {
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
      read.problems << Problem(kPlannerMethodsKey, text.trimmed(), "нужны ziwu, linggui, nazi или feiteng");
  }
  if (stored.contains(kPlannerDaysKey)) {
    const QString text = TextOf(stored, kPlannerDaysKey);
    bool number = false;
    const int days = text.trimmed().toInt(&number);
    if (number && days >= 1 && days <= kMaxPlannerDays)
      planner.days = days;
    else
      read.problems << Problem(kPlannerDaysKey, text, "нужно от 1 до 60");
  }
}

void ReadLanguage(const QSettings& stored, ReadSettings& read) {
  if (!stored.contains(kLanguageKey)) return;
  const QString text = TextOf(stored, kLanguageKey).trimmed();
  if (text == u"ru" || text == u"en")
    read.settings.language = text;
  else
    read.problems << Problem(kLanguageKey, text, "нужно ru или en");
}

}  // namespace

std::optional<QString> SettingsTextProblem(const QByteArray& bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8);
  const QString text = decoder.decode(bytes);
  if (decoder.hasError() || !IsText(text)) return QStringLiteral("это не текст UTF-8");
  const QStringList lines = text.split(u'\n');
  bool continued = false;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    QStringView line(lines[i]);
    if (i == 0 && line.startsWith(QChar(0xFEFF))) line = line.mid(1);
    if (line.endsWith(u'\r')) line.chop(1);
    if (!continued && !IsSettingsLine(line))
      return QStringLiteral("строка %1 — не «[группа]», не «ключ=значение» и не комментарий").arg(i + 1);
    continued = line.endsWith(u'\\');
  }
  return std::nullopt;
}

ReadSettings SettingsFrom(const QSettings& stored) {
  ReadSettings read;
  ReadTime(stored, read);
  ReadReadings(stored, read);
  ReadPlanner(stored, read);
  ReadLanguage(stored, read);
  return read;
}

void StoreSettings(const UserSettings& settings, QSettings& stored) {
  if (settings.longitude) {
    stored.setValue(kLongitudeKey, LongitudeText(*settings.longitude));
    stored.setValue(kPlaceKey, settings.place);
  } else {
    stored.remove(kLongitudeKey);
    stored.remove(kPlaceKey);
  }
  stored.setValue(kZiwuFillKey, Utf8(ZiwuFillOf(settings.ziwuFill).name));
  stored.setValue(kTortoiseFiveKey, Utf8(kTortoiseFives[static_cast<std::size_t>(settings.tortoiseFive)].name));
  stored.setValue(kPlannerPointKey, settings.planner.point);
  if (settings.planner.methods)
    stored.setValue(kPlannerMethodsKey, settings.planner.methods->join(QStringLiteral(", ")));
  else
    stored.remove(kPlannerMethodsKey);
  stored.setValue(kPlannerDaysKey, QString::number(settings.planner.days));
  if (settings.language.isEmpty())
    stored.remove(kLanguageKey);
  else
    stored.setValue(kLanguageKey, settings.language);
}

QByteArray SettingsText(const UserSettings& settings) {
  QString text = QStringLiteral("[planner]\n");
  text += QStringLiteral("days=%1\n").arg(settings.planner.days);
  if (settings.planner.methods)
    text += QStringLiteral("methods=%1\n").arg(IniString(settings.planner.methods->join(QStringLiteral(", "))));
  text += QStringLiteral("point=%1\n").arg(IniString(settings.planner.point));
  if (settings.longitude) {
    text += QStringLiteral("\n[time]\n");
    text += QStringLiteral("longitude=%1\n").arg(LongitudeText(*settings.longitude));
    text += QStringLiteral("place=%1\n").arg(IniString(settings.place));
  }
  text += QStringLiteral("\n[tortoise]\nfive=%1\n")
              .arg(Utf8(kTortoiseFives[static_cast<std::size_t>(settings.tortoiseFive)].name));
  if (!settings.language.isEmpty()) text += QStringLiteral("\n[ui]\nlanguage=%1\n").arg(settings.language);
  text += QStringLiteral("\n[ziwu]\nfill=%1\n").arg(Utf8(ZiwuFillOf(settings.ziwuFill).name));
  return text.toUtf8();
}

}  // namespace korvel
