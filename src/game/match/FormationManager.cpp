/*
 * Keeps the home cell of each slot in each formation and derives from it where a slot stands under
 * a tactic or a mentality, and which position it asks for. The lookups build on one another:
 * `GetCells` picks the row, `GetPositionOrigin` the slot, and `Shifted` moves the result.
 * Formations and slots out of range give stand-by cells instead of an error, so callers get no
 * sign that they asked for something that does not exist.
 */
#include "game/match/FormationManager.h"

#include "base/Enums.h"

namespace FormationManager {

namespace {

constexpr PitchCoord kGoal{10, 0};
// Lies in row 0, which `GetPosPlayedFrom` reads as the goalkeeper's, whereas `GetRoleForPos` takes
// the same cell for one in the back line.
constexpr PitchCoord kNowhere{5, 0};

// clang-format off
constexpr Cells kFormations[] = {
    {{kGoal, {10,7}, {4,7},  {16,7}, {7,12},  {13,12}, {1,12},  {19,12}, {10,17}, {5,22},  {15,22}}}, // 3-5-2
    {{kGoal, {10,6}, {4,7},  {16,7}, {7,13},  {13,13}, {1,15},  {19,15}, {4,22},  {16,22}, {10,23}}}, // 3-4-3
    {{kGoal, {10,6}, {4,7},  {16,7}, {10,13}, {5,14},  {15,14}, {2,22},  {18,22}, {7,23},  {13,23}}}, // 3-3-4
    {{kGoal, {10,6}, {4,7},  {16,7}, {7,13},  {13,13}, {1,13},  {19,13}, {10,18}, {7,23},  {13,23}}}, // 3-4-1-2
    {{kGoal, {10,6}, {4,7},  {16,7}, {7,13},  {13,13}, {1,13},  {19,13}, {5,20},  {15,20}, {10,23}}}, // 3-4-2-1
    {{kGoal, {10,6}, {4,7},  {16,7}, {10,11}, {5,15},  {15,15}, {10,18}, {4,23},  {16,23}, {10,24}}}, // 3-4-3 diamond
    {{kGoal, {7,6},  {13,6}, {1,8},  {19,8},  {10,12}, {6,14},  {14,14}, {1,16},  {19,16}, {10,23}}}, // 4-5-1
    {{kGoal, {7,6},  {13,6}, {1,8},  {19,8},  {7,14},  {13,14}, {1,16},  {19,16}, {7,22},  {13,22}}}, // 4-4-2
    {{kGoal, {7,6},  {13,6}, {1,8},  {19,8},  {10,11}, {10,17}, {5,15},  {15,15}, {7,23},  {13,23}}}, // 4-4-2 diamond
    {{kGoal, {7,6},  {13,6}, {1,8},  {19,8},  {7,14},  {13,14}, {1,21},  {19,21}, {7,22},  {13,22}}}, // 4-2-4
    {{kGoal, {7,6},  {13,6}, {1,8},  {19,8},  {10,12}, {6,16},  {14,16}, {2,20},  {18,20}, {10,23}}}, // 4-3-3
    {{kGoal, {7,6},  {13,6}, {1,8},  {19,8},  {7,13},  {13,13}, {10,17}, {3,19},  {17,19}, {10,23}}}, // 4-2-3-1
    {{kGoal, {7,6},  {13,6}, {1,9},  {19,9},  {10,11}, {4,13},  {16,13}, {7,17},  {13,17}, {10,23}}}, // 4-3-2-1
    {{kGoal, {7,6},  {13,6}, {1,8},  {19,8},  {7,13},  {13,13}, {1,15},  {19,15}, {10,16}, {10,23}}}, // 4-4-1-1
    {{kGoal, {7,6},  {13,6}, {1,8},  {19,8},  {10,11}, {1,16},  {7,16},  {13,16}, {19,16}, {10,22}}}, // 4-1-4-1
    {{kGoal, {7,6},  {13,6}, {1,8},  {19,8},  {10,10}, {10,16}, {4,17},  {16,17}, {7,24},  {13,24}}}, // 4-1-3-2
    {{kGoal, {7,6},  {13,6}, {1,9},  {19,9},  {7,12},  {13,12}, {6,18},  {14,18}, {7,24},  {13,24}}}, // 4-2-2-2
    {{kGoal, {7,6},  {13,6}, {1,9},  {19,9},  {10,12}, {5,14},  {15,14}, {3,22},  {17,22}, {10,24}}}, // 4-3-3 flat
    {{kGoal, {7,6},  {13,6}, {1,8},  {19,8},  {7,12},  {13,12}, {10,17}, {3,24},  {10,24}, {17,24}}}, // 4-2-1-3
    {{kGoal, {10,6}, {5,6},  {15,6}, {1,7},   {19,7},  {10,13}, {5,14},  {15,14}, {7,21},  {13,21}}}, // 5-3-2
    {{kGoal, {10,6}, {5,6},  {15,6}, {1,7},   {19,7},  {8,13},  {12,13}, {4,15},  {16,15}, {10,22}}}, // 5-4-1
};
// clang-format on
static_assert(std::ssize(kFormations) == Index(FormationID::Count));

constexpr Cells kNoFormation = {kGoal,    kNowhere, kNowhere, kNowhere, kNowhere, kNowhere,
                                kNowhere, kNowhere, kNowhere, kNowhere, kNowhere};

using enum PlayingPosition;

// The keeper stays on his line whatever the tactic. Slot 5 of the 4-4-2 stands at (7, 14) and
// moves to (7, 16) under HighPressing, which shifts by 2 rows.
PitchCoord Shifted(FormationID form, int posNum, int rows)
{
    PitchCoord cell = GetPositionOrigin(form, posNum);
    if (posNum != 0)
        cell.y += rows;
    return cell;
}

} // namespace

const Cells& GetCells(FormationID form)
{
    // The index of the formation is the row of the table, so the rows must follow the order of
    // `FormationID`; the static_assert checks only how many there are. Both results are constants
    // that live as long as the program, so the reference may be kept.
    return Index(form) >= 0 && form < FormationID::Count ? kFormations[Index(form)] : kNoFormation;
}

PitchCoord GetPositionOrigin(FormationID form, int posNum)
{
    return posNum >= 0 && posNum < kSlots ? GetCells(form)[posNum] : kNowhere;
}

PitchCoord GetPositionOrigin(FormationID form, int posNum, DefensiveTactic defStrat)
{
    return Shifted(form, posNum, RowShift(defStrat));
}

PitchCoord GetPositionOrigin(FormationID form, int posNum, Mentality ment)
{
    return Shifted(form, posNum, RowShift(ment));
}

PlayingPosition GetRoleForPos(FormationID form, int posID)
{
    // Slot 0 is settled first because `GetPosForPitchCoord` knows no goalkeeper and would make a
    // defender of him. The cell is the unshifted one, so tactic and mentality do not change the
    // position asked for.
    return posID == 0 ? GK : GetPosForPitchCoord(GetPositionOrigin(form, posID));
}

} // namespace FormationManager
