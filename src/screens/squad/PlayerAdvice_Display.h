#pragma once

#include "game/squad/SquadNeeds.h"
#include "screens/squad/PlayerLine.h"

/// `squad/AdviceCard`: a player with the manager's mark on him, or an empty place that leads to the market.
struct PlayerAdvice_Display : PlayerLine {
    void SetPlayer(const SquadNeeds::Entry& place) const;
    /// Outside the squad report, where only a star can show.
    void SetPlayer(Player& player) const;
};
