/*
 * Starts a login on each opening and leaves once it has worked. Failures arrive through the
 * LoginFinished event, while success is noticed by ActivePanelUpdate, which keeps looking at the
 * cloud's state. Skipping, going back and succeeding all end in PostLogin.
 */
#include "screens/online/LoginPanel.h"

#include "game/online/CloudDataManager.h"
#include "screens/online/CreateAccountPanel.h"
#include "screens/online/LoginPanelEmail.h"
#include "ui/PanelManager.h"

namespace {

constexpr float errorMsgTime = 3;

} // namespace

LoginPanel::LoginPanel() : BasePanel("online/Login")
{
    OnClick("skip", [this] { PostLogin(); });
    OnClick("useEmail", [] { Panel<LoginPanelEmail>().BringIn(); });
    OnClick("newAccount", [] { Panel<CreateAccountPanel>().BringIn(); });
    Listen(CloudDataManager::Instance().LoginFinished, [this](const ServiceError* failure) {
        if (failure)
            OnLoginFailure(*failure);
    });
}

void LoginPanel::Refresh()
{
    // Each opening tries again: one that only waited would leave a player whose login failed nothing to do but skip.
    errorMsg.SetTextOrHide("");
    CloudDataManager::Instance().DoLogin();
}

void LoginPanel::OnLoginFailure(const ServiceError& error)
{
    errorMsg.SetTextOrHide(CloudDataManager::Explain(error));
    errorMsgRemainTime = errorMsgTime;
}

void LoginPanel::ActivePanelUpdate()
{
    const CloudDataManager& cloud = CloudDataManager::Instance();
    Root().Set("busy", cloud.IsLoggingIn());
    // Counts only while time is left, so the message is cleared once, as the three seconds run
    // out.
    if (errorMsgRemainTime > 0 && (errorMsgRemainTime -= Scheduler::FrameTime()) <= 0)
        errorMsg.SetTextOrHide("");
    // Does not leave while another panel, such as an e-mail form, is in front. A login still
    // running is waited for, unless the account already has a linked address.
    if (IsCurrent() && cloud.IsSignedIn() && (!cloud.IsLoggingIn() || cloud.HasLinkedEmailAddress()))
        PostLogin();
}

void LoginPanel::PostLogin()
{
    // In the hub this is a pop-up and need only close; elsewhere it is a page and must open the
    // next one.
    if (PanelManager::Instance().IsHub())
        Dismiss();
    else
        Presenter::Current().Open({.screen = Screen::SaveSlots});
}
