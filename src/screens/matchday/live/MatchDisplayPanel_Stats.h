#pragma once

#include "screens/matchday/live/MatchDisplayPanel.h"
#include "ui/Lists.h"

/// `Statistics`: both sides' figures, each pair above a bar that they share.
class MatchDisplayPanel_Stats : public MatchDisplayPanel {
public:
    using MatchDisplayPanel::MatchDisplayPanel;

    void PanelBringIn() override;

private:
    void UpdateStats();

    ScrollList<Widget> _figures = Find("figures");
};
