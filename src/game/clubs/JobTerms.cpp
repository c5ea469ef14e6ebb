/*
 * Sets the terms on which a club hires the user or renews his contract: length, wage and bonuses.
 * First offers are worked out from the club's difficulty, target and budget. Renewals multiply
 * what the user earns now by a factor from his season's review, and fall back on a first offer
 * where he has no such pay yet. Pay is rounded and held under the caps above.
 */
#include "base/Rounding.h"
#include "game/Presenter.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/domestic/League.h"
#include "game/core/World.h"

#include <algorithm>

namespace {

constexpr int kLeastPay = 100;
constexpr int kHighestWage = 2'500;
constexpr int kHighestRenewedWage = 2'000; // Unless the user already earns the highest.
constexpr int kHighestFirstWageOnRenewal = 1'500;
constexpr int kHighestWinBonus = 250;
constexpr int kHighestRenewedWinBonus = 400;
constexpr int kHighestTargetBonus = 10'000;
constexpr int kAnyClubTargetBonusFactor = 4;
constexpr int kMonthsPaidOnSigning = 3;
constexpr float kMonthsToEarnFullSigningOnBonus = 20;

int Raised(int current, float multiplier, int cap)
{
    return Utils::RoundToIncrement(std::min<float>(multiplier * current, cap), 10);
}

// For a user who has been working without this kind of pay.
int FirstOffer(int standardPay, bool finalOffer)
{
    return std::max(Utils::RoundToIncrement(finalOffer ? 0.1f * standardPay : standardPay, 100), kLeastPay);
}

// The two top bands of a lower tier are as demanding as those of the top tier, and so on down.
int Ambition(ExpectedFinish finish)
{
    // Runs from 10 for a title or promotion, through 5 and 0, down to -15 for avoiding relegation.
    // The remainder maps Promotion, Playoffs and UpperMid onto the first three bands, so it
    // depends on the order of the enumerators.
    return 10 - 5 * (static_cast<int>(finish) % static_cast<int>(ExpectedFinish::Promotion));
}

} // namespace

int Club::GetJobDifficulty() const
{
    // -1 means not worked out yet; results lie from 1 to 100 and can't be mistaken for it. Once
    // stored, the figure ignores later changes in squad, staff or finances until it is set back to
    // -1.
    if (caclulatedJobDifficulty != -1)
        return caclulatedJobDifficulty;
    if (!_currentLeague)
        return 0;
    const float leagueStandard = _currentLeague->GetAverageSquadRating();
    // In a league averaging 70, a squad at 68, staff at 69, a top four target and financial health
    // of 3 give 10 + 5 + 2 + 0 = 17, hence 71.
    const float handicap = 5 * (leagueStandard - GetClubRating()) + Ambition(GetExpectedFinish()) +
                           2 * (leagueStandard - GetStaffRating()) + (5 * Finances()._financialHealth - 15);
    caclulatedJobDifficulty = ToInt(std::clamp(handicap * 1.25f + 50, 1.0f, 100.0f));
    return caclulatedJobDifficulty;
}

int Club::GetDefaultDirectorJobTerm(InterviewType interviewType) const
{
    const float lead = User().GetRating() - GetClubRating();
    // The limits are exclusive: a lead of exactly 2 gives two years, one of -2 a single year.
    const int years = lead > 2 ? 3 : lead > -2 ? 2 : 1;
    const bool firstJob =
        Presenter::Current().CurrentScene() == SceneID::UserCreation && interviewType != InterviewType::AnyClub;
    return firstJob ? years + 1 : years;
}

int Club::GetMonthlyWageCalc() const
{
    const FinanceController& finances = Finances();
    const int weeklyWageBudget =
        finances.GetWageBudget(finances.GetExpectationsModifier(GetExpectedFinish(), false)) / 52;
    // A weekly budget of 1,000,000 in tier 1 for a user rated 65 gives about 300 + 280 + 780 =
    // 1,360.
    const float wage = weeklyWageBudget * 0.0003f + (8 - _tier) * 40 + 12 * User().GetRating();
    return std::clamp(Utils::RoundToIncrement(wage, 80), kLeastPay, kHighestWage);
}

