/*
 * Tells whether a club goes up or down and moves it between tiers, where 1 is the top and larger
 * numbers are lower. The checks read the league of the present `_tier`, so they have to be asked
 * before Promote or Relegate changes it. Both movers set the new tier first, work out the fanbase
 * change from it, and finish with expected rank, staff ratings and job difficulty. The user's own
 * club also affects his reputation, and its fanbase moves by different shares.
 */
#include "base/Log.h"
#include "base/Rounding.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/competitions/domestic/League.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/rewards/AchievementManager.h"
#include "game/squad/staff/StaffController.h"

#include <algorithm>
#include <cstdint>

namespace {

// Neither this value nor the next is 1, so a club that has just moved does not pass for last
// season's champion in the summer tactics check.
constexpr int kRankAfterPromotion = 50;
constexpr int kRankAfterRelegation = 0;
constexpr int kKeyStaffRatingChange = 5;
constexpr int kOtherStaffRatingChange = 4;
constexpr int kPromotionsForAchievement = 3;
constexpr float kParachuteShareOfTVMoney = 0.6f;

// The tenths of its fanbase that the user's club gains or loses on arriving in a tier. Other clubs move by one tenth.
struct FanbaseSwing {
    int tier;
    int tenthsGained;
    int tenthsLost;
};
// Tier 1 has no row, as FansWonByUsersPromotion handles it apart. With 20,000 fans, reaching tier
// 3 by promotion wins 4 * 2,000 = 8,000. A tier without a row leaves the fanbase unchanged.
constexpr FanbaseSwing kFanbaseSwings[] = {{2, 5, 4}, {3, 4, 3}, {4, 4, 3}, {5, 3, 3}};
constexpr int kMostTenthsGainedInTopTier = 8;

FanbaseSwing SwingInto(int tier)
{
    const auto swing = std::ranges::find(kFanbaseSwings, tier, &FanbaseSwing::tier);
    return swing == std::end(kFanbaseSwings) ? FanbaseSwing{tier, 0, 0} : *swing;
}

int AverageTopTierFanbase(Country country)
{
    const League* league = CompetitionManager::GetLeague(country, 1);
    if (!league || league->GetLeagueTable().empty())
        return 0;
    std::int64_t total = 0;
    for (const Club* club : league->GetLeagueTable())
        total += club->_fanbase;
    return static_cast<int>(total / std::ssize(league->GetLeagueTable()));
}

int FansWonByUsersPromotion(const Club& club)
{
    const int tenth = club._fanbase / 10;
    if (club._tier != 1)
        return tenth * SwingInto(club._tier).tenthsGained;
    const int gapToAverage = AverageTopTierFanbase(club._countryID) - club._fanbase;
    // With 30,000 fans and an average of 50,000 the gain is the gap, 20,000; with an average of
    // 60,000 it is held to 8 * 3,000 = 24,000. A club at or above the average gains a twentieth.
    return gapToAverage > 0 ? std::min(gapToAverage, tenth * kMostTenthsGainedInTopTier) : club._fanbase / 20;
}

void CreditUserWithPromotion(ZEFUser& user)
{
    for (ClubRecord* record : user.CurrentRecords())
        ++record->promotions;
    user.AdjustReputation(2, true);
    const int year = Today().Year();
    // Compared before the year is overwritten; the other way round it could never match.
    if (year == user.LastPromotionYear + 1)
        AchievementManager::UnlockAchievement(Achievement::BackToBackPromotions);
    user.LastPromotionYear = year;
    if (user.CareerTotal(&ClubRecord::promotions) >= kPromotionsForAchievement)
        AchievementManager::UnlockAchievement(Achievement::Achieve3Promotions);
    user.AdjustReputation(3, true);
}

void BlameUserForRelegation(ZEFUser& user)
{
    user.RelegatedLastSeason = true;
    for (ClubRecord* record : user.CurrentRecords())
        ++record->relegations;
    user.AdjustReputation(-5, true);
}

void AdjustStaffRatings(const Club& club, int direction)
{
    for (Staff* staff : club.Staffing().GetAllStaff()) {
        if (!staff)
            continue;
        const bool keyRole = StaffController::IsKeyRole(staff->GetStaffRole());
        staff->AdjustRatingByAmount(direction * (keyRole ? kKeyStaffRatingChange : kOtherStaffRatingChange));
    }
}

} // namespace

bool Club::CheckForPromotion() const
{
    const League* league = CompetitionManager::GetLeague(_countryID, _tier);
    return league && (_leagueRank <= league->GetPromotionCount(true) || league->PromotionPlayoffWinner() == this);
}

bool Club::CheckForRelegation() const
{
    const League* league = CompetitionManager::GetLeague(_countryID, _tier);
    // With 20 teams and 3 going down, ranks 18 to 20 are relegated; the play-off can add a club
    // above them.
    return league && (_leagueRank > league->GetTeamCount() - league->GetRelegationCount(true) ||
                      league->RelegationPlayoffLoser() == this);
}

bool Club::IsDroppingOutOfTheLeagues() const
{
    return CompetitionManager::IsInBottomTier(this) && CheckForRelegation();
}

void Club::Promote(int newTier)
{
    _lastSeasonRank = kRankAfterPromotion;
    if (_tier == 1) {
        Log::Error("cannot promote already in top tier");
        return;
    }
    _tier = newTier;

    if (IsMyClub(this)) {
        CreditUserWithPromotion(User());
        AdjustFanbase(FansWonByUsersPromotion(*this));
    } else {
        AdjustFanbase(_fanbase / 10);
    }
    Finances().SetSupplementaryPayment(0);
    // 20 teams with 3 relegated give 18, the first relegation place. Without a league the old
    // expectation stays.
    if (const League* league = CompetitionManager::GetLeague(_countryID, _tier))
        _expectedRank = league->GetTeamCount() - league->GetRelegationCount(true) + 1;
    AdjustStaffRatingsAfterPromotion();
    ResetJobDifficulty();
}

void Club::Relegate(bool twoLeagueRelegation)
{
    // A club that leaves a country's bottom league lands one past the last: with 4 leagues, in
    // tier 5, and `twoLeagueRelegation` plays no part.
    if (_currentLeague && _currentLeague->IsBottomLeague())
        _tier = CompetitionManager::GetLeagueCountForCountry(_countryID) + 1;
    else
        _tier += twoLeagueRelegation ? 2 : 1;
    // Set on arrival in tier 2 and put back to 0 by Promote; a fall to another tier leaves the
    // amount alone.
    if (_tier == 2) {
        Finances().SetSupplementaryPayment(
            Utils::RoundToSignificantFigure(Finances()._tvMoney * kParachuteShareOfTVMoney));
    }
    _lastSeasonRank = kRankAfterRelegation;

    if (IsMyClub(this)) {
        BlameUserForRelegation(User());
        AdjustFanbase(-(_fanbase / 10 * SwingInto(_tier).tenthsLost));
    } else {
        AdjustFanbase(-(_fanbase / 10));
    }
    _expectedRank = 1;
    AdjustStaffRatingsAfterRelegation();
    ResetJobDifficulty();
}

void Club::AdjustStaffRatingsAfterPromotion()
{
    AdjustStaffRatings(*this, +1);
}

void Club::AdjustStaffRatingsAfterRelegation()
{
    AdjustStaffRatings(*this, -1);
}
