/*
 * Checks the preset formations, the mapping from pitch cells to positions, and the game plans that
 * bend a squad's chosen tactics. The formation tests read fixed tables, while the game plan tests
 * build a bare MatchSquad without players or an engine. The last one feeds it ratings, score and
 * clock, and compares the plan it settles on.
 */
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/match/FormationManager.h"
#include "game/match/MatchSquad.h"

#include <gtest/gtest.h>

using enum FormationID;

TEST(Formations, EveryPresetIsSymmetricAndOnThePitchWhateverTheTactic)
{
    for (int preset = 0; preset < static_cast<int>(Count); ++preset) {
        const auto formation = static_cast<FormationID>(preset);
        const FormationManager::Cells& cells = FormationManager::GetCells(formation);
        for (int slot = 0; slot < FormationManager::kSlots; ++slot) {
            // Columns mirror about 10, so a player at column 4 needs a partner at 16 in the same
            // row, and one at 10 is his own mirror. A count of exactly one also rules out two
            // slots sharing a cell.
            EXPECT_EQ(std::ranges::count(cells, PitchCoord{20 - cells[slot].x, cells[slot].y}), 1) << preset;
            const int row = FormationManager::GetPositionOrigin(formation, slot, DefensiveTactic::HighPressing).y;
            // High pressing moves every outfield slot two rows up the pitch, while the keeper in
            // slot 0 stays on row 0.
            EXPECT_EQ(row, slot == 0 ? 0 : cells[slot].y + 2);
            EXPECT_LE(row, PitchCoord::kLastRow);
        }
    }
    // Count stands for no formation, and asking for one of its slots still has to give a valid
    // cell.
    EXPECT_EQ(FormationManager::GetPositionOrigin(Count, 3), (PitchCoord{5, 0}));
}

TEST(Formations, CellsMapToPositionsAtTheEdgesOfTheirBands)
{
    using enum PlayingPosition;
    // Neighbouring cells pin the edges: in row 9 column 3 is a left back and column 4 a centre
    // back, and in column 10 row 15 is CM and row 16 CAM.
    const std::pair<PitchCoord, PlayingPosition> cases[] = {{{3, 9}, LB},    {{4, 9}, CB},   {{17, 10}, RWB},
                                                            {{16, 13}, CDM}, {{10, 15}, CM}, {{10, 16}, CAM},
                                                            {{1, 16}, LM},   {{19, 17}, RW}, {{10, 20}, CF}};
    for (const auto& [cell, position] : cases)
        EXPECT_EQ(FormationManager::GetPosForPitchCoord(cell), position) << cell.x << "," << cell.y;
}

TEST(GamePlans, BendTheChosenTacticsUntilTheUserStepsIn)
{
    MatchSquad squad;
    squad.formation = Preset_4231;
    squad.playStyle = PlayStyle::Counter;
    squad.gamePlan = GamePlan::AllOutAttack;
    EXPECT_EQ(squad.GetFormation(true), Preset_4213);
    EXPECT_EQ(squad.GetPlayStyle(true), PlayStyle::LongBall);
    EXPECT_EQ(squad.GetMentality(true), Mentality::Attacking);
    // Cancelling only takes the plan away. The formation chosen at the start was never
    // overwritten, so the same calls now return it.
    squad.CancelGamePlan();
    EXPECT_EQ(squad.GetFormation(true), Preset_4231);
    EXPECT_EQ(squad.GetMentality(true), Mentality::Cautious);

    for (int preset = 0; preset < static_cast<int>(Count); ++preset) {
        MatchSquad other;
        other.SetFormationAndUpdateGamePlan(static_cast<FormationID>(preset), false);
        EXPECT_EQ(other.GetFormation(true), other.formation);
    }
}

TEST(GamePlans, FollowTheScoreAndTheClock)
{
    using enum GamePlan;
    struct Case {
        // Lead and rating gap are seen from the squad's own side, so a negative lead means it is
        // behind.
        int minute, lead, ratingGap;
        bool atHome, alteredPreMatch;
        GamePlan expected;
    };
    // Two goals down at minute 60 brings all-out attack, unless the formation was altered before
    // the match, which keeps the plan normal. By minute 85 an altered side attacks too when level
    // at home.
    constexpr Case cases[] = {
        {0, 0, 8, true, false, Attacking},       {30, -3, 0, true, false, Normal},
        {60, -1, 0, true, false, Attacking},     {60, -2, 0, true, false, AllOutAttack},
        {60, -2, 0, true, true, Normal},         {85, 0, 0, true, true, Attacking},
        {85, 0, 0, false, false, Normal},        {85, 1, 0, true, false, Cautious},
        {85, 1, 0, false, false, VeryDefensive}, {85, -1, 0, false, false, Attacking},
    };
    for (const Case& c : cases) {
        MatchSquad squad;
        squad.SetFormationAndUpdateGamePlan(Preset_442, c.alteredPreMatch);
        // Both scores start from 3, so a lead of -3 becomes 0 against 3 and no score falls below
        // zero. Minute 85 leaves 5 to play.
        squad.UpdateGamePlan(60 + c.ratingGap, 60, c.atHome, 3 + c.lead, 3, c.minute, 90 - c.minute);
        EXPECT_EQ(squad.gamePlan, c.expected) << "minute " << c.minute << ", lead " << c.lead;
    }
}
