/*
 * Takes one reading of the user's club and the date, and answers the questions that message rules
 * ask of it. The date parts are copied once at construction, while the club, squad, finances, user
 * and memory are references, so a const object still reaches live data and can write to it.
 * MaybeAskPress stands apart and needs no situation.
 */
#include "game/messages/generators/ClubSituation.h"

#include "base/Enums.h"
#include "base/Lists.h"
#include "base/Rounding.h"
#include "game/calendar/DateManager.h"
#include "game/calendar/FixtureManager.h"
#include "game/clubs/stadium/ConstructionController.h"
#include "game/competitions/domestic/League.h"

namespace {

constexpr int kInjuriesThatMakeACrisis = 5;
constexpr float kHealthyShareOfSeatsSold = 0.7f;

} // namespace

// Members are initialised in the order the struct declares them, so club must stay ahead of squad
// and finances, and today ahead of month and day.
ClubSituation::ClubSituation(Club& usersClub)
    : club(usersClub), squad(club.Squad()), finances(club.Finances()), user(User()), memory(UserMsgData()),
      today(Today()), month(today.Month()), day(today.Day()), week(DateManager::GetWeek())
{}

bool ClubSituation::IsOn(DayOfWeek weekday, int firstDay, int lastDay) const
{
    return today.Weekday() == weekday && day >= firstDay && day <= lastDay;
}

bool ClubSituation::IsBetween(MonthNumber first, MonthNumber last) const
{
    // November to April has first above last, so either side of the new year will do: December
    // passes the first test, February the second.
    return first <= last ? month >= first && month <= last : month >= first || month <= last;
}

bool ClubSituation::HasFixturesLeft() const
{
    return FixtureManager::AnyRemainingSeasonFixturesForClub(club._clubID);
}

bool ClubSituation::HasFinishedSeason() const
{
    return !HasFixturesLeft() && !FixtureManager::MatchPlayedInLastXDaysForClub(7, club._clubID);
}

int ClubSituation::LeagueSize() const
{
    return club.GetCurrentLeague() ? club.GetCurrentLeague()->GetTeamCount() : 0;
}

bool ClubSituation::IsBuilding() const
{
    return ConstructionController::AnyJobExists(club._clubID);
}

bool ClubSituation::IsBuilding(ConstructionType type) const
{
    return ConstructionController::JobExists(club._clubID, type);
}

bool ClubSituation::Trains(TrainingSettings::TrainingIntensity intensity) const
{
    return user.trainingIntensity == Index(intensity);
}

bool ClubSituation::HasInjuryCrisis() const
{
    return squad.GetNumInjuredPlayers() >= kInjuriesThatMakeACrisis;
}

bool ClubSituation::HasEmptySeats() const
{
    const float crowd = ToInt(club.FanDesire() * club._fanbase);
    // 13000 fans for 20000 seats give 0.65, which counts as empty; the float crowd keeps the
    // division from truncating to 0.
    return crowd / club.GetCapacity(false) < kHealthyShareOfSeatsSold;
}

int ClubSituation::FundsUncommitted() const
{
    // Widening the first term makes the whole sum 64-bit, so two large budgets can't overflow
    // before the clamp.
    return ClampToInt(int64_t{finances.GetTotalWageBudget()} + finances.GetRemainingTransferBudget(true) -
                      finances.GetProjectedAnnualWage() - finances.GetEndOfSeasoRewardBonus());
}

std::vector<Player*> ClubSituation::LastEleven() const
{
    return Filter(squad.GetLastStartingEleven(), [](const Player* player) { return player != nullptr; });
}

void MaybeAskPress(PreConferenceType question)
{
    if (Random::Range(0, 100) >= 50)
        SetPendingPreMatchQuestion(question);
}
