/*
 * Picks a best eleven and a bench from the players of the given club's league and mails them with
 * a formation and a manager's staff id. CalculateTeamOfTheWeek builds one list of candidates, best
 * rating first, and the later steps lean on that order, because GetBestPlayerForPosition and
 * GetBestSub return the first player who qualifies. TakeEleven and TakeBench remove whoever they
 * pick from that same list, so the formation has to be chosen before either runs, and the eleven
 * before the bench. With too few fixtures or candidates no mail is sent.
 */
#include "base/Enums.h"
#include "base/Lists.h"
#include "game/calendar/FixtureManager.h"
#include "game/calendar/GameController.h"
#include "game/calendar/awards/MonthlyAwards.h"
#include "game/clubs/Club.h"
#include "game/competitions/domestic/League.h"
#include "game/core/Fixture.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/match/FormationManager.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/SquadNeeds.h"

namespace {

constexpr int kFewestFixtures = 3;
constexpr int kFewestCandidates = 30;
constexpr int kPlayersWhoShapeTheTeam = 5;
constexpr int kSubstitutes = 7;
constexpr int kMostSubsInOnePosition = 2;

/// Everybody who took part in his club's last match, best first.
std::vector<Player*> Candidates(const League& league)
{
    // The league is that of the player's present club, and a player without a club is dropped
    // before his league is read.
    std::vector<Player*> players = Filter(AllPlayers(), [&](const Player* player) {
        return player->_lastClubMatchStartTime != -1 && player->GetClub() &&
               player->GetClub()->GetCurrentLeague() == &league;
    });
    SortByDescending(players, [](const Player* player) { return player->_matchRating[0]; });
    return players;
}

/// One that has room for the week's best outfield players.
FormationID ChooseFormation(const std::vector<Player*>& candidates)
{
    using enum PlayingPosition;
    // Positions of the five best-rated outfield players, and the tests below run in order of
    // precedence. With LM, CAM and two CDMs among them, the CAM rules out 442 and the CDMs give
    // 4231; an LWB in place of any of them would give 352 at once.
    std::vector<PlayingPosition> best;
    for (const Player* player : candidates) {
        if (player->_position != GK && ::Count(best) < kPlayersWhoShapeTheTeam)
            best.push_back(player->_position);
    }
    if (Contains(best, LWB) || Contains(best, RWB))
        return FormationID::Preset_352;
    if (!Contains(best, CAM) && (Contains(best, LM) || Contains(best, RM)))
        return FormationID::Preset_442;
    return std::ranges::count(best, CDM) >= 2 ? FormationID::Preset_4231 : FormationID::Preset_433;
}

std::vector<Player*> TakeEleven(std::vector<Player*>& candidates, FormationID formation)
{
    std::vector<Player*> eleven;
    // Slots are filled in order, so an earlier slot can take a player out of position whom a later
    // slot would have had as a natural.
    for (int slot = 0; slot < FormationManager::kSlots; ++slot) {
        const PlayingPosition position = FormationManager::GetRoleForPos(formation, slot);
        // Null when nobody suits the slot. It is still stored, so that an index in the eleven
        // remains the formation's slot number.
        eleven.push_back(GameController::GetBestPlayerForPosition(candidates, position));
        Remove(candidates, eleven.back());
    }
    return eleven;
}

std::vector<Player*> TakeBench(std::vector<Player*>& candidates)
{
    std::vector<Player*> bench;
    std::vector<PlayingPosition> covered;
    for (int seat = 0; seat < kSubstitutes; ++seat) {
        // A null seat is kept as well. It matches no candidate, so Remove returns false and the
        // position of a missing substitute is never read.
        Player* substitute = bench.emplace_back(GameController::GetBestSub(candidates, covered));
        if (Remove(candidates, substitute))
            covered.push_back(substitute->_position);
    }
    // Sorted only after the last pick, since the picks themselves go by rating. An empty seat is
    // keyed as Count, which keeps the null from being followed.
    SortBy(bench, [](const Player* player) { return player ? player->_position : PlayingPosition::Count; });
    return bench;
}

int PointsEarned(const Club& club, const FixtureManager::List& fixtures)
{
    // A played match without a winner is a draw, and a defeat adds nothing.
    int points = 0;
    for (const Fixture* fixture : fixtures) {
        if (!fixture->_played || !fixture->Involves(club._clubID))
            continue;
        if (fixture->GetWinner() == &club)
            points += LeagueInfo::kPointsForWin;
        else if (!fixture->GetWinner())
            points += LeagueInfo::kPointsForDraw;
    }
    return points;
}

/// The staff id of the manager with most points, the higher place deciding a tie; -1 when all are caretakers.
int ManagerOfTheWeek(const League& league, const FixtureManager::List& fixtures)
{
    std::vector<Club*> clubs = Filter(league.GetLeagueTable(), [](const Club* club) {
        return club->GetPermanentStaffMember(StaffType::Manager) != nullptr;
    });
    // Taking the maximum of an empty range is undefined, so this return has to come first.
    if (clubs.empty())
        return -1;
    // Pairs compare by points first. The rank is negated so that on equal points second place, -2,
    // beats fifth, -5.
    const Club* best = std::ranges::max(
        clubs, {}, [&](const Club* club) { return std::pair(PointsEarned(*club, fixtures), -club->GetCurrentRank()); });
    return best->GetManager()->_staffID;
}

} // namespace

void GameController::CalculateTeamOfTheWeek(const Club* myClub)
{
    const League* league = myClub ? myClub->GetCurrentLeague() : nullptr;
    if (!league)
        return;
    const MonthlyAwards::Week week = MonthlyAwards::WeekBefore(Today());
    const FixtureManager::List fixtures =
        FixtureManager::GetAllFixturesForCompetitionBetweenDates(league->_compID, week.first, week.last);
    if (Count(fixtures) < kFewestFixtures)
        return;
    std::vector<Player*> candidates = Candidates(*league);
    if (Count(candidates) < kFewestCandidates)
        return;

    const FormationID formation = ChooseFormation(candidates);
    const std::vector<Player*> eleven = TakeEleven(candidates, formation);
    const std::vector<Player*> bench = TakeBench(candidates);
    MailManager::AddMail(MailType::TeamOfTheWeek, MailManager::GetFromMyClubAddress(),
                         {.expiry = 6,
                          .value1 = Index(formation),
                          .value2 = ManagerOfTheWeek(*league, fixtures),
                          .fixedString = MonthlyAwards::GetPlayersStringFromPlayerList(eleven, bench)});
}

Player* GameController::GetBestPlayerForPosition(const std::vector<Player*>& players, PlayingPosition position)
{
    // Expects the players best first. A natural in the position wins over a better-rated player
    // who would have to adapt, who is considered only when there is no natural.
    if (Player* natural = FirstWhere(players, [=](const Player* player) { return player->_position == position; }))
        return natural;
    return FirstWhere(players, [=](const Player* player) {
        return player->GetPositionalEffectiveness(position) > SquadNeeds::outOfPositionAllowance;
    });
}

Player* GameController::GetBestSub(const std::vector<Player*>& players, const std::vector<PlayingPosition>& rolesUsed)
{
    // The roles used hold one entry for each substitute already picked, so a third player of the
    // same position is passed over however well he is rated. Null when nobody is left who
    // qualifies.
    return FirstWhere(players, [&](const Player* player) {
        return std::ranges::count(rolesUsed, player->_position) < kMostSubsInOnePosition;
    });
}
