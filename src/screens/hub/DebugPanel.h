#pragma once

#include "ui/BasePanel.h"

/// Takes the code with which support lets a player empty his inbox.
class DebugPanel : public BasePanel {
public:
    DebugPanel();

private:
    void Refresh() override;
    void OnActivateCode() const;

    Input inputNumber = Find("code");
    Text activationMsg = Find("result");
};
