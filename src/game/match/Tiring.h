#pragma once

// The tiring of a tick, which the tick's play works out where the ball is played, without a call.

#include "base/Float4.h"
#include "game/core/Fixture.h"
#include "game/core/Player.h"
#include "game/match/MatchEngine.h"
#include "game/match/MatchSquad.h"
#include "game/match/SlotDistances.h"

// Nearness to the ball of the four slots from `lane` on: 50 less the distance, which is the steps less one. They are
// whole numbers, which reals hold exactly.
[[gnu::always_inline]] inline Float4 MatchEngine::Shape::NearnessTo(const SlotDistanceTables::Lines& lines,
                                                                    PitchCoord ball, int lane) const
{
    constexpr float kNearest = 50 + 1;
    const Float4 nearest =
        lane == 0 ? Float4{kNearest - kKeepersExtraDistance, kNearest, kNearest, kNearest} : Splat4(kNearest);
    return AtLeast(nearest - Steps4(lines, columns.data(), rows.data(), ball, lane), 1.0f);
}

// Asked once a tick.
[[gnu::always_inline]] inline bool MatchEngine::HolderTires() const
{
    if (!currentPlayer)
        return false;
    // A player is on one side at most. The lane in which he was given the ball is nearly always still his; else he
    // is nearly always in the slot of the side that has it in which he was last put.
    if (holderLane >= 0 && shapes[holderSide].lanes.players[holderLane] == currentPlayer) [[likely]]
        return teams[holderSide]->injuries <= kMostInjuries;
    const int slot = currentPlayer->GetLastActiveIndex();
    if (slot >= 0 && slot < MatchSquad::kSlots && shapes[teamOnBall].lanes.players[slot] == currentPlayer)
        return teams[teamOnBall]->injuries <= kMostInjuries;
    for (const int side : {teamOnBall, Defenders()})
        if (shapes[side].lanes.LaneOf(*currentPlayer) >= 0)
            return teams[side]->injuries <= kMostInjuries;
    return false;
}

[[gnu::always_inline]] inline bool MatchEngine::TireWithoutInjuries()
{
    const bool injuriesHappen = activeFixture->_fixtureType != FixtureType::U23;

    // When the countdown outlasts every check that the tick can make, nobody is injured, so each player simply tires
    // (on his own: the order does not matter, and a side's players tire all at once) and the countdown falls by the
    // checks made, one for each player but the ball's holder.
    constexpr int kMostChecks = 2 * MatchSquad::kSlots;
    if (!injuriesHappen || checksBeforeLowInjuryDraw >= kMostChecks) [[likely]] {
        int checks = 0;
        // Both sides written out, so that the constants of the formulas are made ready once.
#pragma GCC unroll 2
        for (int side = 0; side < 2; ++side) {
            if (teams[side]->injuries > kMostInjuries)
                continue;
            Shape& shape = shapes[side];
            shape.lanes.Tire(shape, ballLoc, side == teamOnBall);
            checks += shape.lanes.onPitch;
        }
        if (injuriesHappen)
            checksBeforeLowInjuryDraw -= checks - (HolderTires() ? 1 : 0);
        playersBehind = true;
        return true;
    }
    return false;
}

[[gnu::always_inline]] inline void MatchEngine::Lanes::Tire(const Shape& shape, PitchCoord ball, bool inPossession)
{
    // The formulas of `Player::ApplyNearBallFitnessChange`, four players at a time, each with his slot's nearness to
    // the ball. An empty lane does not tire, and its figures go nowhere.
    const float* perNearness = tiring[inPossession ? 1 : 0].data();
    const auto tire = [&](const SlotDistanceTables::Lines& lines) __attribute__((always_inline))
    {
        for (int lane = 0; lane < kLanes; lane += 4) {
            const Float4 change =
                Player::NearBallFitnessChange(shape.NearnessTo(lines, ball, lane), Load4(&perNearness[lane]));
            const Float4 fit = Player::FitnessAfter(Load4(&fitness[lane]), change);
            const Float4 modifier = Player::StatModifierOf(Load4(&withoutFitness[lane]), Load4(&perFitness[lane]), fit);
            Store4(&fitness[lane], fit);
            Store4(&statModifier[lane], modifier);
            Store4(&receiver[lane], Load4(&rating[lane]) * modifier);
        }
    };
    // Whether the ball's cell has lines in the tables is asked once for all the lanes, not for every four of them.
    if (const SlotDistanceTables::Lines lines = shape.distances->LinesFor(ball); lines.across) [[likely]]
        tire(lines);
    else
        tire(SlotDistanceTables::Lines{});
}
