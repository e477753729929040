#include "widgets/reading_switch.h"

#include <string>

#include "text/translated.h"
#include "widgets/controls.h"

namespace korvel {
namespace {

ReadingSwitch MakeReadingSwitch(QWidget* parent, const MethodReading& reading) {
  QStringList labels;
  for (const ReadingValue& value : reading.values) labels << Translated(reading.context, value.label);
  const std::string control(reading.control);
  QComboBox* box = MakeChoiceBox(parent, (control + "Box").c_str(), labels);
  QLabel* caption =
      MakeLabel(parent, (control + "Caption").c_str(), Translated(reading.context, reading.caption), Qt::black);
  caption->setBuddy(box);
  return {&reading, caption, box};
}

}  // namespace

std::vector<ReadingSwitch> MakeReadingSwitches(QWidget* parent, MethodReadingList readings) {
  std::vector<ReadingSwitch> switches;
  for (const MethodReading* reading : readings) switches.push_back(MakeReadingSwitch(parent, *reading));
  return switches;
}

}  // namespace korvel
