#include "base/DebugLog.h"
#include "base/Enums.h"
#include "base/Float4.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/Rounding.h"
#include "game/core/Player.h"
#include "game/match/FormationManager.h"
#include "game/match/MatchEngine.h"
#include "game/match/MatchSquad.h"
#include "game/match/SlotDistances.h"
#include "game/match/Tiring.h"
#include "game/match/WeightedSlots.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace {

using ActionArea = MatchEngine::ActionArea;
using RatingEvent = Player::MatchRatingEvent;

constexpr int kStyles = 4;
constexpr int kShoot = -1;
constexpr PitchCoord kCentreSpot{10, 14};
constexpr PitchCoord kOpponentsGoal{10, PitchCoord::kLastRow};

/// How far a style moves the ball through midfield. Chances are percentages, and those of the lengths accumulate.
struct BuildUp {
    int sideways;
    int longest;
    /// For the longest pass and the next two; what is left is for one row less again.
    std::array<int, 3> lengths;
};

/// What a style does in sight of goal: the first pass whose chance is met, or else a shot.
struct FinalBall {
    int chance = 0;
    int rows = 0;
};
using FinalBalls = std::array<FinalBall, 3>;

/// The distance tables of a formation's cells, whose columns and rows are given beside them. The cells are the
/// formation's own constants, so each formation is measured once.
const SlotDistanceTables& DistancesOf(const FormationManager::Cells& cells, const int32_t* columns, const int32_t* rows)
{
    thread_local std::vector<std::pair<const FormationManager::Cells*, std::unique_ptr<SlotDistanceTables>>> measured;
    for (const auto& [known, tables] : measured)
        if (known == &cells)
            return *tables;
    auto& tables = *measured.emplace_back(&cells, std::make_unique<SlotDistanceTables>()).second;
    tables.Measure(columns, rows);
    return tables;
}

// clang-format off
// All by style: possession, direct, long ball, counter.
constexpr BuildUp kMidfield[kStyles] =
    {{20, 4, {5, 25, 55}}, {15, 4, {10, 45, 80}}, { 0, 5, {35, 80, 95}}, {10, 4, {25, 65, 90}}};
constexpr BuildUp kLastThird[kStyles] =
    {{20, 4, {5, 25, 55}}, {20, 4, {10, 45, 80}}, {10, 4, {35, 80, 95}}, {20, 4, {25, 65, 90}}};

constexpr FinalBalls kLongRange[kStyles] = {
    {{{55, 2}, {90, 1}}},
    {{{35, 2}, {80, 1}}},
    {{{30, 2}, {70, 1}}},
    {{{40, 2}, {80, 1}}},
};
constexpr FinalBalls kMidRange[kStyles] = {
    {{{40, 2}, {65, 3}, {80, 4}}},
    {{{30, 2}, {50, 3}, {70, 4}}},
    {{{25, 2}, {45, 3}, {60, 4}}},
    {{{30, 2}, {55, 3}, {70, 4}}},
};
constexpr FinalBalls kShortRange[kStyles] = {
    {{{50, 2}, {80, 1}}},
    {{{30, 2}, {70, 1}}},
    {{{25, 2}, {65, 1}}},
    {{{35, 2}, {70, 1}}},
};
// clang-format on

/// Ticks for which the opponents are out of shape when a side wins the ball, and when it restarts play.
constexpr int kCounterTicks[kStyles] = {4, 3, 2, 6};
constexpr int kRestartCounterTicks[kStyles] = {4, 4, 4, 6};

/// The receiver's advantage over a challenger, by the length of the pass.
constexpr float kControl[] = {4, 2, 1, 0.75f, 0.5f};
/// The same, at most 1, for how rash a challenge can be; looked up rather than compared, since the length is drawn.
constexpr auto kRashControl = [] {
    std::array<float, std::size(kControl)> control{};
    for (std::size_t length = 0; length < control.size(); ++length)
        control[length] = std::min(kControl[length], 1.0f);
    return control;
}();

