#pragma once

#include "game/rewards/StoreManager.h"
#include "screens/club/ClubPage.h"
#include "screens/season/PurchasePopup.h"

/// club/InvestorTiles.qml: the six who would put money into the club, each leading to his offer.
struct InvestorTiles : ScrollList<PurchasePopup_Button> {
    using ScrollList::ScrollList;

    /// `lockOf` gives the term that says why an investor stays away, or null. `open` false closes them all.
    void SetClub(const Club& club, bool open, const char* (*lockOf)(StoreManager::PurchaseID));
};

/// The investors on their own, as the board or the user's activities bring them up.
class InvestmentPanel : public ClubPage {
public:
    InvestmentPanel() : ClubPage("club/Investors") {}

private:
    void Show(Club& club) override;

    InvestorTiles _investors = Find("investors");
};
