#pragma once

#include <QJsonObject>

namespace korvel {

struct Moment;

/// The method's section of --json: the channel at its maximum, the point of each role,
/// and the channels of the following double-hours.
QJsonObject NaziJson(const Moment& moment);

}  // namespace korvel
