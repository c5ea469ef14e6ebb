#pragma once

#include "game/competitions/LeagueInfo.h"

#include <array>

class Club;

/// One club's line in a continental group. The club is null until the groups are drawn.
struct CupEntry {
    Club* _club = nullptr;
    LeagueInfo _info{};
};

/// In table order.
using CupGroup = std::array<CupEntry, 4>;
