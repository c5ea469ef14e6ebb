/*
 * Runs the penalty shoot-out, either kick by kick for a live match or in one go for a simulated
 * one. StartShootOut sets the shared state, and ShootoutPenalty takes one kick for whichever side
 * teamOnBall names. Goals reach the fixture's penalty counts through GoalScored, and those counts
 * decide when to stop.
 */
#include "base/DebugLog.h"
#include "base/Log.h"
#include "base/Random.h"
#include "game/core/Fixture.h"
#include "game/core/Player.h"
#include "game/match/MatchEngine.h"
#include "game/match/MatchSquad.h"

#include <algorithm>

namespace {

constexpr int kKicksEach = 5;
constexpr int kRegularKicks = 2 * kKicksEach;
constexpr int kShootOutChance = 65;

/// The best finisher who has not had his turn. Once everybody has, the order starts again.
Player* NextTaker(const MatchSquad& squad)
{
    const auto isWaiting = [](const Player* player) { return player && !player->_lastMatchStats._tookPenalty; };
    if (std::ranges::none_of(squad.activePlayers, isWaiting))
        for (Player* player : squad.activePlayers)
            if (player)
                player->_lastMatchStats._tookPenalty = false;

    Player* best = nullptr;
    for (Player* player : squad.activePlayers)
        if (isWaiting(player) && (!best || player->GetFinishing(false) > best->GetFinishing(false)))
            best = player;
    return best;
}

/// After so many kicks, of which the home side took the first.
bool IsDecided(int kicks, int homeLead)
{
    // In sudden death a lead counts only after an even number of kicks, when both sides have had
    // their turn.
    if (kicks > kRegularKicks)
        return kicks % 2 == 0 && homeLead != 0;
    // After 6 kicks each side has 2 left, so a lead of 3 settles it. After 7 the home side has 1
    // left and the visitors 2.
    const int homeKicksLeft = kKicksEach - (kicks + 1) / 2;
    const int awayKicksLeft = kKicksEach - kicks / 2;
    return homeLead > awayKicksLeft || -homeLead > homeKicksLeft;
}

} // namespace

void MatchEngine::StartShootOut()
{
    CatchUp();
    PenaltyShootout_Event();
    teamOnBall = 1;
    stateIndex = 1;
    // Makes GoalScored count penalties instead of crediting the scorer, and stops KeeperSave from
    // giving a goal kick.
    isShootOut = true;
}

void MatchEngine::ShootoutPenalty()
{
    penaltyGiven = false;
    ballLoc = kPenaltySpot;
    ReadSides();
    Player* taker = NextTaker(Attack());
    if (!taker)
        return;
    currentPlayer = taker;
    // Marked before the kick, so that he waits for his team-mates whatever its outcome.
    taker->_lastMatchStats._tookPenalty = true;

    if (Random::Range(0, 100) < kShootOutChance)
        GoalScored(*taker, ShotType::Penalty);
    else if (Random::Range(0, 2) == 0)
        KeeperSave(true, ShotType::Penalty, *taker);
    else
        ShotMade_Event(*taker, false, ShotType::Penalty, false);
}

void MatchEngine::LiveShootOutKick()
{
    const int kick = stateIndex;
    // stateIndex numbers the kicks from 1: odd ones are the home side's, even ones the visitors'.
    teamOnBall = kick % 2 == 1 ? 0 : 1;
    ShootoutPenalty();
    if (kick > kRegularKicks)
        Log::Debug("Penalty number: {0}", kick);

    if (!IsDecided(kick, activeFixture->_homePenalties - activeFixture->_awayPenalties)) {
        ++stateIndex;
        return;
    }
    WriteScore();
    MatchEnded(false);
}

// With nobody watching, the visitors go first and all ten kicks are taken.
void MatchEngine::QuickShootOut()
{
    StartShootOut();
    // Beyond five rounds it goes on only while the counts are level, and they are compared after
    // both sides have kicked.
    for (int round = 1; round <= kKicksEach || activeFixture->_homePenalties == activeFixture->_awayPenalties;
         ++round) {
        for (int side : {1, 0}) {
            teamOnBall = side;
            ShootoutPenalty();
        }
    }
    WriteScore();
}
