/*
 * Shows the trophies of one country at a time, with the years in which the user won each. Refresh
 * fills the country list, and SetupCabinet then reads the chosen country, so it must run after the
 * list is set.
 */
#include "screens/season/TrophyCabinetPanel.h"

#include "game/career/CareerRecords.h"
#include "game/competitions/Catalogue.h"
#include "game/competitions/CompetitionManager.h"
#include "ui/Emblems.h"

void TrophyCabinetEntry::SetupTrophy(const std::string& competitionID, const std::string& yearsWon) const
{
    Set("years", yearsWon);
    TrophyImage(Find("trophy")).SetCompetition(competitionID);
    CompetitionBadge(Find("badge")).SetCompetition(competitionID);
    Text(Find("name")).SetText(CompetitionManager::GetCompetitionName(competitionID));
}

TrophyCabinetPanel::TrophyCabinetPanel() : BasePanel("season/Trophies")
{
    _country.OnChanged([this](int) { SetupCabinet(); });
}

void TrophyCabinetPanel::Refresh()
{
    using enum Country;
    _country.SetCountries({England, France, Germany, Italy, Spain, Portugal, Netherlands, Turkey, Russia, Scotland,
                           Brazil, Argentina, Mexico, US},
                          {}, {Catalogue::UsersCountry()});
    // Called directly, so the first shelf doesn't depend on the drop-down reporting a change.
    SetupCabinet();
}

void TrophyCabinetPanel::SetupCabinet()
{
    _shelf.SetListData(Catalogue::TrophiesOf(_country.Chosen().country),
                       [](const TrophyCabinetEntry& item, const std::string& id) {
                           // The row gets the years as ready text and looks up the competition's
                           // name, trophy and badge by id.
                           item.SetupTrophy(id, CareerRecords::GetYearsWonString(id));
                       });
}
