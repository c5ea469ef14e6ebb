/*
 * Registers the panels of the match-day and post-match scenes, and makes the step from the
 * build-up into the live match. Which set is added depends on the scene that the manager reports,
 * and each set names one panel that is active from the start.
 */
#include "screens/matchday/MatchDayPanels.h"

#include "screens/matchday/MatchDayPrePressConference.h"
#include "screens/matchday/PMPressConference_Panel.h"
#include "screens/matchday/PMResults_Panel.h"
#include "screens/matchday/PlayerInfoView.h"
#include "screens/matchday/PostMatchFeedback.h"
#include "screens/matchday/PostMatchSummary_Panel.h"
#include "screens/matchday/SquadPreviewPanel.h"
#include "screens/matchday/TacticalSelectionPanel.h"
#include "screens/matchday/TeamSelection_Panel.h"
#include "screens/matchday/TodaysFixturesPanel.h"
#include "ui/PanelManager.h"

void KickOff()
{
    PanelManager& scene = PanelManager::Instance();
    // The history is cleared only once the live match has opened; if opening fails, the user can
    // still go back through the pages.
    if (scene.Open({.screen = Screen::LiveMatch}))
        scene.GetPanelGroup(Groups::Pages)->ClearHistory();
}

void AddMatchDayPanels(PanelManager& scene)
{
    // A scene that is neither of the two gets nothing from this function.
    if (scene.Is(SceneID::MatchDay)) {
        scene.Add<TeamSelection_Panel>(Groups::Pages).StartsActive();
        scene.Add<TeamBriefingPopUp>(Groups::PopUps);
        scene.Add<TacticalSelectionPanel>(Groups::Questions);
        scene.Add<PlayerInfoView>(Groups::Questions);
        scene.Add<TodaysFixturesPanel>(Groups::Pages);
        scene.Add<SquadPreviewPanel>(Groups::Pages);
        scene.Add<MatchDayPrePressConference>(Groups::Pages);
        scene.Add<PostMatchFeedback>(Groups::Pages).Shows(Screen::PostMatchFeedback);
    }
    if (scene.Is(SceneID::PostMatch)) {
        scene.Add<PMResults_Panel>(Groups::Pages).StartsActive();
        scene.Add<PMPressConference_Panel>(Groups::Pages);
        scene.Add<PostMatchSummary_Panel>(Groups::PopUps);
    }
}
