/*
 * Works out how large a squad should be, how good a signing should be, and which positions the
 * under-23 side and the academy lack. The two searches for positions share one method, which forms
 * elevens out of a list of candidates and reports the roles it could not fill. Squad size also
 * gates the under-23 search: a club at its target asks for nobody.
 */
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Staff.h"
#include "game/squad/FormationRoles.h"
#include "game/squad/PlayerPicks.h"
#include "game/squad/SquadController.h"
#include "game/squad/YouthManager.h"

namespace {

constexpr int kHealthiestSquadSize = 30; // One fewer for each grade of financial health below the best.
constexpr int kUnder23Places = 15;
constexpr int kAmbition = 6; // How far above the mean of squad and manager a signing should be rated.
constexpr int kTopFlightRating = 80;
constexpr int kTopFlightBoost = 15;
constexpr float kStandInEffectiveness = 0.93f;
constexpr std::size_t kTooFewScholarsToJudge = 2;

bool IsYoungFringePlayer(const Player& player)
{
    return !IsFirstStringOrReserve(player) && player.GetAge() < 24;
}

/// Takes an eleven out of the candidates and returns the roles that it leaves empty.
std::vector<PlayingPosition> FormEleven(const std::vector<PlayingPosition>& roles, std::vector<Player*>& candidates)
{
    std::vector<PlayingPosition> missing;
    for (const PlayingPosition role : roles)
        if (!TakeBestPlayer(candidates, OverallHundredths, PlaysAt(role)))
            missing.push_back(role);
    while (!missing.empty() &&
           TakeBestPlayer(candidates, &Player::_overall, CanCover(missing.back(), kStandInEffectiveness)))
        missing.pop_back();
    return missing;
}

} // namespace

int SquadController::GetDefaultTargetSquadSize() const
{
    // Grade 1 gives 30 players and grade 4 gives 27.
    return kHealthiestSquadSize + 1 - parentClub->Finances()._financialHealth;
}

int SquadController::GetTargetSquadSize() const
{
    const int seniors = IsUserClub() && User().IsChairman() ? kHealthiestSquadSize : GetDefaultTargetSquadSize();
    return seniors + (parentClub->GetStaffMember(StaffType::U23Manager) ? kUnder23Places : 0);
}

int SquadController::GetTargetTransferRating(bool premBooster) const
{
    const int clubRating = parentClub->GetClubRating();
    // Club 76 and manager 80 have a mean of 78, which gives a target of 84, or 99 with the
    // booster. The floor matters under a weak manager: 80 and 50 give 71, which is raised to 77.
    const int target = std::max((clubRating + parentClub->GetManager()->GetRating()) / 2 + kAmbition, clubRating - 3);
    return premBooster && target > kTopFlightRating ? target + kTopFlightBoost : target;
}

bool SquadController::CanTransferListPlayer(const Player& player) const
{
    if (!IsMyClub(player.GetClub()))
        return true;
    return !User().IsManager() && player.GetClub()->GetPermanentStaffMember(StaffType::Manager);
}

std::vector<PlayingPosition> SquadController::GetRequirementsFromPlayers(FormationID formation,
                                                                         std::vector<Player*> candidates)
{
    const std::vector<PlayingPosition> roles = FirstStringRoles(formation);
    const std::vector<PlayingPosition> missing = FormEleven(roles, candidates);
    // A complete first eleven has been taken out of `candidates` by now, so the second call works
    // with the men who remain and reports the gaps in a second eleven.
    return missing.empty() ? FormEleven(roles, candidates) : missing;
}

std::vector<PlayingPosition> SquadController::GetU23Requirements(StaffType useStaffFormation) const
{
    if (!parentClub->GetStaffMember(StaffType::U23Manager) || GetPlayerCount() >= GetTargetSquadSize())
        return {};
    const Staff* staff = parentClub->GetStaffMember(useStaffFormation);
    if (!staff)
        return {};
    return GetRequirementsFromPlayers(staff->_preferredFormation, PlayersWhere(allPlayers, IsYoungFringePlayer));
}

std::vector<PlayingPosition> SquadController::GetAcademyRequirements(FormationID formation) const
{
    std::vector<Player*> candidates = YouthManager::GetScholars();
    // Three scholars are judged on their own; with two or fewer, the club's young fringe players
    // join them.
    if (candidates.size() <= kTooFewScholarsToJudge)
        std::ranges::copy(PlayersWhere(allPlayers, IsYoungFringePlayer), std::back_inserter(candidates));
    return GetRequirementsFromPlayers(formation, std::move(candidates));
}