/// How much longer the side that won the ball keeps the losers out of shape, by how the losers play: cautious,
/// balanced, attacking.
constexpr int kLosersCounterTicks[] = {-2, 0, 1};

constexpr float kCaughtOnTheBreak = 0.95f;

template <class Row>
const Row* RowFor(const Row (&table)[kStyles], PlayStyle style)
{
    const int index = Index(style) - Index(PlayStyle::Possession);
    return index >= 0 && index < kStyles ? &table[index] : nullptr;
}

constexpr ActionArea AreaOfRow(int row)
{
    using enum ActionArea;
    constexpr int kFirstShootingRow = 21;
    constexpr ActionArea kNearGoal[] = {AttackingLong, AttackingMid, CrossLong, AttackingShort,
                                        CrossShort,    Shooting,     Shooting,  Shooting};
    if (row >= kFirstShootingRow)
        return kNearGoal[row - kFirstShootingRow];
    return row <= 10 ? Defense : row <= 17 ? Possession : Penetrate;
}

/// The same for each row, so that finding it takes no branches on where the ball is.
constexpr auto kAreas = [] {
    std::array<ActionArea, PitchCoord::kLastRow + 1> areas{};
    for (int row = 0; row <= PitchCoord::kLastRow; ++row)
        areas[row] = AreaOfRow(row);
    return areas;
}();

ActionArea AreaOf(int row)
{
    if (row < 0 || row > PitchCoord::kLastRow) [[unlikely]] {
        Log::Error("Invalid action area: {0}", row);
        return ActionArea::Possession;
    }
    return kAreas[row];
}

int DrawPass(const BuildUp* buildUp)
{
    if (!buildUp || Random::Range(0, 100) < buildUp->sideways)
        return 0;
    const int draw = Random::Range(0, 100);
    int rows = buildUp->longest;
    for (int chance : buildUp->lengths)
        rows -= draw >= chance ? 1 : 0;
    return rows;
}

int DrawPass(const FinalBalls* options)
{
    if (!options)
        return kShoot;
    const int draw = Random::Range(0, 100);
    for (const FinalBall& option : *options)
        if (draw < option.chance)
            return option.rows;
    return kShoot;
}

/// Rows to pass over, or kShoot.
int ChooseAction(ActionArea area, PlayStyle style)
{
    switch (area) {
    case ActionArea::Defense: return Random::Range(3, 7);
    case ActionArea::Possession: return DrawPass(RowFor(kMidfield, style));
    case ActionArea::Penetrate: return DrawPass(RowFor(kLastThird, style));
    case ActionArea::AttackingLong: return DrawPass(RowFor(kLongRange, style));
    case ActionArea::AttackingMid: return DrawPass(RowFor(kMidRange, style));
    case ActionArea::AttackingShort: return DrawPass(RowFor(kShortRange, style));
    default: return kShoot;
    }
}

constexpr float kGrowthPerRow = 2.4f;
// For a pass of up to so many rows, the growth to the power of the rows, at least one, multiplied up row by row.
constexpr auto kDifficulties = [] {
    std::array<float, 8> difficulties{kGrowthPerRow, kGrowthPerRow};
    for (int rows = 2; rows < std::ssize(difficulties); ++rows)
        difficulties[rows] = difficulties[rows - 1] * kGrowthPerRow;
    return difficulties;
}();
/// By the style: the long ball reaches further.
constexpr float kReach[] = {0.04f, 0.03f};

constexpr float FalloffOf(float difficulty, bool longBall)
{
    return difficulty * 0.0035f + kReach[longBall ? 1 : 0];
}

/// The falloff of every pass that the table of difficulties covers, by the same operations, once: without and with
/// the long ball.
constexpr auto kFalloffs = [] {
    std::array<std::array<float, std::size(kDifficulties)>, 2> falloffs{};
    for (const bool longBall : {false, true})
        for (std::size_t rows = 0; rows < std::size(kDifficulties); ++rows)
            falloffs[longBall ? 1 : 0][rows] = FalloffOf(kDifficulties[rows], longBall);
    return falloffs;
}();

