#include "base/DebugLog.h"
#include "base/Enums.h"
#include "base/Float4.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/Rounding.h"
#include "game/core/Fixture.h"
#include "game/core/Player.h"
#include "game/match/FormationManager.h"
#include "game/match/MatchEngine.h"
#include "game/match/MatchSquad.h"
#include "game/match/SlotDistances.h"
#include "game/match/Tiring.h"
#include "game/squad/morale/InjuryData.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

// Each tick a player is injured with a chance of his tiredness to this power, out of so many.
constexpr float kInjuryExponent = 1.4f;
constexpr int kInjuryOdds = 2'000'000;
/// The risk of a player with no fitness left. Nearly every draw lies above it, which spares working out the power.
constexpr int kHighestInjuryRisk = 631;

// Each check draws `Range(0, kInjuryOdds)`, which is `kInjuryOdds * bits >> 32` for 32 uniform bits, and can only
// injure when the draw is below `kHighestInjuryRisk`: that is, when the bits are below `kLowBits`, the least number
// whose draw is not below it. So a check is a low draw with the chance p = kLowBits / 2^32, independently of every
// other check and of the player's fitness, and a low draw is equally likely to come from any bits below `kLowBits`.
// Instead of drawing for every check, the engine draws how many checks pass before the next low one: a geometric
// number, P(n) = (1 - p)^n p, whose memorylessness makes the checks after any point as independent as before. At
// that check it draws bits below `kLowBits` by rejection, turns them into the draw as `Range` would, and compares the
// draw with the player's risk as before. Each check then injures with the same chance as a draw of its own, to the
// precision of a double in the geometric number, and a match needs about six draws for its injuries instead of
// twenty-two a tick.
constexpr uint64_t kLowBits = ((uint64_t{kHighestInjuryRisk} << 32) + kInjuryOdds - 1) / kInjuryOdds;
static_assert((kInjuryOdds * kLowBits) >> 32 >= kHighestInjuryRisk &&
              (kInjuryOdds * (kLowBits - 1)) >> 32 < kHighestInjuryRisk);
constexpr int kLowBitsWidth = std::bit_width(kLowBits);

// How strong the case for a change must be; a side that is two goals up needs less of a reason.
constexpr int kCaseForChange = 45;
constexpr int kCaseForChangeWhenCruising = 20;
constexpr int kInjuryCase = 1000;

constexpr int kLastTickOfUsersPlan = 759;

struct Change {
    int slot = 0;
    Player* replacement = nullptr;
    int urgency = 0;
};

/// An injured player, or else the starter whose tiredness, booking and understudy make the best case.
Change MostUrgentChange(const MatchSquad& squad, bool cruising, BenchMemo& memo)
{
    const FormationManager::Cells& cells = FormationManager::GetCells(squad.GetFormation(true));
    for (int slot = 0; slot < MatchSquad::kSlots; ++slot)
        if (const Player* player = squad.activePlayers[slot]; player && player->IsInjured())
            return {slot, squad.GetBestSub(cells[slot]), kInjuryCase};

    // Each position's best substitute and his rating there, looked for once however many slots play it; each reserve
    // is rated for a position once a match.
    const bool remembered = memo.See(squad);
    std::array<std::optional<std::pair<Player*, float>>, Index(PlayingPosition::Count) + 1> subs;
    Change best;
    for (int slot = 0; slot < MatchSquad::kSlots; ++slot) {
        Player* player = squad.activePlayers[slot];
        if (!player || player->_lastClubMatchStartTime >= 1)
            continue;
        const PlayingPosition position = FormationManager::GetPosPlayedFrom(cells[slot]);
        std::optional<std::pair<Player*, float>>& known =
            subs.at(std::min(Index(position), Index(PlayingPosition::Count)));
        if (!known)
            known = remembered ? memo.BestSub(squad, position) : squad.GetBestSub(position);
        const auto [sub, subsRating] = *known;
        if (!sub)
            continue;
        const float qualityLost = player->GetActiveRating() - subsRating;
        const int urgency = ToInt(100 - player->_fitness) + (cruising ? 15 : 5) * player->_lastMatchStats._yellowCards +
                            ToInt(25 - qualityLost);
        if (urgency > best.urgency)
            best = {slot, sub, urgency};
    }
    return best;
}

int AverageRating(const MatchSquad& squad)
{
    int total = 0;
    for (const Player* player : squad.activePlayers)
        if (player)
            total += player->GetRoundedOverallRating();
    return total / MatchSquad::kSlots;
}

} // namespace

MatchEngine::PerLane<float> MatchEngine::Shape::NearnessTo(PitchCoord ball) const
{
    PerLane<float> nearness;
    const SlotDistanceTables::Lines lines = distances->LinesFor(ball);
    for (int lane = 0; lane < kLanes; lane += 4)
        Store4(&nearness[lane], NearnessTo(lines, ball, lane));
    return nearness;
}

