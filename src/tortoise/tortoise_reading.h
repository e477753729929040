#pragma once
// What the tortoise's remainder 5 opens, as a reading of the method: the settings, the
// command line, «Настройки» and the planner know it by this description, and the run's
// choice of it is held with the other readings' (ReadingChoices).

#include <QtGlobal>

#include "catalogue/method_reading.h"
#include "tortoise/tortoise_method.h"

namespace korvel {

static_assert([] {
  for (std::size_t i = 0; i < kTortoiseFives.size(); ++i)
    if (static_cast<std::size_t>(kTortoiseFives[i].five) != i) return false;
  return true;
}());

inline constexpr auto kTortoiseFiveValues = ReadingValuesOf(kTortoiseFives);

inline constexpr MethodReading kTortoiseFiveReading{
    .key = "tortoise/five",
    .option = "--tortoise-five",
    .control = "five",
    .caption = QT_TRANSLATE_NOOP("korvel::TortoiseFive", "Остаток 5:"),
    .values = kTortoiseFiveValues,
    .defaultValue = static_cast<std::size_t>(TortoiseFive::ZhaoHai),
    .help = QT_TRANSLATE_NOOP("korvel::TortoiseFive",
                              "  --tortoise-five ПРОЧТЕНИЕ остаток 5 метода черепахи: zhaohai — Чжао-хай во все дни\n"
                              "                            (по умолчанию), yinyang — Нэй-гуань в инь-дни\n"),
    .mistake = QT_TRANSLATE_NOOP("korvel::TortoiseFive", "Неверное прочтение «%1»: нужно zhaohai или yinyang."),
    .need = QT_TRANSLATE_NOOP("korvel::TortoiseFive", "нужно zhaohai или yinyang"),
    .context = "korvel::TortoiseFive",
};

/// The reading of remainder 5 the choices hold.
inline TortoiseFive TortoiseFiveIn(const ReadingChoices& choices) {
  return kTortoiseFives[choices.of(kTortoiseFiveReading)].five;
}

inline void ChooseTortoiseFive(ReadingChoices& choices, TortoiseFive five) {
  choices.choose(kTortoiseFiveReading, static_cast<std::size_t>(five));
}

}  // namespace korvel
