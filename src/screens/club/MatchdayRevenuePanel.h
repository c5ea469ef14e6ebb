#pragma once

#include "screens/club/Ticketing.h"
#include "ui/Avatar.h"
#include "ui/Emblems.h"

/// club/Campaigns.qml: the three ways of winning fans, and what each has brought in.
struct FanbaseCampaignsPanel : ScrollList<Text> {
    using ScrollList::ScrollList;

    void UpdatePanel(const Club& club);
};

/// The supporters: how many there are, what they think, what they spend, and how to win more.
class MatchdayRevenuePanel : public ClubPage {
public:
    MatchdayRevenuePanel();

private:
    void Show(Club& club) override;
    void ShowFanbase(const Club& club);

    Avatar fansAvatar = Find("face");
    KitImage _kit = Find("kit");
    Text currentFanbase = Find("fanbase");
    Text lastMonthsFanbase = Find("lastMonth");
    ConfidenceMeter _inYou = Find("inYou");
    ConfidenceMeter fansConfidenceCol = Find("inManager");
    Facts _spending = Find("spending");
    Button increaseFanbaseBtn = Find("moreFans");
    TicketsCard _tickets{Find("tickets")};
    FanbaseCampaignsPanel _campaigns = Find("campaigns");
};
