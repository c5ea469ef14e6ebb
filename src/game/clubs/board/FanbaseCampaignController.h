#pragma once

#include "base/Event.h"

class Club;
class RecordIo;

/// The three campaigns with which the user grows his club's fanbase. Social media and community work run month by
/// month until the season ends and cost money every week; a push into emerging markets is bought with coins and runs
/// for four weeks. `myClub` may be null everywhere.
class FanbaseCampaignController {
public:
    enum class CampaignType { SocialMedia, Community, EmergingMarkets, Max };

    static constexpr int emergingMarketsCampaignLength = 28;
    static inline Event<> CampaignStarted;

    bool socialMediaCampaignRunning = false;
    int socialMediaCampaignMonthlyFanbase = 0; ///< Fans won last month.
    int socialMediaCampaignTotalFanbase = 0;
    int socialMediaCampaignDurationMonths = 0;
    bool communityCampaignRunning = false;
    int communityCampaignMonthlyFanbase = 0;
    int communityCampaignTotalFanbase = 0;
    int communityCampaignDurationMonths = 0;
    int emergingMarketsCampaignDaysLeft = 0; ///< Below 0, the days since it ended.
    int emergingMarketsCampaignWeeklyFanbase = 0;
    int emergingMarketsCampaignTotalFanbase = 0;
    int lastMonthsFanbase = 0;

    void Fields(RecordIo& io);
    bool operator==(const FanbaseCampaignController&) const = default;

    void StartCampaign(CampaignType campaign);
    bool IsCampaignRuning(CampaignType campaign) const;
    /// Money per week, or coins for emerging markets.
    static int GetCampaignCost(const Club* myClub, CampaignType campaign);
    int GetWeeklyCosts(const Club* myClub) const;

    void DailyUpdate(Club* myClub);
    void MonthlyUpdate(Club* myClub);
    void EndOfSeason(const Club* myClub);
    void ChangeClub(const Club* newClub);

    /// Wins one month's fans, or one week's in emerging markets.
    void ApplyFanbaseIncrease(Club* myClub, CampaignType campaign);
    static float GetFanbaseMultiplier(const Club* myClub, CampaignType campaign);
    static float GetCommercialManagerInfluence(const Club* myClub);
};
