#pragma once

#include "game/core/PlayerTypes.h"
#include "game/match/PitchCoord.h"
#include "game/match/Tactics.h"

/// Where the eleven slots of each formation stand, and what a cell of the pitch asks of its player.
/// Slot 0 is the goalkeeper; slots 1 to 10 run from the back line to the front line.
namespace FormationManager {

constexpr int kSlots = 11;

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
