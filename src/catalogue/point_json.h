#pragma once

#include <QJsonObject>
#include <string_view>

namespace korvel {

/// A catalogued point for --json, as the catalogue describes it: its Russian name (in either edition), key,
/// module and description id.
QJsonObject CataloguedPointJson(std::string_view key);

/// A confluent point for --json as its card in Klg.dll describes it, with the same fields.
QJsonObject ConfluentPointJson(std::string_view key);

}  // namespace korvel
