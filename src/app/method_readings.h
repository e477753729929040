#pragma once
// The readings of the methods chosen for this run, from the command line: how the Ziwu
// table fills its closed hours and what the tortoise's remainder 5 opens. Nothing of it
// is saved.

#include "tortoise/tortoise_method.h"
#include "ziwu/ziwu_fill.h"

namespace korvel {

struct MethodReadings {
  ZiwuFill ziwuFill = ZiwuFill::None;
  TortoiseFive tortoiseFive = TortoiseFive::ZhaoHai;
};

}  // namespace korvel
