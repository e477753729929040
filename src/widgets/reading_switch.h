#pragma once

#include <QComboBox>
#include <QLabel>
#include <vector>

#include "catalogue/method_reading.h"

namespace korvel {

/// A method's reading as a list of its values' labels, "<control>Box", and its caption,
/// "<control>Caption" in black, which names the list for the keyboard and a screen reader.
/// «Настройки» and the planner show each reading so.
struct ReadingSwitch {
  const MethodReading* reading;
  QLabel* caption;
  QComboBox* box;
};
std::vector<ReadingSwitch> MakeReadingSwitches(QWidget* parent, MethodReadingList readings);

}  // namespace korvel
