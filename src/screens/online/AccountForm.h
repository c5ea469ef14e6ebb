#pragma once

#include "ui/BasePanel.h"

/// A pop-up that sends an e-mail address and a password to the online service, and shows what comes of it.
class AccountForm : public BasePanel {
public:
    /// An e-mail address has been linked to this device's account.
    static inline Event<> LoggedIn;

protected:
    explicit AccountForm(std::string_view layout);

    /// Holds the form still until the request has ended; then says why it failed, or goes on.
    void Submit(Routine request, std::function<void()> succeeded);
    void ShowMessage(const std::string& message, Tone tone = Tone::Bad) const;
    void OnValueChanged() const { ShowMessage(""); }
    void PostLogin();

    void Refresh() override;
    void BringInCompleteEvent() override { inputEmail.Call("forceActiveFocus"); }
    void OnDismissed() override;
    bool IsBusy() const { return Root().GetBool("busy"); }

    Input inputEmail = Find("email");
    Input inputPassword = Find("password");

private:
    Routine Await(Routine request, std::function<void()> succeeded);

    Text errorMsg = Find("message");
};
