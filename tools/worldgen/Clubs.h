#pragma once

#include "game/clubs/Club.h"
#include "worldgen/NameBook.h"

#include <memory>
#include <vector>

/// A club, and what the people who will fill it need to know.
struct PlannedClub {
    std::unique_ptr<Club> record;
    float rating = 0;
    int foreigners = 0;
};

/// Division by division, the strongest first.
std::vector<PlannedClub> MakeClubs(NameBook& names);
