#include "picturegen/location_table.h"

#include <algorithm>
#include <array>

#include "picturegen/data_lines.h"
#include "picturegen/point_text.h"
namespace korvel::picturegen {
namespace {

struct Compass {
  std::string_view name;
  int dx;
  int dy;
};

// The picture's y grows downwards, so north is -1.
constexpr std::array kCompass{
    Compass{"n", 0, -1}, Compass{"ne", 1, -1}, Compass{"e", 1, 0},  Compass{"se", 1, 1},
    Compass{"s", 0, 1},  Compass{"sw", -1, 1}, Compass{"w", -1, 0}, Compass{"nw", -1, -1},
};

// The location of one line, or the reason it is not one.
QString ParseLocation(const QString& line, Location& location) {
  const QStringList fields = line.split(u'\t');
  if (fields.size() != 5) {
    return QStringLiteral("expected 5 tab-separated fields, found %1").arg(fields.size());
  }
  location.key = fields[0];
  location.region = fields[1];
  location.code = fields[3];
  if (location.key.isEmpty() || location.region.isEmpty() || location.code.isEmpty()) {
    return QStringLiteral("empty key, region or code");
  }
  if (!ParsePoint(fields[2], location.at)) {
    return QStringLiteral("bad point '%1', expected X,Y").arg(fields[2]);
  }
  if (!ParseSide(fields[4], location.labelSide)) {
    return QStringLiteral("bad label side '%1', expected n, ne, e, se, s, sw, w or nw").arg(fields[4]);
  }
  return {};
}

}  // namespace

bool ParseSide(QStringView text, QPoint& side) {
  const auto* found = std::find_if(kCompass.begin(), kCompass.end(), [text](const Compass& compass) {
    return text == QLatin1StringView(compass.name.data(), compass.name.size());
  });
  if (found == kCompass.end()) {
    return false;
  }
  side = {found->dx, found->dy};
  return true;
}

LocationTable ReadLocationTable(const QString& path) {
  LocationTable table;
  table.error = ReadDataLines(path, [&table](const QString& line) {
    Location location;
    QString reason = ParseLocation(line, location);
    if (reason.isEmpty()) {
      table.locations.append(location);
    }
    return reason;
  });
  return table;
}

}  // namespace korvel::picturegen
