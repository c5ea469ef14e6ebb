/*
 * Declares the panel for founding a club, which keeps the form, the page and the crest choice
 * between clicks.
 */
#pragma once

#include "game/career/ClubCreationData.h"
#include "screens/career/KitDesigner.h"
#include "ui/BasePanel.h"

/// Founding a club, on two pages: its names and country, and then its kit and crest.
class ClubCreation_Panel : public BasePanel {
public:
    ClubCreation_Panel();

private:
    void Refresh() override;
    void OnBack() override;

    void TurnTo(int page);
    void SetCountry(Country country);
    void ShowLeague() const;
    void ShowBadges();
    void Apply();
    void OnTakeOverClub();

    ClubCreationData _form;
    int _currentPage = 1;
    // Counts through all the designs, not within the sheet: sheet 1, place 5 is 25.
    int selectedBadge = 0;
    int _badgeSheet = 0;

    Input _clubName = Find("clubName");
    Input _groundName = Find("groundName");
    CountryPicker _countries = Find("countries");
    Dropdown _region = Find("region");
    PictureChoice _badges = Find("badges");
    Stepper _badgePage = Find("badgePage");
    // Stands last because its callback uses the badge widgets, and members are built in the order
    // of declaration.
    KitDesigner _designer{Find("designer"), [this] { ShowBadges(); }};
};
