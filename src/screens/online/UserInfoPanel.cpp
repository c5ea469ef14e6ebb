/*
 * Fills the account screen in two passes. Refresh writes what is known at once, namely the sign-in
 * state, the linked email and the facts about the device and the user, then starts a routine that
 * asks the online service for the two IDs. A signal from the account form or a finished login runs
 * Refresh again. The support button appears only after that lookup has succeeded.
 */
#include "screens/online/UserInfoPanel.h"

#include "base/Format.h"
#include "base/Log.h"
#include "game/OutsideLinks.h"
#include "game/career/ZEFUser.h"
#include "game/core/World.h"
#include "game/online/CloudDataManager.h"
#include "game/online/SupportMail.h"
#include "platform/Platform.h"
#include "screens/online/CreateAccountPanel.h"
#include "screens/online/LoginPanelEmail.h"
#include "text/Localization.h"
#include "ui/PanelManager.h"

UserInfoPanel::UserInfoPanel() : BasePanel("online/Account")
{
    OnClick("connect", [] { Presenter::Current().Open({.screen = Screen::Login}); });
    OnClick("useEmail", [] { Panel<LoginPanelEmail>().BringIn(); });
    OnClick("newAccount", [] { Panel<CreateAccountPanel>().BringIn(); });
    emailBtn.OnClick([this] { OnSendEmail(); });
    RefreshOn(AccountForm::LoggedIn);
    RefreshOn(CloudDataManager::Instance().LoginFinished);
}

void UserInfoPanel::Refresh()
{
    const CloudDataManager& cloud = CloudDataManager::Instance();
    Root().Set("signedIn", cloud.IsSignedIn());
    Root().Set("email", cloud.HasLinkedEmailAddress() ? cloud.GetAccountInfo().email : "");
    ShowUserInfo();
    // Hidden before the lookup starts, so that a signed-out user or a failed lookup leaves no
    // button behind.
    emailBtn.SetVisible(false);
    // Refresh can run again while an earlier lookup is still waiting. Stopping it first keeps two
    // of them from writing to the same fields.
    StopRoutines();
    if (cloud.IsSignedIn())
        StartRoutine(ShowAccount());
}

void UserInfoPanel::ShowUserInfo() const
{
    // Counts are grouped as on every other screen ("40,000" coins); the support mail keeps them plain.
    const DeviceFacts device = DeviceFacts::OfThisMachine();
    // The first of each pair names the text widget that receives the second, so a new fact also
    // needs a widget of that name in the layout.
    const std::pair<const char*, FormatArg> facts[] = {
        {"deviceModel", device.model.empty() ? Localization::Text("Account.ModelUnknown") : device.model},
        {"operatingSys", device.operatingSystem},
        {"systemMemory", Localization::Format("Account.Megabytes", FormatNumber(device.memoryMegabytes, "N0"))},
        {"gameVersion", Platform::Version()},
        {"coinBalance", FormatNumber(User().GetCoinBalance(), "N0")},
        {"directorsPoints", FormatNumber(User().GetDPBalance(), "N0")},
        {"reputation", User().GetReputation(false)},
        {"managerialRating", User().managerialRating},
    };
    for (const auto& [name, value] : facts)
        Text(Find(name)).SetText(value.ToString());
}

Routine UserInfoPanel::ShowAccount()
{
    try {
        // The lookup writes through a pointer to this local, which lives in the coroutine's frame
        // and so keeps its place while the routine is suspended.
        OnlineService::AccountInfo account;
        co_await CloudDataManager::Instance().Service().GetAccountInfo(&account);
        playerID.SetText(account.accountID);
        playerTitleID.SetText(account.titlePlayerID);
        // Reached only when the lookup did not throw, and even then the button needs a support
        // link to exist.
        emailBtn.SetVisible(OutsideLinks::Exists(OutsideLinks::Link::SupportMail));
    } catch (const ServiceError& error) {
        Log::Warning("The account could not be looked up: {0}", error.what());
    }
}

void UserInfoPanel::OnSendEmail() const
{
    // Built from the account that CloudDataManager holds, not from the local copy that ShowAccount
    // fetched.
    const SupportMail mail{CloudDataManager::Instance().GetAccountInfo(), DeviceFacts::OfThisMachine()};
    Presenter::Current().OpenLink(mail.Address());
}
