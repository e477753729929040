#pragma once

#include <QByteArray>

namespace korvel {

struct Moment;

/// The signs of a moment as a JSON object, for scripts and checks.
QByteArray MomentJson(const Moment& moment);

}  // namespace korvel
