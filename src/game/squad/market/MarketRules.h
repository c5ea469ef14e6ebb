#pragma once

#include "base/Date.h"
#include "game/core/Country.h"
#include "game/core/StaffType.h"
#include "game/squad/market/MarketTypes.h"

#include <string>
#include <vector>

class Club;
class Player;
class Staff;

/// Small rules that the player market, the staff market and the clubs' staff share.
namespace MarketRules {

/// The roles that are filled through the staff market, in slot order.
constexpr StaffType kKeyRoles[] = {StaffType::Manager,    StaffType::AssistantManager1,
                                   StaffType::HeadCoach,  StaffType::AcademyManager,
                                   StaffType::U23Manager, StaffType::AssistantManager2};

/// A negotiation that has stood still for longer than this is over.
constexpr int kDaysABidStaysOpen = 3;

/// His club's country, or his own while he has none.
Country WhereHePlays(const Player& player);
/// Whether the foreign-player rule of the club's league lets it sign him.
bool IsSignable(const Player& player, const Club& club);
/// He is at the club, or it is the last one he left.
bool BelongsOrBelongedTo(const Player& player, const Club& club);
/// He has no club, or one that keeps a match-day eighteen without him.
bool CanBeSpared(const Player& player);
/// Whether a move touches the country of the user's league or any top division.
bool IsNewsworthy(const Club* from, const Club* to);

/// The weekly wage of a role, given the share of an annual budget that a manager of that ability would get.
int StaffWage(float share, int annualBudget, StaffType role);
/// "12,7,903,": the form in which a mail carries its applicants.
std::string ListOfIds(const std::vector<Staff*>& people);

/// The step that a wage proposal takes in either market. True when it opens a new bid, with no fee agreed before it.
bool ProposeWages(PlayerBidState& state, bool rejectedOutright);
/// A rejected proposal leaves the fee agreed, if there is a club to have agreed it with.
void RejectWages(PlayerBidState& state, bool hasClub);
/// An open bid whose last step was longer ago than `kDaysABidStaysOpen`.
bool HasStoodStill(PlayerBidState state, Date lastStep);

} // namespace MarketRules
