/*
 * Shows the size and mood of the fanbase, what the fans spend, the ticket prices and the campaigns
 * that win more fans. Show passes the club to each part in turn. Buttons do not redraw the page
 * themselves: a campaign's start and a new ticket price are signalled, and the constructor has the
 * page refresh on both.
 */
#include "screens/club/MatchdayRevenuePanel.h"

#include "base/Enums.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/board/ClubMeetings.h"
#include "game/core/World.h"
#include "game/rewards/StoreManager.h"
#include "screens/hub/Snapshots.h"
#include "text/Localization.h"
#include "text/ScriptLocalization.h"

namespace {

using CampaignType = FanbaseCampaignController::CampaignType;

// The controller keeps each campaign's result in a field of its own, hence the pointer to a
// member. The term has to suit that field: two campaigns report last month's gain, the third its
// gain in all.
struct Campaign {
    CampaignType type;
    const char* name;
    const char* icon;
    const char* gainTerm;
    int FanbaseCampaignController::*gain;
};

constexpr std::array kCampaigns = {
    Campaign{CampaignType::SocialMedia, "SocialMediaCampaign", "thumb_up", "Fans.WonLastMonth",
             &FanbaseCampaignController::socialMediaCampaignMonthlyFanbase},
    Campaign{CampaignType::Community, "CommunityCampaign", "volunteer_activism", "Fans.WonLastMonth",
             &FanbaseCampaignController::communityCampaignMonthlyFanbase},
    Campaign{CampaignType::EmergingMarkets, "EmergingMarketsCampaign", "public", "Fans.WonInAll",
             &FanbaseCampaignController::emergingMarketsCampaignTotalFanbase},
};

} // namespace

void FanbaseCampaignsPanel::UpdatePanel(const Club& club)
{
    const FanbaseCampaignController& campaigns = User().campaignController;
    SetListData(kCampaigns, [&](const Text& card, const Campaign& campaign) {
        const int cost = FanbaseCampaignController::GetCampaignCost(&club, campaign.type);
        // One call gives the cost of all three campaigns, but for emerging markets it is in coins
        // and for the others in the club's cash.
        const bool forCoins = campaign.type == CampaignType::EmergingMarkets;
        card.SetText(Localization::Text(campaign.name));
        card.Set("iconName", campaign.icon);
        card.Set("cost", forCoins ? Facts::Coins(cost) : ScriptLocalization::CampaignCosts(Cash(cost)));
        // A gain of 0 or less reads as no fans won yet, so a loss is not shown as a number.
        const int gain = campaigns.*campaign.gain;
        card.Set("gain", gain > 0 ? Localization::Format(campaign.gainTerm, FormatNumber(gain, "N0"))
                                  : Localization::Text("Fans.NoneWonYet"));
        card.Set("running", campaigns.IsCampaignRuning(campaign.type));

        const PaidButton start = card.Find("start");
        // The button's price is in coins, so a campaign paid in cash has 0 here and its cost
        // appears only in the card's text.
        start.Set("price", forCoins ? cost : 0);
        // The type is copied, as the click comes after this call has ended.
        start.OnBuy([type = campaign.type] { ClubMeetings::ProposeCampaign(type); });
    });
}

MatchdayRevenuePanel::MatchdayRevenuePanel() : ClubPage("club/Fans")
{
    increaseFanbaseBtn.OnClick([] {
        Presenter::Current().Open(
            {.screen = Screen::Purchase, .value = Index(StoreManager::PurchaseID::FanbaseIncrease)});
    });
    RefreshOn(FanbaseCampaignController::CampaignStarted);
    RefreshOn(SetTicketPricePopUp::ticketPriceChanged);
}

void MatchdayRevenuePanel::Show(Club& club)
{
    Root().Set("subtitle", club._clubName);
    ShowFanbase(club);
    // The fans' two meters, captioned as the Home page captions them.
    using Judge = ConfidenceSnapshotPanel::Judge;
    _inYou.SetConfidence(ToInt(UserMorale().fansConfidenceInYou));
    _inYou.Set("caption", Localization::Text(ConfidenceSnapshotPanel::CaptionInYou(Judge::Fans)));
    fansConfidenceCol.Set("caption", Localization::Text(ConfidenceSnapshotPanel::CaptionInTheManager(Judge::Fans)));
    fansConfidenceCol.SetConfidence(ToInt(UserMorale().fansConfidenceInManager));
    // Until a game with a gate has been played there is nothing to average merchandise over, so a
    // text takes the place of the amount.
    _spending.SetFacts({
        club.Finances().GetGamesWithGate() > 0
            ? MoneyFact("Fans.Merchandise", ToInt(club.Finances().GetMerchRevenuePerGame()))
            : Facts::Fact{"Fans.Merchandise", Localization::Text("Fans.NoGameYet")},
        MoneyFact("Fans.Commercial", club.Finances().GetWeeklyCommercialIncome()),
        {"Fans.Facilities", std::to_string(club._facilitiesLevel)},
    });
    increaseFanbaseBtn.SetVisible(club.CanIncreaseFanbase());
    _tickets.SetClub(club);
    _campaigns.UpdatePanel(club);
}

void MatchdayRevenuePanel::ShowFanbase(const Club& club)
{
    constexpr int kPlainShirt = 1;
    const Colour colour = Utils::HexToColor(club._color1);
    fansAvatar.SetFromSeed(Utils::GetFansAvatar());
    fansAvatar.SetPlayerClothes(kPlainShirt, colour, colour);
    _kit.SetKit(club.GetHomeKit());

    const int before = User().campaignController.lastMonthsFanbase;
    currentFanbase.SetText(FormatNumber(club._fanbase, "N0"));
    // Below 1 means there is no figure for last month, and the present fanbase stands in for it:
    // with 0 kept and 12,000 fans now, the text gives 12,000.
    lastMonthsFanbase.SetText(
        ScriptLocalization::LastMonthsFB(FormatNumber(before < 1 ? club._fanbase : before, "N0")));
    Root().Set("growth", club._fanbase - before);
}
