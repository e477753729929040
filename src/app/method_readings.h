#pragma once
// The readings of the methods this run counts by: how the Ziwu table fills its closed
// hours and what the tortoise's remainder 5 opens. They start from the stored settings,
// each overridden by its option for the run.

#include "settings/user_settings.h"
#include "tortoise/tortoise_method.h"
#include "ziwu/ziwu_fill.h"

namespace korvel {

struct MethodReadings {
  ZiwuFill ziwuFill = ZiwuFill::None;
  TortoiseFive tortoiseFive = TortoiseFive::ZhaoHai;
};

/// The readings the settings keep as the defaults.
inline MethodReadings StoredReadings(const UserSettings& settings) {
  return {settings.ziwuFill, settings.tortoiseFive};
}

/// Keeps the readings in the settings as the new defaults.
inline void StoreReadings(const MethodReadings& readings, UserSettings& settings) {
  settings.ziwuFill = readings.ziwuFill;
  settings.tortoiseFive = readings.tortoiseFive;
}

}  // namespace korvel
