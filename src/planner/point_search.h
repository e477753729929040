#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/standard_points.h"

namespace korvel {

/// What a typed text names: one point, or the points it may mean.
struct PointSearch {
  const StandardPoint* point = nullptr;           ///< the one point meant, when there is one
  std::vector<const StandardPoint*> suggestions;  ///< otherwise the closest points, best first, at most five
  bool ambiguous = false;  ///< the text names or begins several points, and the suggestions are some of them
};

/// Finds one of the standard points by what a person types, in any case and spacing:
/// its Russian name with or without hyphens, е for ё and for э («цзу сань ли», «Ле-цюе»);
/// its code of the Russian literature («E.36», «E36», with a Cyrillic е) or the WHO's
/// («ST36», «ST.36», «LI4», and SJ or TH for TE, LV for LR, UB for BL); its characters,
/// simplified or traditional («足三里», «太淵»); its pinyin without tones or with tone marks
/// («zusanli», «zú sān lǐ»); or the name either edition shows («Цзу-сань-ли (E.36)»,
/// «Zúsānlǐ (ST36)»), whichever edition is the run's. Only a whole name or code chooses a
/// point: a text that only begins names («Тай», «ё») gets them as suggestions, and one
/// that names nothing the points whose names or pinyin lie closest to it.
PointSearch SearchPoint(std::string_view text);

/// Every point whose name, pinyin, characters, code or display name begins with the
/// text, in the order of the names the edition shows: the completions of a point field.
std::vector<const StandardPoint*> PointsBeginningWith(std::string_view text);

/// The points a prescription lists, as typed: the text between commas or semicolons
/// (Latin or full-width), without the empty ones: "E.36, GI.4; 太淵".
std::vector<std::string> PrescriptionParts(std::string_view text);

/// What the planner says of a real point that none of its methods opens: «Сань-инь-цзяо
/// (RP.6) не открывается ни одним из четырех методов: …», in the edition of the run.
std::string NotOpenedText(const StandardPoint& point);

}  // namespace korvel
