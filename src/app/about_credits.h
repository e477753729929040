#pragma once

#include <QCoreApplication>
#include <QString>
#include <string_view>

namespace korvel {

// The about box's credit lines, in the order they are shown: who made it and where
// from; a third line says where remarks go. The program is made by its project team,
// not by one person.
struct AboutCredits {
  std::string_view author;
  std::string_view place;
};

inline constexpr AboutCredits kAboutCredits{
    QT_TRANSLATE_NOOP("korvel::AboutCredits", "команда проекта «Ломеран»"),
    QT_TRANSLATE_NOOP("korvel::AboutCredits", "по классическим источникам"),
};

/// A credit line in the run's language.
inline QString AboutCreditLine(std::string_view line) {
  return QCoreApplication::translate("korvel::AboutCredits", line.data());
}

// Remarks go to the README; %1 is the file, by its path where installed.
inline constexpr std::string_view kRemarksLine = QT_TRANSLATE_NOOP("korvel::AboutCredits", "замечания — в файле %1");
inline constexpr std::string_view kReadmeName = "README";

}  // namespace korvel