/// The longer the pass, the nearer a team-mate must be to reach it.
float AttackersFalloff(int passDist, PlayStyle style)
{
    // Picked from a table rather than by a branch on the style.
    const bool longBall = style == PlayStyle::LongBall;
    constexpr int kLongest = static_cast<int>(std::size(kDifficulties)) - 1;
    if (passDist <= kLongest) [[likely]]
        return kFalloffs[longBall ? 1 : 0][std::max(passDist, 0)];
    float difficulty = kDifficulties[kLongest];
    for (int row = kLongest + 1; row <= passDist; ++row)
        difficulty *= kGrowthPerRow;
    return FalloffOf(difficulty, longBall);
}

/// The nearer their own goal, the more defenders get to the ball.
float DefendersFalloffOf(int targetRow)
{
    const float depth = static_cast<float>(PitchCoord::kLastRow - targetRow) * 0.2f;
    return Clamp(depth * depth / 100 + 0.002f, 0.005f, 0.1f);
}

/// The same for each row of the pitch, worked out once by the same operations.
const std::array<float, PitchCoord::kLastRow + 1> kDefendersFalloffs = [] {
    std::array<float, PitchCoord::kLastRow + 1> falloffs{};
    for (int row = 0; row <= PitchCoord::kLastRow; ++row)
        falloffs[row] = DefendersFalloffOf(row);
    return falloffs;
}();

float DefendersFalloff(int targetRow)
{
    return targetRow >= 0 && targetRow <= PitchCoord::kLastRow ? kDefendersFalloffs[targetRow]
                                                               : DefendersFalloffOf(targetRow);
}

/// What `ToInt` gives for each of four reals: the fraction dropped, and the most negative `int` for what an `int`
/// cannot hold.
Mask4 WholeParts4(Float4 value)
{
#ifdef __SSE2__
    // The processor's truncation gives that same most negative `int`.
    return std::bit_cast<Mask4>(_mm_cvttps_epi32(std::bit_cast<__m128>(value)));
#else
    Mask4 whole;
    for (int lane = 0; lane < 4; ++lane)
        whole[lane] = ToInt(value[lane]);
    return whole;
#endif
}

/// How much of a distance each point of pace makes up for.
float PaceValue(PitchCoord cell, bool attacking)
{
    constexpr int kFirstStrikersRow = 19;
    if (!cell.IsCentral())
        return 0.002f;
    return attacking && cell.y >= kFirstStrikersRow ? 0.00125f : 0.00075f;
}

int RowShiftOf(const MatchSquad& squad, bool inPossession)
{
    return inPossession ? FormationManager::RowShift(squad.GetMentality(true))
                        : FormationManager::RowShift(squad.GetDefensiveTactic(true));
}

} // namespace

void MatchEngine::ReadSides()
{
    CatchUp();
    for (int side : {0, 1})
        ReadShape(side);
}

void MatchEngine::ReadSide(int side)
{
    CatchUp();
    ReadShape(side);
}

void MatchEngine::ReadShape(int side)
{
    const MatchSquad& squad = *teams[side];
    Shape& shape = shapes[side];
    shape.outfieldPlayers =
        static_cast<int>(std::count_if(squad.activePlayers.begin() + 1, squad.activePlayers.end(), std::identity{}));
    const FormationID formation = squad.GetFormation(true);
    shape.cells = &FormationManager::GetCells(formation);
    const float numbers = 0.1f * static_cast<float>(shape.outfieldPlayers);
    shape.numbers = {numbers, numbers * kCaughtOnTheBreak};
    if (staffMods[side] != 0)
        WorkOutSideModifiers(side);
    for (int slot = 0; slot < MatchSquad::kSlots; ++slot) {
        shape.columns[slot] = (*shape.cells)[slot].x;
        shape.rows[slot] = (*shape.cells)[slot].y;
    }
    if (shape.measured != shape.cells) {
        shape.distances = &DistancesOf(*shape.cells, shape.columns.data(), shape.rows.data());
        shape.measured = shape.cells;
    }
    shape.rowShift = {RowShiftOf(squad, false), RowShiftOf(squad, true)};
    shape.playStyle = squad.GetPlayStyle(true);
    shape.mentality = squad.GetMentality(true);
    for (const bool attacking : {false, true}) {
        const int shift = shape.rowShift[attacking ? 1 : 0];
        for (int slot = 0; slot < MatchSquad::kSlots; ++slot) {
            const PitchCoord cell{(*shape.cells)[slot].x, (*shape.cells)[slot].y + shift};
            const Player* player = squad.activePlayers[slot];
            shape.slowness[attacking][slot] = player ? 1 - player->_pace * PaceValue(cell, attacking) : 0;
        }
    }
    shape.lanes.Read(squad);
}

