#pragma once

#include "screens/online/AccountForm.h"

/// Logs in to an account that has an e-mail address.
class LoginPanelEmail : public AccountForm {
public:
    LoginPanelEmail();

private:
    void LoginPressed();
    void OnResetPassword();
};
