/*
 * Sums up a club's latest matches as results, points, goals and runs, from a fixture list gathered
 * at construction. Points and runs both rest on ResultOf, which compares the match winner with
 * `_club` by address. The object holds a reference to the club and plain pointers to the fixtures,
 * so both must outlive it.
 */
#include "game/clubs/RecentForm.h"

#include "game/calendar/FixtureManager.h"
#include "game/clubs/Club.h"
#include "game/competitions/domestic/League.h"
#include "game/core/Fixture.h"

RecentForm::RecentForm(const Club& club, std::vector<Fixture*> fixtures) : _club(club), _fixtures(std::move(fixtures))
{}

RecentForm::RecentForm(const Club& club, int games)
    : RecentForm(club, FixtureManager::GetLastXFixturesForClub(club._clubID, games))
{}

RecentForm RecentForm::InLeague(const Club& club, int games)
{
    const League* league = club.GetCurrentLeague();
    if (!league)
        return {club, FixtureManager::List{}};
    return {club, FixtureManager::GetLastXFixturesForClubAndCompetition(club._clubID, league->_compID, games)};
}

RecentForm::Result RecentForm::ResultOf(int gamesAgo) const
{
    const Club* winner = Match(gamesAgo).GetWinner();
    if (!winner)
        return Result::Draw;
    return winner == &_club ? Result::Win : Result::Defeat;
}

bool RecentForm::LastWasCompetitive() const
{
    return !_fixtures.empty() && Match(0)._fixtureType != FixtureType::Friendly;
}

int RecentForm::PointsInLast(int games) const
{
    int points = 0;
    // Stops at the matches there are: asking for the last 5 after 3 games gives the points of 3.
    for (int game = 0; game < games && game < Games(); ++game) {
        const Result result = ResultOf(game);
        if (result != Result::Defeat)
            points += result == Result::Win ? LeagueInfo::kPointsForWin : LeagueInfo::kPointsForDraw;
    }
    return points;
}

float RecentForm::PointsPerGame() const
{
    return _fixtures.empty() ? 0 : static_cast<float>(Points()) / Games();
}

int RecentForm::GoalsScored() const
{
    int goals = 0;
    // A club that is not the home side is taken to be the away side.
    for (const Fixture* fixture : _fixtures)
        goals += fixture->_homeTeamID == _club._clubID ? fixture->_homeScore : fixture->_awayScore;
    return goals;
}

// Relies on Result being ordered from Defeat to Win. Counts back from the latest match to the
// first result outside the limits: win, win, draw, defeat gives a winning run of 2 and an unbeaten
// run of 3.
int RecentForm::RunBetween(Result worst, Result best) const
{
    int run = 0;
    while (run < Games() && ResultOf(run) >= worst && ResultOf(run) <= best)
        ++run;
    return run;
}

int RecentForm::WinningRun() const
{
    return RunBetween(Result::Win, Result::Win);
}

int RecentForm::LosingRun() const
{
    return RunBetween(Result::Defeat, Result::Defeat);
}

int RecentForm::UnbeatenRun() const
{
    return RunBetween(Result::Draw, Result::Win);
}

int RecentForm::WinlessRun() const
{
    return RunBetween(Result::Defeat, Result::Draw);
}
