#pragma once
// A reading a method may be counted by, as the rest of the program handles it without
// knowing the method: a switch of a few values, stored in the settings under its key,
// overridden for a run by its command-line option, shown in «Настройки» and the planner
// under its caption. A method that has one describes it in its own folder, from its own
// table of values, and the registry of methods lists it; the settings, the command line
// and the windows go through that list. The values chosen are held by reading in
// ReadingChoices. Plain data without Qt.

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string_view>

namespace korvel {

/// One value of a reading.
struct ReadingValue {
  std::string_view name;   ///< on the command line, in the settings and in --json: a word of small Latin letters
  std::string_view label;  ///< in the switches
};

struct MethodReading {
  std::string_view key;      ///< in the settings, "<group>/<key>" as QSettings names it
  std::string_view option;   ///< on the command line, "--<name>"
  std::string_view control;  ///< its switches are "<control>Box", their captions "<control>Caption"
  std::string_view caption;  ///< beside its switch in «Настройки» and the planner, ending in a colon
  std::span<const ReadingValue> values;
  std::size_t defaultValue = 0;  ///< the value without a choice, by its place in `values`
  std::string_view help;         ///< its lines of --help, each ending in a line break
  /// A value the command line does not know, %1 for the value: «Неверный … «%1»: нужен …».
  std::string_view mistake;
  /// After a stored value it does not know, naming the values: «нужно … или …».
  std::string_view need;
  /// The translation context of its texts and its values' labels, the method's own.
  const char* context = "";

  /// The place in `values` of the value of that name; nothing for any other text.
  constexpr std::optional<std::size_t> valueNamed(std::string_view name) const {
    for (std::size_t i = 0; i < values.size(); ++i)
      if (values[i].name == name) return i;
    return std::nullopt;
  }
};

/// The readings of the program's methods, in the registry's order.
using MethodReadingList = std::span<const MethodReading* const>;

/// A method's table of values (rows with a `name` and a `choice`) as a reading's values,
/// so that the names and the labels stay written in the method's table only.
template <class Row, std::size_t N>
constexpr std::array<ReadingValue, N> ReadingValuesOf(const std::array<Row, N>& rows) {
  std::array<ReadingValue, N> values{};
  for (std::size_t i = 0; i < N; ++i) values[i] = {rows[i].name, rows[i].choice};
  return values;
}

/// The value chosen for each reading, by the reading's key; a reading not chosen, or
/// chosen at its default, has its default. Two choices are equal when every reading has
/// the same value in both.
class ReadingChoices {
 public:
  std::size_t of(const MethodReading& reading) const {
    const auto chosen = chosen_.find(reading.key);
    return chosen == chosen_.end() ? reading.defaultValue : chosen->second;
  }
  /// `value` is a place in the reading's values.
  void choose(const MethodReading& reading, std::size_t value) {
    if (value == reading.defaultValue)
      chosen_.erase(reading.key);
    else
      chosen_[reading.key] = value;
  }
  /// The label of the value chosen, as the switches show it.
  std::string_view labelOf(const MethodReading& reading) const { return reading.values[of(reading)].label; }

  bool operator==(const ReadingChoices&) const = default;

 private:
  std::map<std::string_view, std::size_t> chosen_;  ///< only the readings away from their default
};

}  // namespace korvel
