#pragma once

namespace korvel {

/// The language the program speaks to its user. Russian is the program's own; the
/// English edition translates every text shown, written or printed, and leaves what a
/// machine reads (the JSON) as it is.
enum class Edition { Russian, English };

namespace detail {
inline Edition& ChosenEditionStorage() {
  static Edition chosen = Edition::Russian;
  return chosen;
}
}  // namespace detail

/// The edition of this run, Russian until start-up chooses another.
inline Edition CurrentEdition() { return detail::ChosenEditionStorage(); }

/// Chosen once at start-up, before the first window or text is made (a test may choose
/// for itself); texts made earlier stay in the edition they were made in.
inline void ChooseEdition(Edition edition) { detail::ChosenEditionStorage() = edition; }

}  // namespace korvel
