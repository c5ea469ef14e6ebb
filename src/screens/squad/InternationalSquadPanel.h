#pragma once

#include "screens/squad/InternationalPlayerMarker.h"
#include "ui/BasePanel.h"

/// The players whom a country has called up.
class InternationalSquadPanel : public BasePanel {
public:
    InternationalSquadPanel();

private:
    void Prepare(const ScreenRequest& request) override;
    void Refresh() override;

    std::optional<Country> selectedCountry; ///< At first, that of the user's club.
    ScrollList<Button> countryToggles = Find("countries");
    ScrollList<InternationalPlayerMarker> playerMarkers = Find("players");
};
