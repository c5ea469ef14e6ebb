#pragma once

#include "screens/online/AccountForm.h"

/// Gives this device's account an e-mail address and a password, by which other devices can reach it.
class CreateAccountPanel : public AccountForm {
public:
    CreateAccountPanel();

private:
    void ActivePanelUpdate() override;
    void OnDismissed() override;
    bool HasValidEmailAndPasswordBeenEntered() const;
    void CreateAccountPressed();

    Input inputRetypePassword = Find("retyped");
    Button createAccountBtn = Find("create");
};
