#pragma once
// The readings of the methods this run counts by: how the Ziwu table fills its closed
// hours and what the tortoise's remainder 5 opens. They start from the stored settings,
// each overridden by its option for the run.

#include "tortoise/tortoise_method.h"
#include "ziwu/ziwu_fill.h"

namespace korvel {

struct MethodReadings {
  ZiwuFill ziwuFill = ZiwuFill::None;
  TortoiseFive tortoiseFive = TortoiseFive::ZhaoHai;
};

}  // namespace korvel
