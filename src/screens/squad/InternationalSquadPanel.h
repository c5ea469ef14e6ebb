#pragma once

#include "screens/squad/PlayerLine.h"
#include "ui/BasePanel.h"

/// `squad/InternationalMarker`: a player who has been picked for something. A goalkeeper wears grey.
struct InternationalPlayerMarker : PlayerLine {
    /// In his club's shirt.
    void SetPlayer(Player& player) const;
    void SetPlayer(Country country, Player& player) const;
};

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