void MatchEngine::LearnStaffMod(int side) const
{
    staffMods[side] = teams[side]->GetStaffMod();
    staffModsKnown = staffMods[0] != 0 && staffMods[1] != 0;
    WorkOutSideModifiers(side);
}

void MatchEngine::WorkOutSideModifiers(int side) const
{
    for (int caught : {0, 1}) {
        float modifier = shapes[side].numbers[caught];
        if (side == 0 && !isNeutral)
            modifier *= kHomeAdvantage;
        sideModifiers[side][caught] = modifier * staffMods[side];
    }
}

void MatchEngine::CatchUp()
{
    if (!playersBehind)
        return;
    playersBehind = false;
    for (const Shape& shape : shapes)
        shape.lanes.WriteBack();
}

void MatchEngine::CatchUp(int side, Player& player)
{
    const Lanes& lanes = shapes[side].lanes;
    if (const int lane = playersBehind ? lanes.LaneOf(player) : -1; lane >= 0) {
        player._fitness = lanes.fitness[lane];
        player._statModifier = lanes.statModifier[lane];
    }
}

// Asked for the two players of every contested pass.
inline void MatchEngine::CatchUpLane(int side, int lane)
{
    const Lanes& lanes = shapes[side].lanes;
    if (playersBehind) {
        Player& player = *lanes.players[lane];
        player._fitness = lanes.fitness[lane];
        player._statModifier = lanes.statModifier[lane];
    }
}

void MatchEngine::Lanes::WriteBack() const
{
    for (int slot = 0; slot < MatchSquad::kSlots; ++slot) {
        if (Player* player = players[slot]) {
            player->_fitness = fitness[slot];
            player->_statModifier = statModifier[slot];
        }
    }
}

int MatchEngine::Lanes::LaneOf(const Player& player) const
{
    // Nearly always the slot in which he was last put.
    if (const int slot = player.GetLastActiveIndex();
        slot >= 0 && slot < MatchSquad::kSlots && players[slot] == &player)
        return slot;
    const auto lane = std::ranges::find(players, &player);
    return lane == players.end() ? -1 : static_cast<int>(lane - players.begin());
}

void MatchEngine::Lanes::Read(const MatchSquad& squad)
{
    *this = {};
    for (int slot = 0; slot < MatchSquad::kSlots; ++slot) {
        Player* player = squad.activePlayers[slot];
        players[slot] = player;
        if (!player)
            continue;
        ++onPitch;
        fitness[slot] = player->_fitness;
        for (const bool inPossession : {false, true})
            tiring[inPossession ? 1 : 0][slot] = Player::TiringPerNearness(player->_fitnessDecrement, inPossession);
        const float moraleFactor = Player::MoraleFactor(player->_morale);
        withoutFitness[slot] = Player::ModifierWithoutFitness(moraleFactor, player->_matchSharpness);
        perFitness[slot] = Player::ModifierPerFitness(moraleFactor);
        statModifier[slot] = player->_statModifier;
        rating[slot] = player->_activeRating;
        receiver[slot] = rating[slot] * statModifier[slot];
        covers[slot] = slot > 0 ? -1 : 0;
    }
}

void MatchEngine::Lanes::ReadFitness()
{
    // As `Read` works them out.
    for (int slot = 0; slot < MatchSquad::kSlots; ++slot) {
        if (const Player* player = players[slot]) {
            fitness[slot] = player->_fitness;
            statModifier[slot] = player->_statModifier;
            receiver[slot] = rating[slot] * statModifier[slot];
        }
    }
}

