/*
 * Holds the plain arithmetic of the confidence meters, their reset for a new job and their record
 * layout. The adjusters pass the current value and the change through `MoveMeter` and store the
 * result, with no warnings or other side effects.
 */
#include "game/squad/morale/UserMoraleData.h"

#include "base/RecordIo.h"
#include "base/Rounding.h"

namespace {

constexpr int kFreshStart = 75;

} // namespace

void UserMoraleData::AdjustFansConfidenceInYou(float change)
{
    fansConfidenceInYou = MoveMeter(fansConfidenceInYou, change);
}

void UserMoraleData::AdjustFansConfidenceInManager(float change)
{
    fansConfidenceInManager = MoveMeter(fansConfidenceInManager, change);
}

void UserMoraleData::AdjustBoardConfidenceInYou(float change)
{
    boardConfidenceInYou = MoveMeter(boardConfidenceInYou, change);
}

void UserMoraleData::AdjustBoardConfidenceInFinances(float change)
{
    boardConfidenceInFinances = MoveMeter(boardConfidenceInFinances, change);
}

void UserMoraleData::AdjustBoardConfidenceInManager(float change)
{
    boardConfidenceInManager = MoveMeter(boardConfidenceInManager, change);
}

void UserMoraleData::AdjustBoardMorale(float change)
{
    // `BoardMoraleChange` keeps the change that was asked for, which need not equal the distance
    // the meter moved.
    boardMorale = MoveMeter(boardMorale, change);
    BoardMoraleChange = change;
}

void UserMoraleData::ResetConfidenceForNewJob()
{
    // One int constant fills both the float and the int meters. The agents' confidence,
    // `BoardMoraleChange` and `playersLostToday` are left as they were.
    fansConfidenceInYou = fansConfidenceInManager = kFreshStart;
    boardConfidenceInYou = boardConfidenceInFinances = boardConfidenceInManager = boardMorale = kFreshStart;
    BoardConfidenceInStaff = ManagerConfidenceInYou = ManagerConfidenceInTransfers = kFreshStart;
    ManagerConfidenceInSquad = ManagerConfidenceInStaff = ManagerConfidenceInTrainingFacilities = 0;
}

void UserMoraleData::Fields(RecordIo& io)
{
    // Fields are passed by position, without names, so their order and widths form the record's
    // layout. Moving, adding or retyping one changes that layout.
    io.F32(fansConfidenceInYou);
    io.F32(fansConfidenceInManager);
    io.F32(boardConfidenceInYou);
    io.F32(boardConfidenceInFinances);
    io.F32(boardConfidenceInManager);
    io.I32(BoardConfidenceInStaff);
    io.F32(boardMorale);
    io.F32(BoardMoraleChange);
    io.I32(ManagerConfidenceInYou);
    io.I32(ManagerConfidenceInSquad);
    io.I32(ManagerConfidenceInStaff);
    io.I32(ManagerConfidenceInTransfers);
    io.I32(ManagerConfidenceInTrainingFacilities);
    for (float& confidence : agentConfidenceInYou)
        io.F32(confidence);
}
