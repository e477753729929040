#pragma once
// How the Ziwu table fills its closed hours, as a reading of the method: the settings, the
// command line, «Настройки» and the planner know it by this description, and the run's
// choice of it is held with the other readings' (ReadingChoices).

#include <QtGlobal>

#include "catalogue/method_reading.h"
#include "ziwu/ziwu_fill.h"

namespace korvel {

inline constexpr auto kZiwuFillValues = ReadingValuesOf(kZiwuFills);

inline constexpr MethodReading kZiwuFillReading{
    .key = "ziwu/fill",
    .option = "--ziwu-fill",
    .control = "fill",
    .caption = QT_TRANSLATE_NOOP("korvel::ZiwuFill", "Закрытые часы:"),
    .values = kZiwuFillValues,
    .defaultValue = static_cast<std::size_t>(ZiwuFill::None),
    .help = QT_TRANSLATE_NOOP("korvel::ZiwuFill",
                              "  --ziwu-fill СПОСОБ        закрытые часы Цзы-У: none — не заполнять (по умолчанию),\n"
                              "                            partner — по соединению дней, full — по соединению дней\n"
                              "                            и по правилу 1-4-2-5-3-0\n"),
    .mistake = QT_TRANSLATE_NOOP("korvel::ZiwuFill", "Неверный способ «%1»: нужен none, partner или full."),
    .need = QT_TRANSLATE_NOOP("korvel::ZiwuFill", "нужно none, partner или full"),
    .context = "korvel::ZiwuFill",
};

/// The fill the choices hold.
inline ZiwuFill ZiwuFillIn(const ReadingChoices& choices) { return kZiwuFills[choices.of(kZiwuFillReading)].fill; }

inline void ChooseZiwuFill(ReadingChoices& choices, ZiwuFill fill) {
  choices.choose(kZiwuFillReading, static_cast<std::size_t>(fill));
}

}  // namespace korvel
