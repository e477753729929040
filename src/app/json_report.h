#pragma once

#include <QByteArray>

#include "app/method_readings.h"
#include "calendar/double_hour_times.h"
#include "calendar/time_source.h"

namespace korvel {

/// The signs of one reading of the clock as a JSON object, for scripts and checks:
/// "moment" is the clock's time; with a longitude, "longitude" and "solarTime" say where
/// the sun stood, and every sign follows solar time, and the double-hours listed carry
/// their clock intervals by `times`. The methods read as the run chose.
QByteArray MomentJson(const TimeSource::Reading& reading, const DoubleHourTimes& times,
                      const MethodReadings& readings = {});

}  // namespace korvel
