#pragma once

#include "game/core/PlayerTypes.h"
#include "game/match/PitchCoord.h"
#include "game/match/Tactics.h"

#include <array>
#include <iterator>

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

namespace Detail {
struct Band {
    int fromRow;
    PlayingPosition left;
    PlayingPosition centre;
    PlayingPosition right;
};
/// Front to back.
inline constexpr Band kBands[] = {{20, PlayingPosition::LW, PlayingPosition::CF, PlayingPosition::RW},
                                  {17, PlayingPosition::LW, PlayingPosition::CAM, PlayingPosition::RW},
                                  {16, PlayingPosition::LM, PlayingPosition::CAM, PlayingPosition::RM},
                                  {14, PlayingPosition::LM, PlayingPosition::CM, PlayingPosition::RM},
                                  {10, PlayingPosition::LWB, PlayingPosition::CDM, PlayingPosition::RWB},
                                  {0, PlayingPosition::LB, PlayingPosition::CB, PlayingPosition::RB}};
inline constexpr int kCentreColumn = 10;
inline constexpr int kFirstMidfieldRow = 10;
inline constexpr int kFirstForwardRow = 17;
} // namespace Detail

/// The outfield position played from a cell; never the goalkeeper.
inline PlayingPosition GetPosForPitchCoord(PitchCoord loc)
{
    const Detail::Band* band = Detail::kBands;
    while (loc.y < band->fromRow && band != std::end(Detail::kBands) - 1)
        ++band;
    return loc.IsCentral() ? band->centre : loc.x < Detail::kCentreColumn ? band->left : band->right;
}
/// The position played from a cell, the keeper's in row 0 included.
inline PlayingPosition GetPosPlayedFrom(PitchCoord loc)
{
    return loc.y == 0 ? PlayingPosition::GK : GetPosForPitchCoord(loc);
}
inline PlayerRole GetRoleForPitchCoord(PitchCoord loc)
{
    if (loc.y == 0)
        return PlayerRole::GoalKeeper;
    if (loc.y < Detail::kFirstMidfieldRow)
        return PlayerRole::Defender;
    return loc.y < Detail::kFirstForwardRow ? PlayerRole::Midfielder : PlayerRole::Forward;
}
/// The position that a slot of a formation asks for.
PlayingPosition GetRoleForPos(FormationID form, int posID);

} // namespace FormationManager
