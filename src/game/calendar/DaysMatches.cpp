/*
 * Plays the fixtures of a day and catches up on those left unplayed. ProcessMatches simulates the
 * world's matches but holds back the user's own, along with same-day matches in his competitions,
 * which PlayFixturesAlongside plays later. A match the user walked out on is instead recorded as
 * lost, guided by the state in LeftMatchMark. Fitness and loan checks look one day ahead, at
 * tomorrow's fixtures. The routines pause between batches, so a fixture is tested again just
 * before it is played.
 */
#include "base/Lists.h"
#include "game/calendar/FixtureManager.h"
#include "game/calendar/GameController.h"
#include "game/calendar/LeftMatchMark.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Fixture.h"
#include "game/core/World.h"
#include "game/match/MatchEngine.h"
#include "game/squad/SquadController.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

constexpr int kFixturesPerFrame = 50;
constexpr int kMissedFixturesPerFrame = 20;
constexpr float kTopFlightFitnessWanted = 90;
constexpr float kLowerLeagueFitnessWanted = 80;

// A fixture can exist before its teams are known. Code that follows a team pointer relies on this
// test having passed.
bool IsReadyToPlay(const Fixture* fixture)
{
    return !fixture->_played && fixture->_homeTeam && fixture->_awayTeam;
}

/// The user walked out on a competitive match that was not going his way, and it is to be recorded as lost.
bool WalkedOutOn(const Fixture& fixture)
{
    return LeftMatchMark::IsSet() && !LeftMatchMark::s_lossForced && fixture._fixtureType != FixtureType::Friendly;
}

/// The competitions of the club's season, as its fixtures name them.
std::vector<std::string> CompetitionsOf(const Club& club)
{
    std::vector<std::string> competitions;
    for (const Fixture* fixture : FixtureManager::GetAllFixturesForClub(&club))
        if (!Contains(competitions, fixture->_compID))
            competitions.push_back(fixture->_compID);
    return competitions;
}

// Unplayed friendlies are not caught up on.
bool IsMissed(const Fixture* fixture)
{
    return IsReadyToPlay(fixture) && fixture->_fixtureType != FixtureType::Friendly;
}

void SendToCampIfTired(const Club& club)
{
    // A top-flight squad at exactly 90 stays at home, and one just below goes to camp.
    const float wanted = club.GetTier(false) == 1 ? kTopFlightFitnessWanted : kLowerLeagueFitnessWanted;
    if (club.Squad().GetSquadFitness() < wanted)
        club.Squad().SendPlayersToFitnessCamp();
}

/// Asks again after each batch, because a result can complete a round and draw the next.
Routine PlayMissedFixtures(std::function<FixtureManager::List()> query, bool byStatistics)
{
    // The query is a by-value parameter, so it lives in the coroutine's own frame and stays valid
    // after the caller has returned. The engine is built only once something is found to be
    // missing.
    std::unique_ptr<MatchEngine> engine;
    int played = 0;
    for (auto missed = Filter(query(), IsMissed); !missed.empty(); missed = Filter(query(), IsMissed)) {
        if (!engine)
            engine = std::make_unique<MatchEngine>();
        for (Fixture* fixture : missed) {
            // A result earlier in this batch, or other code during a frame's wait, may have
            // changed this fixture since the list was made.
            if (!IsMissed(fixture))
                continue;
            engine->QuickSimFixture(*fixture, false, byStatistics, true);
            if (++played % kMissedFixturesPerFrame == 0)
                co_await NextFrame();
        }
    }
}

} // namespace

bool GameController::HasMatchToday() const
{
    const Date today = Today();
    if (!_myClub)
        return false;
    return std::ranges::any_of(FixtureManager::GetAllFixturesForClubBetweenDates(_myClub->_clubID, today, today),
                               [](const Fixture* fixture) { return IsReadyToPlay(fixture); });
}

Routine GameController::ProcessTeamFitness(Date date)
{
    int checked = 0;
    // Holds its own copy of the list, since the loop may wait for a frame partway through.
    const FixtureManager::List fixtures = FixtureManager::GetFixturesForDate(date.AddDays(1));
    for (const Fixture* fixture : fixtures) {
        if (!IsReadyToPlay(fixture))
            continue;
        // The user's squad is never sent to camp from here; its fitness is left to him.
        if (fixture->_homeTeam != _myClub)
            SendToCampIfTired(*fixture->_homeTeam);
        if (fixture->_awayTeam != _myClub)
            SendToCampIfTired(*fixture->_awayTeam);
        if (++checked % kFixturesPerFrame == 0)
            co_await NextFrame();
    }
}

Routine GameController::ProcessMatches(Date date)
{
    const FixtureManager::List fixtures = FixtureManager::GetFixturesForDate(date);
    if (fixtures.empty())
        co_return;
    // One engine serves the whole day, including a forced loss in HoldTodaysFixture.
    const auto engine = std::make_unique<MatchEngine>();
    const Fixture* usersMatch = WatchedMatch(fixtures, date);
    // Worked out before the first result, so the loop below can step over the matches that are to
    // be played alongside the user's.
    const FixtureManager::List waiting = usersMatch ? FixturesAlongside(fixtures, *usersMatch) : FixtureManager::List();
    int playedInFull = 0;
    for (Fixture* fixture : fixtures) {
        // An earlier result may have drawn a tie that pushed this match to another day.
        if (!IsReadyToPlay(fixture) || fixture->_matchDate != date || Contains(waiting, fixture))
            continue;
        if (_myClub && fixture->Involves(_myClub->_clubID)) {
            // Only matches for which QuickSimFixture returns true count towards the batch of 50,
            // so the pauses follow the work done and not the number of fixtures passed.
            HoldTodaysFixture(*fixture, *engine);
        } else if (engine->QuickSimFixture(*fixture) && ++playedInFull % kFixturesPerFrame == 0) {
            co_await NextFrame();
        }
    }
}

