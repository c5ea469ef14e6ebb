/*
 * Closes a match: stops play, takes winner and loser from the fixture, hands it the statistics and
 * lets the clubs take in the result. `MatchEnded` calls `RecordCompetitiveResult` for competitive
 * matches only, and that method relies on the `winner` and `attendance` set just before.
 * `HalfTime` writes the goals into the fixture before it calls `MatchEnded`, since the winner is
 * asked of the fixture and not worked out from `goals`.
 */
#include "game/calendar/GameController.h"
#include "game/calendar/LeftMatchMark.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Fixture.h"
#include "game/core/World.h"
#include "game/match/MatchEngine.h"
#include "game/match/MatchSquad.h"
#include "game/squad/SquadController.h"
#include "game/squad/morale/MoraleManager.h"

namespace {

constexpr float kReputationPerWin = 0.015f;
constexpr float kReputationPerDraw = 0.001f;

} // namespace

void MatchEngine::MatchEnded(bool skipChecks)
{
    CatchUp();
    Fixture& fixture = *activeFixture;
    // The rest of the user's competitions' day waited for the match he watched; it ends with his whistle.
    if (matchPrepped && fixture._fixtureType != FixtureType::U23 && GameController::Exists())
        GameController::Instance().PlayFixturesAlongside(fixture);
    fixture._played = true;
    matchActive = false;
    MatchEnded_Event();

    winner = fixture.GetWinner();
    loser = fixture.GetLoser();
    // `SetLeftMatchMark` may have put up the mark at the first interval; a win by the user's club
    // takes it down again.
    if (forceLossSetThisMatch && IsMyClub(winner))
        LeftMatchMark::Set(false);
    attendance = fixture.GetAttendance(true);
    EndOfMatch_Event();

    fixture.SetMatchStats(teams[0]->stats, teams[1]->stats);
    if (IsCompetitive())
        RecordCompetitiveResult(skipChecks);

    const FixtureType type = fixture._fixtureType;
    const Player* starPlayer = fixture.GetStarPlayer();
    for (int side : {0, 1})
        ClubOf(side).Squad().PostMatchUpdate(type == FixtureType::Friendly, type == FixtureType::U23,
                                             type == FixtureType::League, GetMatchTime(), starPlayer);
}

void MatchEngine::RecordCompetitiveResult(bool skipChecks)
{
    Fixture& fixture = *activeFixture;
    const auto resultOf = [this](int side) {
        return !winner ? ResultCode::kDraw : winner == &ClubOf(side) ? ResultCode::kWin : ResultCode::kDefeat;
    };
    for (int side : {0, 1})
        ClubOf(side).UpdateSeasonStats(resultOf(side), attendance, side == 0 && !isNeutral, goals[side],
                                       fixture._compID);

    // Empty when neither club is the user's. An empty optional equals neither 0 nor 1, so both
    // sides then take the AI path below.
    const std::optional<int> usersSide = UsersSide();
    for (int side : {0, 1}) {
        if (usersSide == side)
            MoraleManager::UpdateMoralePostMatch(fixture);
        else
            MoraleManager::UpdateAIMoralePostMatch(ClubOf(side), fixture);
    }

    if (usersSide) {
        const int result = resultOf(*usersSide);
        User().AddResultToRecords(result, fixture._fixtureType == FixtureType::League, goals[*usersSide],
                                  goals[1 - *usersSide]);
        // A win or a defeat is scaled by the numeric result code itself, so the values in
        // `ResultCode` matter here; a draw has a constant of its own.
        User().AdjustReputation(winner ? static_cast<float>(result) * kReputationPerWin : kReputationPerDraw, true);
    }
    CompetitionManager::ReportMatchResult(fixture, skipChecks);
    if (usersSide)
        ClubOf(*usersSide).CheckForPostMatchMessages(resultOf(*usersSide), playerMeddlingCost);
}
