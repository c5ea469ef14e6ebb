/*
 * Registers the squad, loan, academy and scouting panels with a scene. The hub gets all of them,
 * user creation gets just the pages for browsing clubs and players, and other scenes get none.
 */
#include "screens/squad/SquadPanels.h"

#include "screens/squad/InternationalSquadPanel.h"
#include "screens/squad/LoanPanels.h"
#include "screens/squad/ManagerAdvice_Panel.h"
#include "screens/squad/PlayerInfo_Panel.h"
#include "screens/squad/PlayerPopUps.h"
#include "screens/squad/PlayerStatsPanel.h"
#include "screens/squad/ScoutPanels.h"
#include "screens/squad/SquadDisplay_Panel.h"
#include "screens/squad/SquadList_Panel.h"
#include "screens/squad/YouthAcademyPanel.h"
#include "screens/transfers/TransferMarket_Panel.h"
#include "ui/PanelManager.h"

namespace {

using Use = SquadList_Panel::Use;

/// Whoever is looking for a job can look at the players that come with it.
void AddBrowsing(PanelManager& scene)
{
    // Three copies of one class serve these pages, told apart by their Use. The first is the squad
    // tab, and the editor has a screen of its own.
    scene.Add<SquadList_Panel>(Groups::Pages, Use::OwnClub).Shows(Screen::Squad).Tab({Area::Squad, "Squad.Tab", 10});
    // SquadList_Panel::Open finds this copy by its name when it hands over a request for another
    // club, so the name must stay the shared constant.
    scene.Add<SquadList_Panel>(Groups::Pages, Use::OtherClub).Named(SquadList_Panel::kOtherClubs);
    scene.Add<SquadList_Panel>(Groups::Pages, Use::Editor).Named("SquadEditor").Shows(Screen::SquadEditor);
    scene.Add<SquadInfoPanel>(Groups::PopUps);
    // The player page comes in two copies as well, and just the one for the user's own players is
    // placed in the squad area.
    scene.Add<PlayerInfo_Panel>(Groups::Pages).Named("OwnPlayer").Shows(Screen::OwnPlayer).In(Area::Squad);
    scene.Add<PlayerInfo_Panel>(Groups::Pages).Named("OtherPlayer").Shows(Screen::OtherPlayer);
}

// Relies on AddBrowsing having run for the same scene, which adds the squad tab and the player
// pages.
void AddHubPages(PanelManager& scene)
{
    scene.Add<SquadDisplay_Panel>(Groups::Pages).Tab({Area::Squad, "Squad.ByPosition", 20});
    scene.Add<ManagerAdvice_Panel>(Groups::Pages).Shows(Screen::SquadReport).Tab({Area::Squad, "Report.Title", 30});
    scene.Add<LoanOffersPanel>(Groups::Pages).Shows(Screen::LoanOffers).Tab({Area::Squad, "Loans.Tab", 40});
    scene.Add<LoanWatchPanel>(Groups::Pages).In(Area::Squad);
    scene.Add<YouthAcademyPanel>(Groups::Pages).Shows(Screen::YouthAcademy).Tab({Area::Squad, "Academy.Title", 50});
    scene.Add<PlayerStatsPanel>(Groups::Pages).Tab({Area::Squad, "Leaders.Title", 60, [] { return true; }});
    scene.Add<InternationalSquadPanel>(Groups::Pages)
        .Shows(Screen::NationalSquad)
        .Tab({Area::Squad, "Squad.Nations", 70, [] { return true; }});
    scene.Add<ScoutHubPanel>(Groups::Pages).Tab({Area::Transfers, "Scouting.Title", 40});
    // The market shows what a search by name finds, under this tab.
    const auto showsANameSearch = [](const BasePanel& page) {
        // A page of another class gives null here, so the test below fails for it before the
        // market is asked anything.
        const auto* market = dynamic_cast<const TransferMarket_Panel*>(&page);
        return market && market->SearchesByName();
    };
    scene.Add<PlayerSearchPanel>(Groups::Pages).Tab({Area::Transfers, "Search.Title", 50, {}, {}, showsANameSearch});

    scene.Add<ShirtNumberPopUp>(Groups::PopUps);
    scene.Add<PlayerRetraining_Popup>(Groups::PopUps);
    scene.Add<LoanAgreement_Popup>(Groups::PopUps).Shows(Screen::LoanAgreement);
    scene.Add<ScoutSearch_Panel>(Groups::PopUps).Shows(Screen::ScoutSearch);
}

} // namespace

void AddSquadPanels(PanelManager& scene)
{
    if (scene.IsHub() || scene.Is(SceneID::UserCreation))
        AddBrowsing(scene);
    if (scene.IsHub())
        AddHubPages(scene);
}
