#pragma once

#include "ui/BasePanel.h"

/// The pop-up with the skills and the condition of a player whose marker was tapped.
class PlayerInfoView : public BasePanel {
public:
    PlayerInfoView() : BasePanel("matchday/PlayerInfo") {}

    /// Does not bring the panel in.
    void SetPlayer(const Player& player);
};
