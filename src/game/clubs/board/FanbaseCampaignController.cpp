/*
 * Wins fans for the user's club through three campaigns and keeps their running figures.
 * StartCampaign sets up a campaign's state; from then on DailyUpdate counts down and pays out
 * emerging markets, while MonthlyUpdate pays out the other two. Both go through
 * ApplyFanbaseIncrease, which multiplies the fanbase by a rate, the commercial manager's influence
 * and a strength, then adjusts the club and the campaign's totals. EndOfSeason stops the two
 * monthly campaigns, and ChangeClub wipes the whole state.
 */
#include "game/clubs/board/FanbaseCampaignController.h"

#include "base/Enums.h"
#include "base/RecordIo.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Staff.h"
#include "game/messages/mail/MailManager.h"
#include "game/rewards/StoreManager.h"

using enum FanbaseCampaignController::CampaignType;

namespace {

/// The share of the fanbase won in a campaign's first month.
constexpr float kGainRates[] = {0.005f, 0.001f, 0.04f};
constexpr float kMonthlyFade = 0.1f;
constexpr float kFadeFloor = 0.1f;
// Four weekly payouts share the 4% rate, so each wins about 1% of the fanbase at that time.
constexpr float kWeeksShareOfGain = 0.25f;
constexpr int kFansPerSocialMediaCost = 200;
constexpr int kFansPerCommunityCost = 350;
constexpr int kDaysResultStaysOnShow = 30;

} // namespace

void FanbaseCampaignController::Fields(RecordIo& io)
{
    io.Bool(socialMediaCampaignRunning);
    io.I32(socialMediaCampaignMonthlyFanbase);
    io.I32(socialMediaCampaignTotalFanbase);
    io.I32(socialMediaCampaignDurationMonths);
    io.Bool(communityCampaignRunning);
    io.I32(communityCampaignMonthlyFanbase);
    io.I32(communityCampaignTotalFanbase);
    io.I32(communityCampaignDurationMonths);
    io.I32(emergingMarketsCampaignDaysLeft);
    io.I32(emergingMarketsCampaignWeeklyFanbase);
    io.I32(emergingMarketsCampaignTotalFanbase);
    io.I32(lastMonthsFanbase);
}

void FanbaseCampaignController::StartCampaign(CampaignType campaign)
{
    if (campaign == SocialMedia) {
        socialMediaCampaignRunning = true;
        socialMediaCampaignTotalFanbase = socialMediaCampaignDurationMonths = 0;
    } else if (campaign == Community) {
        communityCampaignRunning = true;
        communityCampaignTotalFanbase = communityCampaignDurationMonths = 0;
    } else if (campaign == EmergingMarkets) {
        emergingMarketsCampaignDaysLeft = emergingMarketsCampaignLength;
        emergingMarketsCampaignTotalFanbase = 0;
    }
    // Raised after the state is set, so a listener that asks IsCampaignRuning about the new
    // campaign gets true.
    CampaignStarted();
    User().targets.OnStartFanbaseCampaign(campaign);
}

bool FanbaseCampaignController::IsCampaignRuning(CampaignType campaign) const
{
    return (campaign == SocialMedia && socialMediaCampaignRunning) ||
           (campaign == Community && communityCampaignRunning) ||
           (campaign == EmergingMarkets && emergingMarketsCampaignDaysLeft > 0);
}

int FanbaseCampaignController::GetCampaignCost(const Club* myClub, CampaignType campaign)
{
    if (!myClub)
        return 0;
    switch (campaign) {
    // Whole-number division if the fanbase is an int: 100,000 fans make 500 a week here and 285
    // for community work.
    case SocialMedia: return myClub->_fanbase / kFansPerSocialMediaCost;
    case Community: return myClub->_fanbase / kFansPerCommunityCost;
    case EmergingMarkets: return StoreManager::GetBasePrice(StoreManager::PurchaseID::EmergingMarketsCampaign);
    default: return 0;
    }
}

// Emerging markets are left out, since they are paid for once, in coins.
int FanbaseCampaignController::GetWeeklyCosts(const Club* myClub) const
{
    return (socialMediaCampaignRunning ? GetCampaignCost(myClub, SocialMedia) : 0) +
           (communityCampaignRunning ? GetCampaignCost(myClub, Community) : 0);
}