void MatchEngine::TireCheckingInjuries()
{
    const bool injuriesHappen = activeFixture->_fixtureType != FixtureType::U23;
    CatchUp();
    const std::array nearness{shapes[0].NearnessTo(ballLoc), shapes[1].NearnessTo(ballLoc)};
    bool injured = false;
    for (int slot = 0; slot < MatchSquad::kSlots; ++slot) {
        for (int side = 0; side < 2; ++side) {
            Player* player = teams[side]->activePlayers[slot];
            if (!player || teams[side]->injuries > kMostInjuries)
                continue;
            player->ApplyNearBallFitnessChange(nearness[side][slot], side == teamOnBall);
            if (!injuriesHappen || player == currentPlayer)
                continue;
            if (checksBeforeLowInjuryDraw > 0) {
                --checksBeforeLowInjuryDraw;
                continue;
            }
            checksBeforeLowInjuryDraw = ChecksBeforeLowInjuryDraw();
            if (std::pow(100 - player->_fitness, kInjuryExponent) > static_cast<float>(LowInjuryDraw())) {
                Injure(side, *player);
                injured = true;
            }
        }
    }
    // What the players are now, after any injury and substitution; without one, only how fit they are has changed.
    if (injured) {
        ReadSides();
        return;
    }
    for (Shape& shape : shapes)
        shape.lanes.ReadFitness();
}

int64_t MatchEngine::ChecksBeforeLowInjuryDraw()
{
    constexpr double kLowChance = static_cast<double>(kLowBits) / 0x1p32;
    // Uniform in (0, 1], from 53 bits.
    const uint64_t bits = (uint64_t{Random::source.Bits()} << 21) ^ (Random::source.Bits() >> 11);
    const double uniform = static_cast<double>(bits + 1) / 0x1p53;
    return static_cast<int64_t>(std::floor(std::log(uniform) / std::log1p(-kLowChance)));
}

int MatchEngine::LowInjuryDraw()
{
    for (;;) {
        const uint64_t bits = Random::source.Bits() >> (32 - kLowBitsWidth);
        if (bits < kLowBits)
            return static_cast<int>((kInjuryOdds * bits) >> 32);
    }
}

void MatchEngine::Injure(int side, Player& player)
{
    player.InjurePlayer(InjuryData::GetRandomInjury(false));
    ++teams[side]->injuries;
    ProcessSubstitution(side, false);
}

// Managers make their changes while the other side has the ball.
void MatchEngine::CheckForSubstitutions(int side)
{
    if (matchTicks != nextSubFrame[side])
        return;
    if (side == teamOnBall) {
        ++nextSubFrame[side];
        return;
    }
    ProcessSubstitution(side, true);
    const int doubleChangeOdds = activeFixture->_fixtureType == FixtureType::Friendly ? 2 : 4;
    if (Random::Range(0, doubleChangeOdds) == 1)
        ProcessSubstitution(side, true);
}

void MatchEngine::ProcessSubstitution(int side, bool activePlay)
{
    CatchUp();
    MatchSquad& squad = *teams[side];
    if (squad.stats._subsMade >= subCount)
        return;
    const bool cruising = Lead(side) >= 2;
    const Change change = MostUrgentChange(squad, cruising, benchMemos[side]);
    if (!change.replacement) {
        Log::Debug("No available subs");
        return;
    }

    if (change.urgency > (cruising ? kCaseForChangeWhenCruising : kCaseForChange)) {
        Player& replaced = *squad.activePlayers[change.slot];
        squad.SubstitutePlayer(change.slot, *change.replacement);
        squad.placedByTheEngine[change.slot] = true;
        RecordSubstitution(side, *change.replacement, replaced);
    }
    if (activePlay)
        nextSubFrame[side] += Random::Range(60, 120);
}

void MatchEngine::ManualSubstitution(Club& club, Player& on, Player& off)
{
    RecordSubstitution(&club == &ClubOf(0) ? 0 : 1, on, off);
}

void MatchEngine::RecordSubstitution(int side, Player& on, Player& off)
{
    on._lastClubMatchStartTime = GetMatchTime();
    on.NewMatchRating();
    off._lastMatchStats._endTime = GetMatchTime();
    if (currentPlayer == &off)
        currentPlayer = &on;
    ++teams[side]->stats._subsMade;
    teams[side]->UpdateActivePlayers();
    ReadSide(side);
    SubstitutionEvent(ClubOf(side), on, off);
}

// The home side wants more than a draw; the visitors protect whatever they have.
void MatchEngine::MakeTacticalDecision(int side)
{
    if (matchTicks != nextTacticalFrame[side])
        return;
    if (side == teamOnBall) {
        ++nextTacticalFrame[side];
        return;
    }
    MatchSquad& squad = *teams[side];
    if (squad.planAlteredPreMatch && matchTicks <= kLastTickOfUsersPlan)
        return;

    const bool atHome = side == 0;
    if (Lead(side) > 0) {
        squad.defenseTactic = DefensiveTactic::DropOff;
        squad.mentality = atHome ? Mentality::Balanced : Mentality::Cautious;
    } else if (Lead(side) == 0) {
        squad.mentality = atHome ? Mentality::Attacking : Mentality::Cautious;
    } else {
        squad.defenseTactic = Lead(side) == -1 ? DefensiveTactic::HighPressing : DefensiveTactic::Balanced;
        squad.mentality = Mentality::Attacking;
    }
    ReadSide(side);
}

void MatchEngine::UpdateGamePlans(int side)
{
    MatchSquad& squad = *teams[side];
    const GamePlan before = squad.gamePlan;
    const int minute = matchTicks / kTicksPerMinute;
    squad.UpdateGamePlan(AverageRating(squad), AverageRating(*teams[1 - side]), side == 0, goals[side], goals[1 - side],
                         minute, std::max(MatchDur / kTicksPerMinute - minute, 0));
    if (squad.gamePlan != before)
        GamePlan_Event(ClubOf(side), squad.manager, squad.gamePlan, Lead(side) == 0);
    onFormationChange();
}
