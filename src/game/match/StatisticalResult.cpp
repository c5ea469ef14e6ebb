#include "base/DebugLog.h"
#include "base/Log.h"
#include "base/Random.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Fixture.h"
#include "game/core/Player.h"
#include "game/match/MatchEngine.h"
#include "game/match/MatchSquad.h"
#include "game/match/StatisticalScore.h"
#include "game/squad/SquadController.h"

#include <algorithm>
#include <cstdlib>

// A match that is not played: its score and its players' figures are drawn so as to look like one that was.

namespace {

/// Both ends included.
struct Between {
    int low;
    int high;

    int Draw() const { return Random::Range(low, high + 1); }
};

bool Chance(int percent)
{
    return Random::Range(0, 100) < percent;
}

/// What a player of one line does in a match. Shares and chances are percentages.
struct Habits {
    Between passShare;
    Between completion;
    Between shots;
    /// For his first, second and third goal, at home and away.
    std::array<int, 3> goalChances[2];
    int assistChance;
};

constexpr Habits kDefender{{9, 12}, {75, 89}, {0, 0}, {{5}, {5}}, 90};
constexpr Habits kMidfielder{{9, 12}, {75, 85}, {0, 1}, {{15, 15, 20}, {15, 15, 20}}, 90};
constexpr Habits kForward{{6, 9}, {65, 74}, {0, 4}, {{35, 35, 30}, {35, 30, 30}}, 80};
constexpr int kHomeDefendersShotChance = 10;

constexpr Between kTotalPasses{725, 849};
constexpr Between kKeepersPasses{0, 4};
constexpr Between kKeepersEffort{10, 19};
/// At home and away.
constexpr Between kOutfieldEffort[] = {{20, 39}, {90, 109}};

constexpr Between kWinnersRatings{600, 899};
constexpr Between kLosersRatings{400, 699};
constexpr Between kDrawnRatings{400, 799};
constexpr int kRedCardBan = 3;

/// The percentage of all passes that a style claims on top of an even share.
int HoldOnTheBall(const MatchSquad& squad)
{
    switch (squad.GetPlayStyle(true)) {
    case PlayStyle::Possession: return 20;
    case PlayStyle::Direct:
    case PlayStyle::Counter: return 10;
    case PlayStyle::LongBall: return 5;
    default: return 0;
    }
}

/// One side's totals, shared out among its players.
struct SideFigures {
    const MatchSquad& squad;
    int side;
    int passes;
    int goalsLeft;

    /// True when the player is sent off.
    bool Deal(Player& player)
    {
        PlayerMatchStats& stats = player._lastMatchStats;
        const PlayerRole role = player.GetRole();
        if (role == PlayerRole::GoalKeeper) {
            stats._successfulPasses = kKeepersPasses.Draw();
            player.DecrementFitness(static_cast<float>(kKeepersEffort.Draw()));
            return false;
        }

        const Habits& habits = role == PlayerRole::Forward      ? kForward
                               : role == PlayerRole::Midfielder ? kMidfielder
                                                                : kDefender;
        const int attempted = passes * habits.passShare.Draw() / 100;
        stats._successfulPasses = attempted * habits.completion.Draw() / 100;
        stats._failedPasses = attempted - stats._successfulPasses;
        stats._shots = habits.shots.Draw();
        if (role == PlayerRole::Defender && side == 0 && Chance(kHomeDefendersShotChance))
            ++stats._shots;
        DealGoals(stats, habits);
        player.DecrementFitness(static_cast<float>(kOutfieldEffort[side].Draw()));
        return DealCards(stats);
    }

    void DealGoals(PlayerMatchStats& stats, const Habits& habits)
    {
        for (int chance : habits.goalChances[side]) {
            if (goalsLeft == 0 || !Chance(chance))
                return;
            --goalsLeft;
            ++stats._goals;
            ++stats._shots;
            if (!Chance(habits.assistChance))
                continue;
            if (Player* provider = squad.activePlayers[Random::Range(1, MatchSquad::kSlots)])
                ++provider->_lastMatchStats._assists;
        }
    }

    bool DealCards(PlayerMatchStats& stats) const
    {
        constexpr int kYellows = 5;
        const int draw = Random::Range(0, 150);
        if (draw < kYellows) {
            ++stats._yellowCards;
            return false;
        }
        const bool sentOff = side == 0 ? Random::Range(0, 170) == 0 : draw == kYellows;
        stats._redCards += sentOff ? 1 : 0;
        return sentOff;
    }
};

} // namespace

void MatchEngine::DebugSkipSim()
{
    const auto hasNoSquad = [](const MatchSquad* squad) {
        return !squad || std::none_of(squad->activePlayers.begin(), squad->activePlayers.end(),
                                      [](const Player* player) { return player != nullptr; });
    };
    if (hasNoSquad(teams[0]) || hasNoSquad(teams[1]))
        Log::Debug("Problem match comp: {0}", activeFixture->_compID);

    const int homeShare = 50 + ClubOf(0).Squad().GetActiveSquadRating() - ClubOf(1).Squad().GetActiveSquadRating() +
                          HoldOnTheBall(*teams[0]) - HoldOnTheBall(*teams[1]);
    const int totalPasses = kTotalPasses.Draw();
    const int homePasses = std::clamp(homeShare, 0, 100) * totalPasses / 100;
    DrawScore();

    for (int side : {0, 1}) {
        const Between ratings = Lead(side) > 0 ? kWinnersRatings : Lead(side) < 0 ? kLosersRatings : kDrawnRatings;
        for (Player* player : teams[side]->activePlayers)
            if (player)
                player->ForceSetMatchRating(ratings.Draw());
    }

    // From the front, so that the forwards have the first claim on the goals.
    SideFigures figures[] = {{*teams[0], 0, homePasses, goals[0]}, {*teams[1], 1, totalPasses - homePasses, goals[1]}};
    for (int slot = MatchSquad::kSlots - 1; slot >= 0; --slot)
        for (SideFigures& side : figures)
            if (Player* player = side.squad.activePlayers[slot]; player && side.Deal(*player))
                Ban(*player, kRedCardBan);

    matchTicks = kMatchTicks;
    MatchEnded(true);
}

std::array<int, 2> DrawStatisticalScore(int homeClubRating, int awayClubRating)
{
    const int gap = homeClubRating - awayClubRating;
    const int favourite = gap > 0 ? 0 : 1;
    const bool goodDay = Random::Range(0, std::abs(gap) + 6) < 3;
    // The home side's score is drawn first, whichever side is the favourite.
    std::array<int, 2> goals{};
    for (int side : {0, 1})
        goals[side] = Between{0, side == favourite ? 3 : goodDay ? 2 : 1}.Draw();
    return goals;
}

void AddDecidingGoal(std::array<int, 2>& goals)
{
    // A draw of 1 gives the goal to the home side, 0 to the away side.
    ++goals[1 - Random::Range(0, 2)];
}

void MatchEngine::DrawScore()
{
    goals = DrawStatisticalScore(ClubOf(0).GetClubRating(), ClubOf(1).GetClubRating());
    WriteScore();

    if (CompetitionManager::GoToExtraTime(*activeFixture)) {
        AddDecidingGoal(goals);
        WriteScore();
    }
}
