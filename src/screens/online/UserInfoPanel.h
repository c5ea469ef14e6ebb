#pragma once

#include "ui/BasePanel.h"

/// The online account, and the facts that support staff ask for.
class UserInfoPanel : public BasePanel {
public:
    UserInfoPanel();

private:
    void Refresh() override;
    void ShowUserInfo() const;
    Routine ShowAccount();
    void OnSendEmail() const;

    Text playerID = Find("playerID");
    Text playerTitleID = Find("playerTitleID");
    Button emailBtn = Find("support");
};
