#pragma once

#include "game/competitions/CompetitionHistoryManager.h"
#include "worldgen/Clubs.h"

/// The past winners with which every career starts. The bigger a club, the fuller its cabinet.
CompetitionHistoryManager MakeHonoursRoll(const std::vector<PlannedClub>& clubs);