int Club::GetWinBonusCalc() const
{
    // The further down the target's last place, the more each win pays. Rounding to hundreds comes
    // before the clamp, so 250 is reached only from 300 or more.
    const float bonus = (GetExpectedFinishLowerBound() + 1) * 0.5f * 22 + 50;
    return std::clamp(Utils::RoundToIncrement(bonus, 100), kLeastPay, kHighestWinBonus);
}

int Club::GetHitTargetBonusCalc(bool anyClubMode) const
{
    // The integer division comes first, so pay rises in steps of 20 points: a difficulty of 71
    // counts as 3 and gives 2,500. The factor for any club mode is applied after the clamp.
    const int bonus = std::clamp(GetJobDifficulty() / 20 * 500 + 1'000, kLeastPay, kHighestTargetBonus);
    return anyClubMode ? bonus * kAnyClubTargetBonusFactor : bonus;
}

int Club::GetSigningOnBonusCalc(const Club* oldClub, const Club* newClub) const
{
    if (oldClub == newClub)
        return 0;
    const float monthsInJob = User().GetTimeInCurrentJob() / 30.0f;
    // A user without an old club gets the full three months' wages. Otherwise the share grows with
    // time served: ten months earn half of it.
    const float share = oldClub ? std::min(monthsInJob / kMonthsToEarnFullSigningOnBonus, 1.0f) : 1;
    return Utils::RoundToIncrement(share * kMonthsPaidOnSigning * GetMonthlyWageCalc(), 100);
}

float Club::GetNewContractScoreMultiplier(int endSeasonReviewScore, int tierChange, bool finalOffer)
{
    // A score of 25 earns 15 percent, 30 or more earns 20, and one below 10 can push the
    // multiplier under 1. With a positive tier change and an agent, 25 comes to 1.4.
    const int percentEarned = Utils::RoundToIncrement(std::min(endSeasonReviewScore - 10, 20), 5);
    float multiplier = percentEarned / 100.0f + 1;
    if (tierChange != 0)
        multiplier += tierChange > 0 ? 0.15f : -0.15f;
    if (User().HasAgent())
        multiplier += 0.1f;
    if (finalOffer)
        multiplier += 0.1f;
    return multiplier;
}

int Club::GetNewContractMonthlyWageCalc(int endSeasonReviewScore, int tierChange, bool finalOffer) const
{
    const int wage = User().GetMonthlyWage();
    if (wage <= 0)
        return std::min(FirstOffer(GetMonthlyWageCalc(), finalOffer), kHighestFirstWageOnRenewal);
    return Raised(wage, GetNewContractScoreMultiplier(endSeasonReviewScore, tierChange, finalOffer),
                  wage >= kHighestWage ? kHighestWage : kHighestRenewedWage);
}

int Club::GetNewContractWinBonusCalc(int endSeasonReviewScore, int tierChange, bool finalOffer) const
{
    const int bonus = User().GetWinBonus();
    if (bonus <= 0)
        return FirstOffer(GetWinBonusCalc(), finalOffer);
    return Raised(bonus, GetNewContractScoreMultiplier(endSeasonReviewScore, tierChange, finalOffer),
                  kHighestRenewedWinBonus);
}

int Club::GetNewContractHitTargetBonusCalc(int endSeasonReviewScore, int tierChange, bool finalOffer) const
{
    const int bonus = User().GetHitTargetBonus();
    // In any club mode the current bonus isn't carried over; a fresh offer is made without that
    // mode's factor.
    if (bonus <= 0 || User().playingAnyClubMode)
        return FirstOffer(GetHitTargetBonusCalc(false), finalOffer);
    return Raised(bonus, GetNewContractScoreMultiplier(endSeasonReviewScore, tierChange, finalOffer),
                  kHighestTargetBonus);
}
