#pragma once

#include "ui/BasePanel.h"
#include "ui/Lists.h"

/// The four agents, any of whom the user can hire for coins.
class HireAgentPopUp : public BasePanel {
public:
    HireAgentPopUp() : BasePanel("career/HireAgent") {}

    static inline Event<> AgentChangedEvent;

private:
    void Refresh() override;
    void OnAgentSelected(int agent);

    ScrollList<Widget> _agents = Find("agents");
};