void FanbaseCampaignController::DailyUpdate(Club* myClub)
{
    if (!myClub)
        return;
    // The count drops before it is tested, so a start at 28 pays out at 21, 14, 7 and 0. It runs
    // on below 0 after the end, and the test for 0 or more keeps later multiples of 7, such as -7,
    // from paying again.
    const int daysLeft = --emergingMarketsCampaignDaysLeft;
    if (daysLeft >= 0 && daysLeft % 7 == 0)
        ApplyFanbaseIncrease(myClub, EmergingMarkets);
    if (daysLeft == -kDaysResultStaysOnShow)
        emergingMarketsCampaignTotalFanbase = 0;
    // The report goes out on the last day, after the final payout, so its total covers all four
    // weeks. With no commercial manager there is no sender and no mail.
    if (daysLeft != 0)
        return;

    if (Staff* manager = myClub->GetStaffMember(StaffType::CommercialManager)) {
        MailManager::AddMail(MailType::CampaignReport, manager->_name,
                             {.expiry = 14,
                              .answer = MailAnswer::MustOpen,
                              .staff = manager,
                              .club = myClub,
                              .value1 = Index(EmergingMarkets),
                              .value2 = emergingMarketsCampaignTotalFanbase});
    }
}

void FanbaseCampaignController::MonthlyUpdate(Club* myClub)
{
    if (!myClub)
        return;
    lastMonthsFanbase = myClub->_fanbase;
    // Cleared for both first, so a campaign that has stopped shows no wins from an earlier month.
    socialMediaCampaignMonthlyFanbase = communityCampaignMonthlyFanbase = 0;
    for (const CampaignType campaign : {SocialMedia, Community}) {
        if (IsCampaignRuning(campaign))
            ApplyFanbaseIncrease(myClub, campaign);
    }
}

void FanbaseCampaignController::EndOfSeason(const Club*)
{
    // The totals stay until the next start, and a push into emerging markets runs on into the new
    // season.
    socialMediaCampaignRunning = communityCampaignRunning = false;
}

void FanbaseCampaignController::ChangeClub(const Club* newClub)
{
    *this = {};
    lastMonthsFanbase = newClub ? newClub->_fanbase : 0;
}

void FanbaseCampaignController::ApplyFanbaseIncrease(Club* myClub, CampaignType campaign)
{
    if (!myClub)
        return;
    const auto winFans = [&](float strength, int& latest, int& total) {
        // The fanbase is read afresh at each payout, so in MonthlyUpdate community work builds on
        // the fans that social media has just won.
        latest = ToInt(GetFanbaseMultiplier(myClub, campaign) * myClub->_fanbase * strength);
        myClub->AdjustFanbase(latest);
        total += latest;
    };
    const auto fadedAfter = [](int months) { return std::max(1 - months * kMonthlyFade, kFadeFloor); };

    if (campaign == SocialMedia) {
        winFans(fadedAfter(socialMediaCampaignDurationMonths++), socialMediaCampaignMonthlyFanbase,
                socialMediaCampaignTotalFanbase);
    } else if (campaign == Community) {
        winFans(fadedAfter(communityCampaignDurationMonths++), communityCampaignMonthlyFanbase,
                communityCampaignTotalFanbase);
    } else if (campaign == EmergingMarkets) {
        winFans(kWeeksShareOfGain, emergingMarketsCampaignWeeklyFanbase, emergingMarketsCampaignTotalFanbase);
    }
}

float FanbaseCampaignController::GetFanbaseMultiplier(const Club* myClub, CampaignType campaign)
{
    // Max has no rate, and this check keeps it from indexing past the end of the table.
    if (campaign < SocialMedia || campaign > EmergingMarkets)
        return 0;
    return kGainRates[Index(campaign)] * GetCommercialManagerInfluence(myClub);
}

float FanbaseCampaignController::GetCommercialManagerInfluence(const Club* myClub)
{
    const Staff* manager = myClub ? myClub->GetStaffMember(StaffType::CommercialManager) : nullptr;
    // A manager rated 80 at a club rated 70 gives 1.1. One rated 60 gives 0.9, which is less than
    // the 1 of an empty post.
    return manager ? 1 + (manager->GetRating() - myClub->GetClubRating()) / 100.0f : 1;
}
