#include "picturegen/atlas_words.h"

#include <QHash>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <algorithm>

#include "catalogue/standard_points.h"
#include "picturegen/atlas.h"
#include "picturegen/data_lines.h"
#include "picturegen/location_table.h"

namespace korvel::picturegen {
namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A text of no letters, such as "1/3", is the same in every language.
bool HasLetters(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// The translation of a drawn text, or why there is none.
QString Translate(const QHash<QString, QString>& words, QString& text) {
  if (const auto found = words.constFind(text); found != words.constEnd()) {
    text = *found;
    return {};
  }
  return HasLetters(text) ? QStringLiteral("no translation of '%1'").arg(text) : QString();
}

// The WHO code of the standard point that the Russian literature codes "E.36".
QString WhoCode(const QString& code) {
  const auto found = std::find_if(kStandardPoints.begin(), kStandardPoints.end(),
                                  [&](const StandardPoint& point) { return Text(RussianCode(point)) == code; });
  return found == kStandardPoints.end() ? QString() : Text(found->who);
}

// The table's two kinds of line: "word", the drawn text and its translation; "side", a
// point's key and the side its label takes instead, where the code of the other language
// would cover something on the side the location gives.
struct Words {
  QHash<QString, QString> texts;
  QHash<QString, QPoint> sides;
};

QString ReadWords(const QString& path, Words& words) {
  return ReadDataLines(path, [&words](const QString& line) {
    const QStringList fields = line.split(u'\t');
    if (fields.size() != 3) {
      return QStringLiteral("expected 3 tab-separated fields, found %1").arg(fields.size());
    }
    if (fields[0] == u"word") {
      words.texts.insert(fields[1], fields[2]);
      return QString();
    }
    QPoint side;
    if (fields[0] != u"side" || !ParseSide(fields[2], side)) {
      return QStringLiteral("expected 'word' and two texts or 'side', a key and a side");
    }
    words.sides.insert(fields[1], side);
    return QString();
  });
}

}  // namespace

QString TranslateAtlas(const QString& wordsPath, Atlas& atlas) {
  Words words;
  if (const QString error = ReadWords(wordsPath, words); !error.isEmpty()) {
    return error;
  }
  for (Region& region : atlas.regions) {
    if (const QString error = Translate(words.texts, region.caption); !error.isEmpty()) {
      return QStringLiteral("%1: region %2: %3").arg(wordsPath, region.name, error);
    }
    for (Shape& shape : region.shapes) {
      if (shape.form != Shape::Form::Text) {
        continue;
      }
      if (const QString error = Translate(words.texts, shape.text); !error.isEmpty()) {
        return QStringLiteral("%1: region %2: %3").arg(wordsPath, region.name, error);
      }
    }
  }
  for (Location& location : atlas.locations) {
    const QString who = WhoCode(location.code);
    if (who.isEmpty()) {
      return QStringLiteral("%1: no standard point is coded %2").arg(location.key, location.code);
    }
    location.code = who;
    location.labelSide = words.sides.value(location.key, location.labelSide);
  }
  return {};
}

}  // namespace korvel::picturegen
