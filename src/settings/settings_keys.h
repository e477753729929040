#pragma once

namespace korvel {

// The keys of the store, group/key as QSettings names them; a method's reading has its
// own (MethodReading::key).
inline constexpr char kLongitudeKey[] = "time/longitude";
inline constexpr char kPlaceKey[] = "time/place";
inline constexpr char kPlannerPointKey[] = "planner/point";
inline constexpr char kPlannerMethodsKey[] = "planner/methods";
inline constexpr char kPlannerDaysKey[] = "planner/days";
inline constexpr char kLanguageKey[] = "ui/language";

}  // namespace korvel