// Nearly every tick is open play, whose tiring and pass are worked out here without a call.
[[gnu::flatten]] void MatchEngine::PlayOpenTick()
{
    if (!TireWithoutInjuries()) [[unlikely]]
        TireCheckingInjuries();
    PlayBall();
}

// Nearly every tick plays a pass.
inline void MatchEngine::PlayBall()
{
    if (!currentPlayer) {
        Log::Error("Null Player");
        return;
    }
    const ActionArea area = AreaOf(ballLoc.y);
    if (area == ActionArea::CrossLong) {
        CatchUp();
        Cross();
    } else if (const int rows = ChooseAction(area, shapes[teamOnBall].playStyle); rows == kShoot) {
        CatchUp();
        Shoot(PitchLength - ballLoc.y);
    } else {
        CheckForChallenge(rows, area == ActionArea::Defense);
    }
}

// The defenders' cells are measured against the target as the attackers see it, without turning the pitch round. The
// balance between attack and defence rests on that.
[[gnu::always_inline]] inline WeightedSlots MatchEngine::CoverageOf(int side, PitchCoord target, float falloff,
                                                                    float modifier, const Player* excluded) const
{
    const Shape& shape = shapes[side];
    const bool attacking = side == teamOnBall;
    // As far as the slot's cell is from the target moved back by the side's shift.
    const PitchCoord from{target.x, target.y - shape.rowShift[attacking ? 1 : 0]};
    const float* slowness = shape.slowness[attacking ? 1 : 0].data();
    const Lanes& lanes = shape.lanes;

    // All the slots at once, the keeper's and the empty ones weighing nothing; a receiver's value is that of
    // `Player::GetReceiverValue`.
    PerLane<float> weights;
    const SlotDistanceTables::Lines lines = shape.distances->LinesFor(from);
    for (int lane = 0; lane < kLanes; lane += 4) {
        const Float4 steps = Steps4(lines, shape.columns.data(), shape.rows.data(), from, lane);
        const Float4 reach = 1 - Load4(&slowness[lane]) * steps * falloff;
        const Float4 weight = Clamp4(reach * (Load4(&lanes.receiver[lane]) * modifier), 0.1f, 200);
        Store4(&weights[lane], Keep(weight, LoadMask4(&lanes.covers[lane])));
    }
    if (excluded)
        for (int lane = 0; lane < kLanes; ++lane)
            if (lanes.players[lane] == excluded)
                weights[lane] = 0;
    return {lanes.players.data(), weights};
}

// Each pass weighs both sides, so the weighing is worked out where the pass is played, without a call.
[[gnu::always_inline]] inline std::array<WeightedSlots, 2>
MatchEngine::CoverageHere(PitchCoord target, float attackersFalloff, float defendersFalloff,
                          std::array<float, 2> modifiers, const Player* excluded) const
{
    assert(target.x >= 0 && target.x <= PitchCoord::kLastColumn && target.y >= 0 && target.y <= PitchCoord::kLastRow);
    return {CoverageOf(teamOnBall, target, attackersFalloff, modifiers[0], excluded),
            CoverageOf(Defenders(), target, defendersFalloff, modifiers[1], nullptr)};
}

std::array<WeightedSlots, 2> MatchEngine::Coverage(PitchCoord target, float attackersFalloff, float defendersFalloff,
                                                   const Player* excluded) const
{
    return CoverageHere(target, attackersFalloff, defendersFalloff, SquadModifiers(), excluded);
}

