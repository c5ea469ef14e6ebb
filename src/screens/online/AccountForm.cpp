/*
 * Runs the requests of the forms built on it, one at a time. Await sets "busy" on the root node
 * for as long as a request lasts, and Submit drops a new request while that flag is up.
 */
#include "screens/online/AccountForm.h"

#include "game/online/CloudDataManager.h"

AccountForm::AccountForm(std::string_view layout) : BasePanel(layout)
{
    for (const Input& input : {inputEmail, inputPassword})
        input.OnChanged([this](const std::string&) { OnValueChanged(); });
}

void AccountForm::Refresh()
{
    ShowMessage("");
}

void AccountForm::OnDismissed()
{
    // The password does not outlast the form's dismissal; the e-mail address is left in place.
    inputPassword.SetText("");
}

void AccountForm::ShowMessage(const std::string& message, Tone tone) const
{
    errorMsg.SetTextOrHide(message);
    errorMsg.SetTone(tone);
}

void AccountForm::Submit(Routine request, std::function<void()> succeeded)
{
    if (!IsBusy())
        StartRoutine(Await(std::move(request), std::move(succeeded)));
}

Routine AccountForm::Await(Routine request, std::function<void()> succeeded)
{
    ShowMessage("");
    Root().Set("busy", true);
    try {
        co_await std::move(request);
        // Runs inside the try and while still busy, so a ServiceError thrown here is shown like
        // one from the request.
        succeeded();
    } catch (const ServiceError& error) {
        ShowMessage(CloudDataManager::Explain(error));
    }
    Root().Set("busy", false);
}

void AccountForm::PostLogin()
{
    Dismiss();
    LoggedIn();
}
