#pragma once

#include "game/clubs/finance/SponsorshipType.h"
#include "screens/club/ClubPage.h"
#include "ui/Emblems.h"

/// The kit, shirt and partner deals, and what sponsors and advertisers pay in all.
class CommercialSponsorshipPanel : public ClubPage {
public:
    CommercialSponsorshipPanel() : ClubPage("club/Sponsors") {}

private:
    void Show(Club& club) override;
    static void SetSponsorInfo(const Text& row, const Club& club, SponsorshipType type);

    KitImage _kit = Find("kit");
    SponsorLogo shirtSponsorImageLarge = Find("shirtSponsor");
    Text SponsorshipRevenue = Find("total");
    Meter mainSponsorsRevenue = Find("main");
    Meter adRevenue = Find("adverts");
    ScrollList<Text> _deals = Find("deals");
};

/// club/AdSpace.qml: one space that an advertiser can take.
struct StadiumAdvertisingTile : Text {
    void SetAdvertiser(int sponsor, int amount, bool offersPending) const;
    void SetUnavailable() const;
    void SetPremiumAdvertiser(int sponsor, int amount, bool offersPending, int basePrice, int possibleIncome,
                              const std::string& expirystring = {}) const;
    void ShowSpace(int sponsor, int amount, bool offersPending, int price) const;

    SponsorLogo adLogo = Find("logo");
    PaidButton costImage = Find("buy");
};

/// The boards round the pitch, the two premium partners and the ground's name.
class StadiumAdvertisingPanel : public ClubPage {
public:
    StadiumAdvertisingPanel() : ClubPage("club/Advertising") {}

private:
    /// Spaces sold, and what they brought in.
    struct Sales {
        void Add(int sponsor, int amount);

        int sold = 0;
        int revenue = 0;
    };

    void Show(Club& club) override;
    Sales ShowBoards(const Club& club);
    Sales ShowPremiumSpaces(const Club& club);
    void Sell(const StadiumAdvertisingTile& tile, std::function<bool()> startCampaign);

    ScrollList<StadiumAdvertisingTile> advertisingTiles = Find("boards");
    ScrollList<StadiumAdvertisingTile> premiumAdvertisingTiles = Find("premium");
    Text _boardSales = Find("boardSales");
    Text _premiumSales = Find("premiumSales");
    Text totalRevenue = Find("total");
};
