#pragma once
// The Ziwu method by the branches (na-zi): the branch of the double-hour alone names the
// channel the flow is in, and with it the points of four roles: in excess the channel's
// child point is reduced now; in deficiency the mother point of the channel the flow has
// just left is reinforced now; in neither, the channel's own element's point or its
// source point serves. Pure functions of the branch over the table in nazi_hours.h; the
// window takes the branch of CurrentMoment and shows the points through the catalogue.

#include <array>
#include <string>
#include <string_view>

#include "calendar/stems_branches.h"
#include "catalogue/outlook.h"

namespace korvel {

enum class NaziRole { Reduce, Reinforce, Own, Source };

/// The role's name as the windows write it, "точка-сын".
std::string_view NaziRoleName(NaziRole role);

/// When the role's point is used, "седация канала этого периода при избытке".
std::string_view NaziRoleUse(NaziRole role);

/// One point of a double-hour with the roles it serves then; one point can serve two
/// (Тай-бай (RP.3) is the spleen's own point and its source point).
struct NaziPoint {
  std::string_view key;          ///< in the catalogue, which gives its description and pictures
  std::string_view displayName;  ///< "Ян-фу (VB.38)"
  std::string_view channel;      ///< the channel it lies on, "канала желчного пузыря"
  unsigned roles = 0;            ///< one bit for each NaziRole

  bool has(NaziRole role) const { return (roles & (1u << static_cast<unsigned>(role))) != 0; }
};

/// The roles of a set of bits, one for each NaziRole, in the order of the roles, as the
/// planner names them for the point of `key`; the mother point's also names the channel
/// it lies on and why it is used now: "собственная точка, точка-юань", "точка-мать
/// канала желудка (тонизация при недостаточности; канал прошедшего периода)". In the
/// words of the run's edition; what a machine reads is made in the Russian edition.
std::string NaziRolesText(unsigned roles, std::string_view key);

/// The roles a point serves, for a caption above it, short enough for the window's
/// column: "точка-сын (седация):", "собственная точка, точка-юань:", "точка-мать канала
/// желудка (тонизация):". In the words of the run's edition.
std::string NaziRolesCaption(const NaziPoint& point);

/// What the method shows in one double-hour.
struct NaziOpening {
  Branch hourBranch = 1;
  std::string_view channelCode;      ///< the channel the flow is in, "VB"
  std::string_view channel;          ///< "канала желчного пузыря"
  std::string_view previousChannel;  ///< the channel of the double-hour before, whose mother point is reinforced now
  /// The channel's child point, own point and source point, then the previous channel's
  /// mother point; a point with two roles comes once, where its first role puts it.
  std::array<NaziPoint, 4> points{};
  int pointCount = 0;

  /// The point that serves a role; every role has one.
  const NaziPoint& withRole(NaziRole role) const;
};

NaziOpening NaziOpeningAt(Branch hourBranch);

/// The 1st to 7th double-hours after the given one, each with its channel by its organ,
/// "печень (F)"; the channels go round with the day.
Outlook NaziOutlook(Branch hourBranch);

}  // namespace korvel
