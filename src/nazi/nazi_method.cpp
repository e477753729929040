#include "nazi/nazi_method.h"

#include <QCoreApplication>
#include <QString>

#include "catalogue/channels.h"
#include "catalogue/point_catalogue.h"
#include "nazi/nazi_hours.h"
#include "text/edition.h"
#include "text/translated.h"
#include "text/utf8.h"

namespace korvel {
namespace {

using nazi::kNaziHours;
using nazi::NaziHour;

constexpr char kContext[] = "korvel::NaziMethod";

struct RoleRow {
  NaziRole role;
  std::string_view name;
  std::string_view use;
  /// The role among the point's roles, as the planner names them; a %1 stands for the
  /// channel the point lies on, which the mother point's names, as without it the mother
  /// point reads as the present channel's.
  const char* text;
  /// The same for the caption above the point, with what it does where room is short.
  const char* caption;
};

constexpr std::array<RoleRow, 4> kRoles{{
    {NaziRole::Reduce, "точка-сын", "седация канала этого периода при избытке",
     QT_TRANSLATE_NOOP("korvel::NaziMethod", "точка-сын"),
     QT_TRANSLATE_NOOP("korvel::NaziMethod", "точка-сын (седация)")},
    {NaziRole::Reinforce, "точка-мать", "тонизация канала прошедшего периода при недостаточности",
     QT_TRANSLATE_NOOP("korvel::NaziMethod", "точка-мать %1 (тонизация при недостаточности; канал прошедшего периода)"),
     QT_TRANSLATE_NOOP("korvel::NaziMethod", "точка-мать %1 (тонизация)")},
    {NaziRole::Own, "собственная точка", "канал этого периода без избытка и недостаточности",
     QT_TRANSLATE_NOOP("korvel::NaziMethod", "собственная точка"),
     QT_TRANSLATE_NOOP("korvel::NaziMethod", "собственная точка")},
    {NaziRole::Source, "точка-юань", "канал этого периода без избытка и недостаточности",
     QT_TRANSLATE_NOOP("korvel::NaziMethod", "точка-юань"), QT_TRANSLATE_NOOP("korvel::NaziMethod", "точка-юань")},
}};

// A text of the method's own in the edition of the run: what a machine reads is made in
// the Russian edition, which the translations installed for the English leave alone.
QString Translated(const char* text) { return EditionText(kContext, text); }

// Branch 1 (23:00—1:00) belongs to the gall bladder, the eleventh channel of the flow
// that begins with the lungs at branch 3.
constexpr const Channel& ChannelOfBranch(Branch b) {
  return kChannels[static_cast<std::size_t>((b + kBranchCount - 3) % kBranchCount)];
}

// Every row's points follow from its channel: the child point carries the element the
// channel's element gives birth to, the mother point the element that gives birth to
// it, the own point the channel's element.
constexpr bool RowsFollowTheElements() {
  for (std::size_t i = 0; i < kNaziHours.size(); ++i) {
    const NaziHour& row = kNaziHours[i];
    const Channel& channel = ChannelOfBranch(row.branch);
    if (row.branch != static_cast<Branch>(i + 1) || row.channelCode != channel.code) return false;
    for (const std::string_view key : {row.reduce, row.reinforce, row.own, row.source})
      if (!IsCatalogued(key)) return false;
    if (row.reduce != channel.pointOfElement(ChildOf(channel.element))) return false;
    if (row.reinforce != channel.pointOfElement(MotherOf(channel.element))) return false;
    if (row.own != channel.pointOfElement(channel.element)) return false;
    if (row.source != channel.source) return false;
  }
  return true;
}

static_assert(RowsFollowTheElements());

constexpr std::size_t At(Branch b) { return static_cast<std::size_t>(b - 1); }

const RoleRow& RoleOf(NaziRole role) { return kRoles[static_cast<std::size_t>(role)]; }

// The channel a point lies on, "канала желудка".
std::string_view ChannelOf(std::string_view key) { return ChannelText(ChannelOfCode(ChannelCodeOf(key))); }

// Adds a role to the point that already has the key, or the point as a new one.
void AddRole(NaziOpening& opening, std::string_view key, NaziRole role) {
  const unsigned bit = 1u << static_cast<unsigned>(role);
  for (int i = 0; i < opening.pointCount; ++i) {
    NaziPoint& point = opening.points[static_cast<std::size_t>(i)];
    if (point.key == key) {
      point.roles |= bit;
      return;
    }
  }
  const CataloguePoint& catalogued = *FindPoint(key);
  opening.points[static_cast<std::size_t>(opening.pointCount++)] = {key, PointName(catalogued), ChannelOf(key), bit};
}

// The roles of a set of bits in one of their forms, the channel of the point in its place.
std::string RolesIn(unsigned roles, std::string_view key, const char* RoleRow::*form) {
  QString text;
  for (const RoleRow& row : kRoles) {
    if ((roles & (1u << static_cast<unsigned>(row.role))) == 0) continue;
    if (!text.isEmpty()) text += QStringLiteral(", ");
    QString role = Translated(row.*form);
    if (role.contains(QStringLiteral("%1"))) role = role.arg(Utf8(ChannelOf(key)));
    text += role;
  }
  return text.toStdString();
}

}  // namespace

static_assert([] {
  for (std::size_t i = 0; i < kRoles.size(); ++i)
    if (static_cast<std::size_t>(kRoles[i].role) != i) return false;
  return true;
}());

std::string_view NaziRoleName(NaziRole role) { return RoleOf(role).name; }
std::string_view NaziRoleUse(NaziRole role) { return RoleOf(role).use; }

std::string NaziRolesText(unsigned roles, std::string_view key) { return RolesIn(roles, key, &RoleRow::text); }

std::string NaziRolesCaption(const NaziPoint& point) {
  return RolesIn(point.roles, point.key, &RoleRow::caption) + ":";
}

// Every role has its point: one not among the others is the last.
const NaziPoint& NaziOpening::withRole(NaziRole role) const {
  for (int i = 0; i + 1 < pointCount; ++i)
    if (points[static_cast<std::size_t>(i)].has(role)) return points[static_cast<std::size_t>(i)];
  return points[static_cast<std::size_t>(pointCount - 1)];
}

NaziOpening NaziOpeningAt(Branch hourBranch) {
  const NaziHour& row = kNaziHours[At(hourBranch)];
  const NaziHour& before = kNaziHours[At(BranchAfter(hourBranch, kBranchCount - 1))];
  NaziOpening opening;
  opening.hourBranch = hourBranch;
  opening.channelCode = row.channelCode;
  opening.channel = ChannelText(ChannelOfCode(row.channelCode));
  opening.previousChannel = ChannelText(ChannelOfCode(before.channelCode));
  AddRole(opening, row.reduce, NaziRole::Reduce);
  AddRole(opening, row.own, NaziRole::Own);
  AddRole(opening, row.source, NaziRole::Source);
  AddRole(opening, before.reinforce, NaziRole::Reinforce);
  return opening;
}

Outlook NaziOutlook(Branch hourBranch) {
  Outlook outlook;
  for (int k = 1; k <= kOutlookRows; ++k) {
    const Branch next = BranchAfter(hourBranch, k);
    const std::string_view code = kNaziHours[At(next)].channelCode;
    // The channel by its organ and code, short enough for the outlook's column.
    outlook[static_cast<std::size_t>(k - 1)] = {DoubleHourLabel(next), ChannelWithCode(ChannelOfCode(code))};
  }
  return outlook;
}

}  // namespace korvel
