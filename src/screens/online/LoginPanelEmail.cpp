/*
 * Offers logging in and resetting the password, both through AccountForm's Submit, so neither can
 * start while the other runs. The fields are not checked here; a refusal by the service appears as
 * the form's message.
 */
#include "screens/online/LoginPanelEmail.h"

#include "game/online/CloudDataManager.h"
#include "text/ScriptLocalization.h"

LoginPanelEmail::LoginPanelEmail() : AccountForm("online/EmailLogin")
{
    OnClick("logIn", [this] { LoginPressed(); });
    OnClick("resetPassword", [this] { OnResetPassword(); });
    inputPassword.OnSubmit([this] { LoginPressed(); });
}

void LoginPanelEmail::LoginPressed()
{
    Submit(CloudDataManager::Instance().FireBaseSIgnInExistingUserEmail(inputEmail.GetText(), inputPassword.GetText()),
           [this] { PostLogin(); });
}

void LoginPanelEmail::OnResetPassword()
{
    // Copied, so the message names the address the mail went to even if the field has changed
    // since.
    const std::string email = inputEmail.GetText();
    Submit(CloudDataManager::Instance().SendRecoveryMail(email),
           [this, email] { ShowMessage(ScriptLocalization::ResetPasswordMailSent(email), Tone::Good); });
}
