/*
 * Shows the players called up by one country, with a row of buttons to change country. A press
 * stores the choice and calls Refresh, which redraws both the buttons and the squad.
 */
#include "screens/squad/InternationalSquadPanel.h"

#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/squad/PlayerLists.h"
#include "text/ScriptLocalization.h"
#include "ui/Emblems.h"

InternationalSquadPanel::InternationalSquadPanel() : BasePanel("squad/NationalSquad") {}

void InternationalSquadPanel::Prepare(const ScreenRequest& request)
{
    // A negative value keeps the country chosen earlier.
    if (request.value >= 0)
        selectedCountry = static_cast<Country>(request.value);
}

void InternationalSquadPanel::Refresh()
{
    // The chosen country comes first, then that of the user's club, then England.
    const Country nation = selectedCountry.value_or(MyClub() ? MyClub()->GetCountry() : Country::England);
    Root().Set("title", ScriptLocalization::_0_Squad(Utils::GetCountryString(nation)));
    countryToggles.SetListData(PlayerLists::kNations, [&](const Button& toggle, Country country) {
        Flag(toggle.Find("flag")).SetCountry(country);
        toggle.Set("selected", country == nation);
        toggle.OnClick([this, country] {
            selectedCountry = country;
            Refresh();
        });
    });
    playerMarkers.SetListData(
        PlayerLists::NationalSquad(nation),
        [&](const InternationalPlayerMarker& marker, Player* player) { marker.SetPlayer(nation, *player); });
    // Read after the list is filled, so it tells whether this nation has anyone called up.
    Root().Set("calledUp", playerMarkers.Count() > 0);
}
