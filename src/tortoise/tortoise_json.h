#pragma once

#include <QJsonObject>

#include "tortoise/tortoise_method.h"

namespace korvel {

struct Moment;

/// The method's section of --json: the remainder, the open confluent point with its
/// vessel, trigram and description id, and the points of the following double-hours.
QJsonObject TortoiseJson(const Moment& moment, TortoiseFive five);

}  // namespace korvel
