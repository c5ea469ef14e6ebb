#pragma once

#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "worldgen/Clubs.h"

struct Population {
    std::vector<Player> players;
    std::vector<Staff> staff;
};

/// A squad and a back room for every club, free agents at every level, and spare records for players yet unborn.
Population MakePeople(const std::vector<PlannedClub>& clubs, NameBook& names);
