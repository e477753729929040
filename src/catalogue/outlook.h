#pragma once
// What a method window shows under " Затем будут открыты: ": the seven double-hours after
// the current one, each with what the method opens then. Every method gives its outlook in
// this one shape, which the window's outlook group and --json write as they are.

#include <array>
#include <string>
#include <string_view>

namespace korvel {

/// How a row of the outlook is drawn and read.
enum class OutlookMark {
  Open,     ///< the method's own table opens the point
  Filled,   ///< a rule for closed hours opens it, where the table opens none
  NoPoint,  ///< nothing opens: the row's text is the notice, drawn red
};

/// One of the following double-hours.
struct OutlookRow {
  std::string_view time;  ///< its double-hour label, "1:00—3:00"
  std::string point;      ///< what opens, as the window shows it: "Нэй-гуань (MC.6)", "печень (F)"
  OutlookMark mark = OutlookMark::Open;
  /// The points that pass with it, which `point` only marks " + ...", for its tooltip and
  /// a screen reader: "Тай-си (R.3), Да-лин (MC.7)"; empty when none does.
  std::string passing{};
  /// The open point in the catalogue, whose card the row opens; empty where none opens or
  /// the row names a channel.
  std::string_view key{};
};

/// How `point` marks that points pass with it, where the row has room for the open one only.
inline constexpr std::string_view kPassingMark = " + ...";

inline constexpr int kOutlookRows = 7;

/// The 1st to 7th double-hours after the current one.
using Outlook = std::array<OutlookRow, kOutlookRows>;

}  // namespace korvel
