#pragma once

#include "ui/Transitions.h"

/// Dims what lies behind a pop-up, and keeps taps away from it, while any group that uses it shows a panel.
class PanelBackground {
public:
    explicit PanelBackground(const Node& host);

    void Show();
    void Hide();
    void Update(float seconds) { m_transMan.Update(seconds); }

private:
    Node _node;
    TransitionManager m_transMan;
    int m_showCount = 0;
    bool m_active = false;
};
