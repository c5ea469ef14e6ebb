/*
 * Adds a second password field to AccountForm and sends the address and password once both entries
 * agree. The button follows the fields and the busy flag, but submitting the second field also
 * leads to CreateAccountPressed, which therefore tests the fields again.
 */
#include "screens/online/CreateAccountPanel.h"

#include "game/online/CloudDataManager.h"
#include "text/ScriptLocalization.h"

CreateAccountPanel::CreateAccountPanel() : AccountForm("online/CreateAccount")
{
    createAccountBtn.OnClick([this] { CreateAccountPressed(); });
    inputRetypePassword.OnSubmit([this] { CreateAccountPressed(); });
    inputRetypePassword.OnChanged([this](const std::string&) { OnValueChanged(); });
}

void CreateAccountPanel::ActivePanelUpdate()
{
    createAccountBtn.SetEnabled(!IsBusy() && HasValidEmailAndPasswordBeenEntered());
}

void CreateAccountPanel::OnDismissed()
{
    // The base clears only the first password, so the retyped one is cleared here.
    AccountForm::OnDismissed();
    inputRetypePassword.SetText("");
}

bool CreateAccountPanel::HasValidEmailAndPasswordBeenEntered() const
{
    // A rough test: "a@" with two filled password fields passes. Whether the passwords agree is
    // checked on the press, where a message can say so.
    return inputEmail.GetText().find('@') != std::string::npos && !inputPassword.GetText().empty() &&
           !inputRetypePassword.GetText().empty();
}

void CreateAccountPanel::CreateAccountPressed()
{
    if (!HasValidEmailAndPasswordBeenEntered())
        return;
    if (inputPassword.GetText() != inputRetypePassword.GetText())
        return ShowMessage(ScriptLocalization::ErrorPasswordsDontMatch());
    Submit(CloudDataManager::Instance().FireBaseSIgnInNewUserEmail(inputEmail.GetText(), inputPassword.GetText()),
           [this] { PostLogin(); });
}
