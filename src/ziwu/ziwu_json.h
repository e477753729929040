#pragma once

#include <QJsonObject>

#include "ziwu/ziwu_fill.h"

namespace korvel {

struct Moment;

/// The method's section of --json: the cell with its open point or none, its five shu
/// type, channel, passing points and duty, how a closed hour was filled, and the
/// following double-hours.
QJsonObject ZiwuJson(const Moment& moment, ZiwuFill fill);

}  // namespace korvel