// A match the user walked out on does not count as watched. Nothing then waits for it, and the
// other fixtures are simulated in the ordinary pass.
const Fixture* GameController::WatchedMatch(const FixtureManager::List& fixtures, Date date) const
{
    if (!_myClub)
        return nullptr;
    const auto watched = std::ranges::find_if(fixtures, [&](const Fixture* fixture) {
        return IsReadyToPlay(fixture) && fixture->_matchDate == date && fixture->Involves(_myClub->_clubID) &&
               !WalkedOutOn(*fixture);
    });
    return watched == fixtures.end() ? nullptr : *watched;
}

FixtureManager::List GameController::FixturesAlongside(const FixtureManager::List& fixtures,
                                                       const Fixture& usersMatch) const
{
    // Friendlies are no competition: nothing ranks them, and the world plays a great many of them on one day.
    const std::vector<std::string> competitions = CompetitionsOf(*_myClub);
    return Filter(fixtures, [&](const Fixture* fixture) {
        return fixture != &usersMatch && !fixture->Involves(_myClub->_clubID) && IsReadyToPlay(fixture) &&
               fixture->_matchDate == usersMatch._matchDate && fixture->_fixtureType != FixtureType::Friendly &&
               Contains(competitions, fixture->_compID);
    });
}

// Works the list out again from the match's own date instead of keeping the one from
// ProcessMatches. Fixtures played in the meantime drop out, so a second call does not replay them.
void GameController::PlayFixturesAlongside(const Fixture& usersMatch)
{
    if (!_myClub || !usersMatch.Involves(_myClub->_clubID))
        return;
    const FixtureManager::List waiting =
        FixturesAlongside(FixtureManager::GetFixturesForDate(usersMatch._matchDate), usersMatch);
    if (waiting.empty())
        return;
    const auto engine = std::make_unique<MatchEngine>();
    // Tested again because a result in this loop may move or settle a later fixture.
    for (Fixture* fixture : waiting)
        if (IsReadyToPlay(fixture) && fixture->_matchDate == usersMatch._matchDate)
            engine->QuickSimFixture(*fixture);
}

// There are two outcomes. After a walkout the loss is recorded at once, and s_lossForced then
// stops WalkedOutOn from claiming the next match too; _matchDay is left as it was. Otherwise the
// match is held for the user by setting _matchDay.
void GameController::HoldTodaysFixture(Fixture& fixture, MatchEngine& engine)
{
    _todaysFixture = &fixture;
    if (WalkedOutOn(fixture)) {
        engine.QuickSimFixture(fixture, true);
        LeftMatchMark::s_lossForced = true;
        return;
    }
    // A friendly is never recorded as lost.
    if (LeftMatchMark::IsSet() && !LeftMatchMark::s_lossForced)
        LeftMatchMark::Set(false);
    _matchDay = true;
}

void GameController::CheckForTelevisedFixtureTomorrow(Date today)
{
    if (!_myClub)
        return;
    const Date tomorrow = today.AddDays(1);
    const auto fixtures = FixtureManager::GetAllFixturesForClubBetweenDates(_myClub->_clubID, tomorrow, tomorrow);
    if (!fixtures.empty())
        CompetitionManager::WillFixtureBeTelevised(*fixtures.front(), _myClub);
}

void GameController::CheckForLoanRecalls(Date today)
{
    for (const Fixture* fixture : FixtureManager::GetFixturesForDate(today.AddDays(1))) {
        for (const Club* club : {fixture->_homeTeam, fixture->_awayTeam}) {
            // A tie still waiting for its draw has a null team. The user's club is not left out
            // here, unlike in the fitness check.
            if (club)
                club->Squad().CheckSquadSizeAndRecallLoanPlayersIfLess18();
        }
    }
}

// Covers the seven days before today and leaves today out: on 14 October it looks at the 7th to
// the 13th. The date is captured by value because the routine runs on after this call returns.
Routine GameController::CheckAllLastWeeksFixturesArePlayed(Date today)
{
    return PlayMissedFixtures(
        [today] { return FixtureManager::GetAllFixturesBetweenDates(today.AddDays(-7), today.AddDays(-1)); }, false);
}

Routine GameController::CheckAllLastMonthsFixturesArePlayed(Date today)
{
    // Stepping back a day picks the month just ended when this is called on the 1st: on 1 March it
    // gives February.
    const Date yesterday = today.AddDays(-1);
    return PlayMissedFixtures(
        [yesterday] { return FixtureManager::GetAllFixturesForMonth(yesterday.Month(), yesterday.Year()); }, false);
}

Routine GameController::CheckAllSeasonsFixturesArePlayed()
{
    return PlayMissedFixtures(FixtureManager::GetAllFixtures, true);
}
