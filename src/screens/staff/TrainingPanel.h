#pragma once

#include "ui/BasePanel.h"

/// What the squad works on and how hard, beside the state that it is in.
class TrainingPanel : public BasePanel {
public:
    TrainingPanel();

private:
    void Refresh() override;
};
