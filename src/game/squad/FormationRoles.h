#pragma once

#include "game/core/PlayerTypes.h"
#include "game/match/Tactics.h"

#include <vector>

/// The positions of a formation's eleven, goalkeeper first.
std::vector<PlayingPosition> FirstStringRoles(FormationID formation);

/// The cover that a formation calls for: one reserve for each of its positions, and two centre backs.
std::vector<PlayingPosition> ReserveRoles(FormationID formation);
