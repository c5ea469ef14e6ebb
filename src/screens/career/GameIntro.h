#pragma once

#include "screens/career/InterviewPanel.h"
#include "ui/PanelManager.h"

/// The empty stage on which the game is introduced.
class GameIntro : public BasePanel {
public:
    GameIntro() : BasePanel("kit/Layer") {}

private:
    void Refresh() override { Panel<InterviewPanel>().StartGameIntroduction(); }
};
