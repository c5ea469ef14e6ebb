#pragma once

#include "ui/BasePanel.h"
#include "ui/Lists.h"

/// The club's health in twelve respects, with advice on each.
class HintsAndTipsPanel : public BasePanel {
public:
    HintsAndTipsPanel() : BasePanel("hub/Hints") {}

private:
    struct Hint : Widget {
        Text icon = Find("icon");
        Text name = Find("name");
        Text health = Find("health");
        Text advice = Find("advice");
    };

    void Refresh() override;

    ScrollList<Hint> _hints = Find("hints");
    Text _hintText = Find("tip");
};
