#pragma once

#include "game/core/PlayerTypes.h"
#include "game/match/PitchCoord.h"
#include "game/match/Tactics.h"

#include <array>

/// Where the eleven slots of each formation stand, and what a cell of the pitch asks of its player.
/// Slot 0 is the goalkeeper; slots 1 to 10 run from the back line to the front line.
namespace FormationManager {

constexpr int kSlots = 11;
using Cells = std::array<PitchCoord, kSlots>;

/// The home cells of all slots at once.
const Cells& GetCells(FormationID form);
/// The rows by which a tactic or a mentality moves every outfield slot up the pitch.
constexpr int RowShift(DefensiveTactic defStrat)
{
    return defStrat == DefensiveTactic::HighPressing ? 2 : defStrat == DefensiveTactic::DropOff ? -1 : 0;
}
constexpr int RowShift(Mentality ment)
{
    return ment == Mentality::Attacking ? 1 : ment == Mentality::Cautious ? -1 : 0;
}

/// A slot's home cell; (5, 0) for a slot or a formation that does not exist.
PitchCoord GetPositionOrigin(FormationID form, int posNum);
/// The cell from which the slot defends.
PitchCoord GetPositionOrigin(FormationID form, int posNum, DefensiveTactic defStrat);
/// The cell from which the slot attacks.
PitchCoord GetPositionOrigin(FormationID form, int posNum, Mentality ment);

/// The outfield position played from a cell; never the goalkeeper.
PlayingPosition GetPosForPitchCoord(PitchCoord loc);
PlayerRole GetRoleForPitchCoord(PitchCoord loc);
/// The position that a slot of a formation asks for.
PlayingPosition GetRoleForPos(FormationID form, int posID);

} // namespace FormationManager
