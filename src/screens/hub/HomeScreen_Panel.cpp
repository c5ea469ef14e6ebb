/*
 * Runs the hub's home page, whose cards sum up the club and lead to the full pages. Refresh does
 * the work of coming home: it sends a user without a club elsewhere, clears the history, redraws,
 * shows the next message and saves if asked. RefreshPanel only redraws, so the listeners for
 * dates, roles and closing pop-ups can call it freely.
 */
#include "screens/hub/HomeScreen_Panel.h"

#include "base/Log.h"
#include "engine/Window.h"
#include "game/calendar/DateManager.h"
#include "game/career/JobActions.h"
#include "game/career/ZEFUser.h"
#include "game/core/DataManager.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/squad/market/TransferMarket.h"
#include "ui/NotificationPopUp.h"
#include "ui/PanelManager.h"

namespace {

bool BelongsWithTheUnemployed()
{
    // Both must hold: where the scene has no such page, a user without a club stays here.
    return !MyClub() && Presenter::Current().Has(Screen::OutOfWork);
}

} // namespace

HomeScreen_Panel::HomeScreen_Panel() : BasePanel("hub/Home")
{
    const auto leadTo = [](const Button& card, Screen screen) {
        // The club is looked up at the click, so the cards follow a change of job.
        card.OnClick([screen] { Presenter::Current().Open({.screen = screen, .club = MyClub()}); });
    };
    leadTo(_nextMatch, Screen::Fixtures);
    leadTo(fixturePanel, Screen::Fixtures);
    leadTo(leagePanel, Screen::LeagueTables);
    leadTo(financePanel, Screen::Finances);
    leadTo(BoardPanel, Screen::Board);
    leadTo(fansPanel, Screen::Fans);
    leadTo(squadStaffPanel, Screen::Squad);

    const auto redraw = [this] {
        // Changes elsewhere cost nothing while another page is showing, as Refresh redraws on the
        // way back.
        if (IsCurrent())
            RefreshPanel();
    };
    Listen(DateManager::DateChanged, redraw);
    Listen(JobActions::OnPlayerRoleChanged, redraw);
    // An answer, a claim or a purchase may have changed any figure.
    for (const char* group : {Groups::Overlays, Groups::PopUps, Groups::Messages})
        Listen(PanelManager::Instance().GetPanelGroup(group)->Changed, redraw);
}

void HomeScreen_Panel::Open(const ScreenRequest& request)
{
    if (BelongsWithTheUnemployed())
        Presenter::Current().Open({.screen = Screen::OutOfWork});
    else
        BasePanel::Open(request);
}

void HomeScreen_Panel::Refresh()
{
    // Refresh checks again because it can run without Open. It does not return here: the history
    // is cleared even so, and the IsCurrent test then stops the rest if another page has taken
    // over.
    if (BelongsWithTheUnemployed())
        Presenter::Current().Open({.screen = Screen::OutOfWork});
    GetParentGroup().ClearHistory();
    if (!IsCurrent() || !HasUser())
        return;

    OnReturnHome();
    PanelManager& scene = PanelManager::Instance();
    // While a pop-up is up, the navigation buttons are left as they are.
    if (!scene.IsPopUpActive())
        scene.EnableNavButtons(true);
    RefreshPanel();
    // A message shown in a scene that is about to end would be lost.
    if (!TransferMarket::NeedToAdvanceNow() && !scene.NextScene())
        TickerTapeList::ShowNextMessage();
    // The exchange lowers the flag as it reads it, so one request gives one save.
    if (std::exchange(saveOnReturnHome, false))
        scene.DoNotifiedSave();
}

void HomeScreen_Panel::RefreshPanel()
{
    if (!HasUser())
        return;
    const UserMoraleData& confidence = UserMorale();
    _nextMatch.RefreshPanel();
    financePanel.RefreshPanel();
    leagePanel.RefreshPanel();
    fixturePanel.RefreshPanel();
    fansPanel.RefreshPanel(ConfidenceSnapshotPanel::Judge::Fans, confidence.fansConfidenceInYou,
                           confidence.fansConfidenceInManager);
    fansPanel.face.SetFromSeed(Utils::GetFansAvatar());
    fansPanel.face.SetVisible(User().IsChairman());
    // A chairman sees the fans' face and no board card, though that card is still refreshed while
    // hidden.
    BoardPanel.SetVisible(!User().IsChairman());
    BoardPanel.RefreshPanel(ConfidenceSnapshotPanel::Judge::Board, confidence.boardConfidenceInYou,
                            confidence.boardConfidenceInManager);
    squadStaffPanel.RefreshPanel();
    newsBar.Startup();
}

/// One press too many on the way back must not cost the days since the last save.
void HomeScreen_Panel::OnBack()
{
    // A save that fails with a runtime_error returns before Quit, so the game stays open and the
    // user is told.
    try {
        DataManager::Instance().SaveGame();
    } catch (const std::runtime_error& error) {
        Log::Error(error.what());
        return Panel<NotificationPopUp>().ShowSaveFailure();
    }
    Log::Info("Quit App");
    Window::Instance().Quit();
}