// What a pass leads to is worked out here too, without calls.
[[gnu::flatten]] void MatchEngine::CheckForChallenge(int passDist, bool reduceDistPenalty)
{
    constexpr int kUnpressedRows = 4;
    const PitchCoord target{Random::Range(0, PitchCoord::kLastColumn + 1),
                            std::min(ballLoc.y + passDist, PitchCoord::kLastRow)};
    const int hardRows = reduceDistPenalty ? passDist - kUnpressedRows : passDist;
    // Held here, since the counts that the pass raises might otherwise be taken to change them.
    const int attacking = teamOnBall;
    const int defending = 1 - attacking;
    // Nothing changes the sides' modifiers while the pass is played.
    const std::array modifiers = SquadModifiers();
    const auto [attackers, defenders] = CoverageHere(target, AttackersFalloff(hardRows, shapes[attacking].playStyle),
                                                     DefendersFalloff(target.y), modifiers, nullptr);

    const float draw = Random::UpTo(attackers.Total() + defenders.Total());
    if (draw <= attackers.Total()) {
        if (const int lane = attackers.LaneAt(draw); lane >= 0)
            CompletePass(*shapes[attacking].lanes.players[lane], target, lane);
        return;
    }

    ++teams[defending]->stats._attemptedChallenges;
    const int challengerLane = defenders.LaneAt(draw - attackers.Total());
    int receiverLane = attackers.LaneAt(Random::UpTo(attackers.Total()));
    if (challengerLane < 0 || receiverLane < 0) {
        Log::Debug("Invalid challenger or recipient");
        return;
    }
    Player& challenger = *shapes[defending].lanes.players[challengerLane];
    Player* receiver = shapes[attacking].lanes.players[receiverLane];
    if (receiver->_position == PlayingPosition::CF && Random::Range(0, 10) < 4) {
        if (Player& favoured = FavourFrontLine(*receiver, nullptr); &favoured != receiver) {
            receiver = &favoured;
            receiverLane = shapes[attacking].lanes.LaneOf(favoured);
        }
    }
    CatchUpLane(defending, challengerLane);
    if (receiverLane >= 0)
        CatchUpLane(attacking, receiverLane);
    else
        CatchUp(attacking, *receiver);
    ContestPass(challenger, *receiver, target, passDist, modifiers, challengerLane, receiverLane);
}

void MatchEngine::ContestPass(Player& challenger, Player& receiver, PitchCoord target, int passDist,
                              std::array<float, 2> modifiers, int challengerLane, int receiverLane)
{
    switch (Challenge(challenger, receiver, passDist, modifiers)) {
    case ChallengeResult::PassCompleted: CompletePass(receiver, target, receiverLane); break;
    case ChallengeResult::Foul:
        CatchUp();
        Foul(*currentPlayer, challenger);
        break;
    case ChallengeResult::BallWon:
        ++Defence().stats._successfulChallenges;
        ++Attack().stats._failedPasses;
        ++currentPlayer->_lastMatchStats._failedPasses;
        currentPlayer->AdjustMatchRating(RatingEvent::FailedPass);
        GiveBall(challenger, Defenders(), target, false, challengerLane);
        break;
    }
}

MatchEngine::ChallengeResult MatchEngine::Challenge(const Player& challenger, const Player& receiver, int passDist,
                                                    std::array<float, 2> modifiers) const
{
    const std::size_t length = std::min<std::size_t>(passDist, std::size(kControl) - 1);
    const float control = kControl[length];
    const float keeps = receiver.GetReceiverValue(modifiers[0]) * control;
    const float rashness = challenger._aggression * 0.15f * kRashControl[length];
    const float tackles = challenger.GetDefense(true, modifiers[1]);

    const float draw = Random::Range(0.0f, tackles + keeps + 2 * rashness);
    if (draw < keeps)
        return ChallengeResult::PassCompleted;
    return draw < keeps + rashness ? ChallengeResult::Foul : ChallengeResult::BallWon;
}

void MatchEngine::CompletePass(Player& receiver, PitchCoord target, int lane)
{
    ++Attack().stats._successfulPasses;
    ++currentPlayer->_lastMatchStats._successfulPasses;
    currentPlayer->AdjustMatchRating(RatingEvent::SuccessfulPass);
    GiveBall(receiver, teamOnBall, target, false, lane);
}

