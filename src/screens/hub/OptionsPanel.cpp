/*
 * Wires the options page and the help page: the buttons save, leave, open other panels or screens,
 * or follow links outside the game. Handlers are set once in the constructor, while Refresh
 * decides which buttons show, by the job, by the screens the presenter has and by the links that
 * exist.
 */
#include "screens/hub/OptionsPanel.h"

#include "base/Log.h"
#include "game/career/JobActions.h"
#include "game/career/Restart.h"
#include "game/career/ZEFUser.h"
#include "game/core/World.h"
#include "screens/hub/LeavingQuestions.h"
#include "screens/hub/SettingsPanel.h"
#include "text/Dates.h"
#include "text/Localization.h"
#include "ui/NotificationPopUp.h"
#include "ui/PanelManager.h"

using OutsideLinks::Link;

namespace {

// The constructor wires these buttons and Refresh hides them by the same list, so the layout needs
// a node of each name.
constexpr std::pair<const char*, Screen> kWaysOn[] = {{"editor", Screen::Editor},
                                                      {"account", Screen::Account},
                                                      {"freeCoins", Screen::EarnCoins},
                                                      {"overview", Screen::ClubOverview}};

void OnSaveAndQuit()
{
    // A runtime error from saving is logged and shown to the user here; an exception of another
    // kind passes through.
    try {
        Restart::SaveAndQuit();
    } catch (const std::runtime_error& error) {
        Log::Error(error.what());
        Panel<NotificationPopUp>().ShowSaveFailure();
    }
}

} // namespace

void OfferLink(const Button& button, Link link)
{
    button.SetVisible(OutsideLinks::Exists(link));
    button.OnClick([link] { OutsideLinks::Open(link); });
}

OptionsPanel::OptionsPanel() : BasePanel("hub/Options")
{
    // Saving from this page changes the date it shows, so it refreshes when the game has been
    // saved.
    RefreshOn(NotificationPopUp::GameSaved);
    OnClick("save", [] { Presenter::Current().DoNotifiedSave(); });
    OnClick("saveAndQuit", OnSaveAndQuit);
    OnClick("settings", [] { Panel<SettingsPanel>().BringIn(); });
    OnClick("help", [] { Panel<HelpPanel>().BringIn(); });
    OnClick("philosophy", JobActions::OnChangePhilosophy);
    OnClick("resign", [] { Presenter::Current().Open({.screen = Screen::Resign}); });
    OnClick("restart", [] { Panel<SimpleQuestionPopUp>().BringIn(); });
    // The screen is copied into each handler, but MyClub() is called at the click, so a change of
    // job in between is respected.
    for (const auto& [name, screen] : kWaysOn)
        OnClick(name, [screen = screen] { Presenter::Current().Open({.screen = screen, .club = MyClub()}); });
}

void OptionsPanel::Refresh()
{
    // A date that does not parse gives no value, and the page then says that the game was never
    // saved.
    const std::optional<Date> lastSave = Date::Parse(User().lastSaveDate);
    saveButtonText.SetText(lastSave ? Dates::Long(*lastSave) : Localization::Text("Options.NeverSaved"));
    Find("job").SetVisible(MyClub() != nullptr);
    for (const auto& [name, screen] : kWaysOn)
        Find(name).SetVisible(Presenter::Current().Has(screen));
    OfferLink(Find("feedback"), Link::FeedbackMail);
}

void HelpPanel::Refresh()
{
    OfferLink(Find("facebook"), Link::Facebook);
    OfferLink(Find("twitter"), Link::Twitter);
    OfferLink(Find("forum"), Link::Forum);
    OfferLink(Find("feedback"), Link::FeedbackMail);
}
