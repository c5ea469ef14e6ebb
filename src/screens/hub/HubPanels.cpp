/*
 * Adds the hub's pages, overlays and pop-ups to the scene, each in its group and, where it has
 * one, under the screen that requests name. It then starts Arrive, which a frame later settles
 * what the user sees first.
 */
#include "screens/hub/HubPanels.h"

#include "game/career/DailyBonus.h"
#include "game/core/World.h"
#include "screens/hub/CalendarDisplay.h"
#include "screens/hub/DebugPanel.h"
#include "screens/hub/HintsAndTipsPanel.h"
#include "screens/hub/HomeScreen_Panel.h"
#include "screens/hub/LeavingQuestions.h"
#include "screens/hub/OptionsPanel.h"
#include "screens/hub/RateAppPopUp.h"
#include "screens/hub/SettingsPanel.h"
#include "ui/PanelManager.h"

namespace {

Routine Arrive(PanelManager& scene)
{
    co_await NextFrame();
    if (!HasUser())
        co_return;
    // A page that is already up by now is kept; home only fills the gap.
    if (!scene.GetPanelGroup(Groups::Pages)->IsPanelActive())
        scene.Open({.screen = Screen::Home});
    DailyBonus::CheckForDailyBonusAndLoginMsgs();
    // This comes after the request for home, so a user without a club ends at the job centre.
    if (!MyClub() && scene.Is(SceneID::Hub))
        scene.Open({.screen = Screen::JobCentre, .value = 0});
}

bool HasHomePage()
{
    // Without a club the home tab remains only where the presenter has no page for those out of
    // work.
    return MyClub() || !Presenter::Current().Has(Screen::OutOfWork);
}

} // namespace

void AddHubPanels(PanelManager& scene)
{
    if (!scene.IsHub())
        return;
    PanelSlot& home = scene.Add<HomeScreen_Panel>(Groups::Pages).Shows(Screen::Home);
    // Without a club the page does not start active, and it is left to Arrive to ask for a screen.
    home.Tab({Area::Home, "Area.Home", 10, HasHomePage}).m_startActive = MyClub() != nullptr;
    scene.Add<CalendarDisplay>(Groups::Overlays).Shows(Screen::CalendarStrip);
    // The strip stays up behind it.
    scene.Add<ProcessingPanel>(Groups::PopUps).Shows(Screen::Processing);
    scene.Add<HintsAndTipsPanel>(Groups::Pages).Shows(Screen::Hints).Tab({Area::Inbox, "Hints.Tab", 30});
    scene.Add<OptionsPanel>(Groups::Pages).Shows(Screen::Options);
    scene.Add<SettingsPanel>(Groups::Pages);
    scene.Add<HelpPanel>(Groups::Pages);
    scene.Add<GraphicsSettingsPanel>(Groups::PopUps);
    scene.Add<DebugPanel>(Groups::PopUps);
    scene.Add<ResignPopup>(Groups::Questions).Shows(Screen::Resign);
    scene.Add<SimpleQuestionPopUp>(Groups::Questions);
    if (OutsideLinks::Exists(OutsideLinks::Link::StorePage))
        scene.Add<RateAppPopUp>(Groups::Messages).Shows(Screen::RatingPrompt);
    scene.StartRoutine(Arrive(scene));
}