void MatchEngine::GiveBall(Player& player, int side, PitchCoord cell, bool restart, int lane)
{
    lastPlayer = currentPlayer;
    currentPlayer = &player;
    holderSide = side;
    holderLane = lane;
    ballLoc = cell;
    if (side == teamOnBall)
        return;

    teamOnBall = side;
    ballLoc = cell.Mirrored();
    if (const int* ticks = RowFor(restart ? kRestartCounterTicks : kCounterTicks, shapes[teamOnBall].playStyle))
        activeCounter = *ticks;
    // Looked up rather than chosen, which spares a branch on how the losers play.
    const auto losers = static_cast<unsigned>(Index(shapes[Defenders()].mentality));
    activeCounter += losers < std::size(kLosersCounterTicks) ? kLosersCounterTicks[losers] : 0;
}

void MatchEngine::KickOff(int side)
{
    const auto& players = teams[side]->activePlayers;
    const auto foremost = std::find_if(players.rbegin(), players.rend() - 1, std::identity{});
    if (foremost != players.rend() - 1)
        GiveBall(**foremost, side, kCentreSpot, true);
    else
        Log::Error("Null player selected");
    Kickoff_Event();
}

void MatchEngine::GoalKick()
{
    const auto& players = Defence().activePlayers;
    if (const auto hindmost = std::ranges::find_if(players, std::identity{}); hindmost != players.end())
        GiveBall(**hindmost, Defenders(), kOpponentsGoal, true);
}

Player* MatchEngine::SelectPlayer(const MatchSquad& team, int selectionStat, PitchCoord loc, float falloff, bool inPos,
                                  const Player* excludePlayer) const
{
    const FormationManager::Cells& cells = FormationManager::GetCells(team.GetFormation(true));
    const int shift = RowShiftOf(team, inPos);
    const float lossPerStep = loc.IsCentral() ? falloff : falloff * 0.8f;

    // What each slot's player brings is gathered one by one; his weight is then worked out four slots at a time, by
    // the same operations. An empty slot, the excluded player's and the keeper's weigh nothing.
    alignas(16) PerLane<float> skills{};
    alignas(16) PerLane<float> paces{};
    alignas(16) PerLane<int32_t> columns{};
    alignas(16) PerLane<int32_t> rows{};
    alignas(16) PerLane<int32_t> takesPart{};
    for (int slot = 1; slot < MatchSquad::kSlots; ++slot) {
        columns[slot] = cells[slot].x;
        rows[slot] = cells[slot].y + shift;
        const Player* player = team.activePlayers[slot];
        if (!player || player == excludePlayer)
            continue;
        skills[slot] = (selectionStat & Defending ? player->GetDefense(true) : 0) +
                       (selectionStat & Midfielding ? player->GetPossession(true) : 0) +
                       (selectionStat & Attacking ? player->GetAttacking(true) : 0) +
                       (selectionStat & Finishing ? player->GetFinishing(true) : 0);
        paces[slot] = player->_pace;
        takesPart[slot] = -1;
    }
    PerLane<float> weights;
    for (int lane = 0; lane < kLanes; lane += 4) {
        // Out on a wing, a step for every ten points of pace; in the centre, for every twenty.
        const Mask4 column = LoadMask4(&columns[lane]);
        const Float4 pacePerStep = Select((column >= 4) & (column <= 16), Splat4(20.0f), Splat4(10.0f));
        const Mask4 steps =
            WholeParts4(Load4(&paces[lane]) / pacePerStep) - 3 + WholeDistances4(&columns[lane], &rows[lane], loc);
        const Float4 reach = 1 - __builtin_convertvector(steps, Float4) * lossPerStep;
        Store4(&weights[lane], Keep(AtLeast(Load4(&skills[lane]) * reach, 0.1f), LoadMask4(&takesPart[lane])));
    }
    const WeightedSlots candidates(team.activePlayers.data(), weights);
    return candidates.At(Random::UpTo(candidates.Total()));
}

Player& MatchEngine::FavourFrontLine(Player& player, const Player* excluded) const
{
    constexpr int kFirstFrontSlot = 8;
    if (player._position != PlayingPosition::CF)
        return player;
    Player* forward = Attack().activePlayers[Random::Range(kFirstFrontSlot, MatchSquad::kSlots)];
    return forward && forward != excluded ? *forward : player;
}
