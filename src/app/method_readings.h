#pragma once
// The readings of the methods this run counts by (each method's MethodReading, which the
// registry of methods lists): a value chosen for each. They start from the stored
// settings, each overridden by its option for the run.

#include "catalogue/method_reading.h"

namespace korvel {

using MethodReadings = ReadingChoices;

}  // namespace korvel
