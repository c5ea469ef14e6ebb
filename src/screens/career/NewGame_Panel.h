/*
 * Declares the form for a new user, whose continue button is kept in step with the name fields by
 * ActivePanelUpdate.
 */
#pragma once

#include "screens/career/Pickers.h"
#include "screens/hub/LanguageChoice.h"
#include "ui/BasePanel.h"

/// The new director's names, his home country and the game's language.
class NewGame_Panel : public BasePanel {
public:
    NewGame_Panel();

private:
    void Refresh() override;
    void ActivePanelUpdate() override;

    bool HasBothNames() const;
    void OnChangePreferredCountry(Country country);
    void NewGame_Pressed();

    Input _inputFirstName = Find("firstName");
    Input _inputLastName = Find("lastName");
    Input _inputNationality = Find("nationality");
    Button continueBtn = Find("continue");
    CountryPicker _countries = Find("countries");
    LanguageChoice _language = Find("language");
    // Holds the choice until a user exists; after that, Refresh takes the country from the user's
    // _prefCountry.
    Country _preferredCountry = Country::England;
};
