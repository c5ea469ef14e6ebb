/*
 * Answers small questions about players, clubs and bids, and moves a bid's state from step to
 * step. Nothing is stored here: the two wage functions change the state handed to them, and the
 * others return a value and leave their arguments alone. Proposing and rejecting wages belong
 * together, because a rejection acts only on a state that a proposal has set.
 */
#include "game/squad/market/MarketRules.h"

#include "base/Rounding.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/competitions/domestic/League.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/squad/SquadController.h"

namespace MarketRules {

Country WhereHePlays(const Player& player)
{
    return player.GetClub() ? player.GetClub()->GetCountry() : player._countryID;
}

bool IsSignable(const Player& player, const Club& club)
{
    return club.CanClubSignPlayer(player) == Utils::ForeignPlayerPolicy::NoRestriction;
}

bool BelongsOrBelongedTo(const Player& player, const Club& club)
{
    return player._clubID == club._clubID || player._lastClubID == club._clubID;
}

bool CanBeSpared(const Player& player)
{
    // Strictly more, since he is still counted himself: a squad of 19 can lose him and keep 18, a
    // squad of 18 cannot.
    return !player.GetClub() || player.GetClub()->Squad().GetPlayerCount() > SquadController::kMatchDaySquadSize;
}

bool IsNewsworthy(const Club* from, const Club* to)
{
    // With no club, the user counts as following England's first tier. If no league is found, the
    // final test stops before `isFollowed` can read `home`.
    const League* home = MyClub() ? MyClub()->GetCurrentLeague() : CompetitionManager::GetLeague(Country::England, 1);
    const auto isFollowed = [&](const Club* club) {
        const League* league = club ? club->GetCurrentLeague() : nullptr;
        return league && (league->_country == home->_country || league->_tier == 1);
    };
    return home && (isFollowed(from) || isFollowed(to));
}

int StaffWage(float share, int annualBudget, StaffType role)
{
    // The float comes first, so the division by 52 drops no fraction: 0.01 of 5,200,000 is 52,000
    // a year, or 1,000 a week before the role's modifier.
    return ToInt(share * annualBudget / 52 * Staff::GetWageModifier(role));
}

std::string ListOfIds(const std::vector<Staff*>& people)
{
    std::string ids;
    for (const Staff* staff : people)
        ids += std::to_string(staff->_staffID) + ",";
    return ids;
}

bool ProposeWages(PlayerBidState& state, bool rejectedOutright)
{
    const bool opensBid = state == PlayerBidState::none;
    // An outright rejection holds back only a bid that starts here. From none it stays none, but
    // from feeAccepted it still moves on to wagesProposed.
    state = opensBid && rejectedOutright ? PlayerBidState::none : PlayerBidState::wagesProposed;
    return opensBid;
}

void RejectWages(PlayerBidState& state, bool hasClub)
{
    if (state == PlayerBidState::wagesProposed)
        state = hasClub ? PlayerBidState::feeAccepted : PlayerBidState::none;
}

bool HasStoodStill(PlayerBidState state, Date lastStep)
{
    // With a limit of 3 days, a step made 3 days ago still stands and one made 4 days ago does
    // not.
    return state != PlayerBidState::none && Today() - lastStep > kDaysABidStaysOpen;
}

} // namespace MarketRules
