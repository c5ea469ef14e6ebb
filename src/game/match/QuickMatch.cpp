/*
 * Plays a fixture to its end in one call, ticking through MatchEngine without waiting on anything.
 * QuickSimFixture picks both teams, sets the engine up, then either draws a statistical result or
 * runs regular time, extra time and a shoot-out as the competition asks. QuickSimU23Fixture takes
 * squads its caller has chosen and stops after regular time. Both set matchTicks to the full
 * duration before MatchEnded closes the match.
 */
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Fixture.h"
#include "game/core/World.h"
#include "game/match/MatchEngine.h"
#include "game/match/MatchSquad.h"
#include "game/squad/SquadController.h"

namespace {

constexpr int kU23Substitutions = 7;
/// Top-league clubs that finished this high have bigger things in mind than their country's main cup.
constexpr int kLowestRankThatRestsPlayers = 6;

SelectionPreference PolicyOf(const Club& club, const Fixture& fixture)
{
    switch (fixture._fixtureType) {
    case FixtureType::Friendly: return SelectionPreference::RaiseSharpness;
    case FixtureType::Euro:
    case FixtureType::Champs:
    case FixtureType::Copa:
    case FixtureType::SuperCup: return SelectionPreference::Default;
    case FixtureType::DomCup:
        // A club that finished sixth rests players here, one that finished seventh does not. An
        // unknown cup, a lower tier of cup or a lower-league club drops through to the club's own
        // preference.
        if (const CupData* cup = CompetitionManager::GetCupByID(fixture._compID);
            cup && cup->_tier == 1 && club.GetTier(true) == 1 && club._lastSeasonRank <= kLowestRankThatRestsPlayers)
            return SelectionPreference::RestPlayers;
        [[fallthrough]];
    default: return club.GetDefaultSelectionPrefence();
    }
}

bool IsDomesticMatchAbroad(const Fixture& fixture)
{
    const bool domestic = fixture._fixtureType == FixtureType::DomCup || fixture._fixtureType == FixtureType::League;
    return domestic && MyClub() && MyClub()->GetCountry() != fixture._homeTeam->GetCountry();
}

MatchSquad& PickTeam(const Club& club, const Fixture& fixture)
{
    // Selecting comes before storing, so that the lineup stored is the one just picked.
    club.Squad().AutoSelectSquad(PolicyOf(club, fixture));
    club.Squad().StoreMatchLineup();
    return club.Squad().GetMatchDaySquad();
}

} // namespace

void MatchEngine::GetSelectionPolicy(const Fixture& fixture, SelectionPreference& homePreference,
                                     SelectionPreference& awayPreference)
{
    homePreference = PolicyOf(*fixture._homeTeam, fixture);
    awayPreference = PolicyOf(*fixture._awayTeam, fixture);
}

bool MatchEngine::QuickSimFixture(Fixture& fixture, bool forcedLoss, bool forceDebugSkip, bool simmingMissedFixture)
{
    MatchSquad& home = PickTeam(*fixture._homeTeam, fixture);
    MatchSquad& away = PickTeam(*fixture._awayTeam, fixture);
    SetUp(fixture, home, away);
    forceLoss = forcedLoss;
    simmingSkippedFixture = simmingMissedFixture;
    if (IsCompetitive())
        BookGate();

    // These matches get a drawn score instead of ticks, and the false returned tells the caller
    // so.
    if (forceDebugSkip || IsDomesticMatchAbroad(fixture)) {
        DebugSkipSim();
        return false;
    }

    KickOff(0);
    if (forceLoss)
        ConcedeAtOnce();
    PlayRegularTime();
    // The same question is put twice: a yes after regular time brings extra time, a second yes
    // after that brings the shoot-out.
    if (CompetitionManager::GoToExtraTime(fixture)) {
        MatchDur += ExtraTimeDur;
        for (int tick = 0; tick < ExtraTimeDur; ++tick)
            MatchUpdate();
        CatchUp();
        WriteScore();
        if (CompetitionManager::GoToExtraTime(fixture))
            QuickShootOut();
    }
    matchTicks = MatchDur;
    MatchEnded(false);
    return true;
}

bool MatchEngine::QuickSimU23Fixture(Fixture& fixture, MatchSquad& homeTeam, MatchSquad& awayTeam)
{
    fixture._homeTeam->Squad().StoreU23MatchLineup(homeTeam);
    fixture._awayTeam->Squad().StoreU23MatchLineup(awayTeam);
    SetUp(fixture, homeTeam, awayTeam);
    subCount = kU23Substitutions;
    isNeutral = true;

    KickOff(0);
    PlayRegularTime();
    matchTicks = MatchDur;
    MatchEnded(false);
    return true;
}

void MatchEngine::ConcedeAtOnce()
{
    const std::optional<int> usersSide = UsersSide();
    // The opponents' last slot scores; if it is empty, or no side is the user's, nothing happens.
    // GoalScored credits teamOnBall, so that is switched first. Later goals by the user's side are
    // turned into saves there, so one goal is enough.
    if (Player* striker = usersSide ? teams[1 - *usersSide]->activePlayers.back() : nullptr) {
        teamOnBall = 1 - *usersSide;
        GoalScored(*striker, ShotType::Penalty);
    }
}

// No breaks, no added time and no changes of plan.
void MatchEngine::PlayRegularTime()
{
    for (int tick = 0; tick < kMatchTicks; ++tick) {
        matchTicks = tick;
        MatchUpdate();
    }
    CatchUp();
    WriteScore();
}
