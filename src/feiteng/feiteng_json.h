#pragma once

#include <QJsonObject>

namespace korvel {

struct Moment;

/// The method's section of --json: the open point with its vessel and trigram, its
/// partner, and the following double-hours.
QJsonObject FeitengJson(const Moment& moment);

}  // namespace korvel
