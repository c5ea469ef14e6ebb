/*
 * Keeps the user's contract and pay: the expiry year, the wage and bonuses in coins, and the
 * chairman's salary, which is worked out in coins for him and in cash for his club. The wage and
 * bonuses are stored, while the chairman's salary is derived from his percentage level on each
 * call. The ways to better pay share GoOnStandardTerms, which fills in missing terms, and end in
 * AwardSigningOnBonus.
 */
#include "base/Lists.h"
#include "base/Rounding.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/World.h"
#include "game/messages/news/Newspaper.h"
#include "game/rewards/AchievementManager.h"
#include "game/rewards/RewardsList.h"

namespace {

constexpr int kSalaryLevels[] = {70, 80, 90, 100, 110, 120, 130};
constexpr int kStandardSalaryInCoins = 1'500;
constexpr int kCoinsPerSalaryStep = 250;

// From -3 to 3. A level that is not on the scale counts as the standard one.
int StepsAboveStandard(int salaryLevel)
{
    // Level 70 gives -3 and 130 gives 3, while 75, which is not listed, gives 0.
    return Contains(kSalaryLevels, salaryLevel) ? (salaryLevel - 100) / 10 : 0;
}

} // namespace

void ZEFUser::SignContract(int numYears)
{
    contractExpiry = Today().Year() + numYears;
    KeepYourselfAsManagerInStep();
}

int ZEFUser::GetRemainingContractYears() const
{
    return contractExpiry - Today().Year();
}

void ZEFUser::ExtendContract(int numYears, bool moveOutOfAnyClubIfApplicable)
{
    // Counts from the stored expiry, not from today: a contract to 2030 extended by 2 ends in
    // 2032.
    contractExpiry += numYears;
    KeepYourselfAsManagerInStep();
    AchievementManager::UnlockAchievement(Achievement::EarnNewContract);
    const Club* club = MyClub();
    if (!club || !moveOutOfAnyClubIfApplicable)
        return;
    GoOnStandardTerms(*club);
    AwardSigningOnBonus(club->GetSigningOnBonusCalc(club, club));
}

void ZEFUser::ExtendContract(int numYears, int newMonthlyWage, int newWinBonus, int newHitTargetBonus,
                             int newSigningOnBonus)
{
    // False leaves the pay and the mode alone, so the agreed figures below are not mixed with
    // standard ones and the bonus is awarded once.
    ExtendContract(numYears, false);
    if (!MyClub())
        return;
    playingAnyClubMode = false;
    monthlyWage = newMonthlyWage;
    winBonus = newWinBonus;
    hitTargetBonus = newHitTargetBonus;
    AwardSigningOnBonus(newSigningOnBonus);
}

void ZEFUser::ExtendContractAfterInvestment(FinanceController::InvestmentType type)
{
    const Club* club = MyClub();
    if (type != FinanceController::InvestmentType::Billionaire || !club || playingAnyClubMode || club->IsCustomClub())
        return;
    constexpr int kYears = 1;
    // The user is not in any-club mode here, so the flag serves to fill in terms that are still
    // zero and to award the signing-on bonus.
    ExtendContract(kYears, true);
    Newspaper::SetPendingNewspaper(NewsPaperHeadline::ContractNewDealYou, {.param1 = kYears});
}

void ZEFUser::IncreaseSalaryWithNewContract(float increase)
{
    const Club* club = MyClub();
    // This has to come before the raise, because a wage of 0 multiplied by any increase stays 0.
    if (club && playingAnyClubMode)
        GoOnStandardTerms(*club);
    for (int* pay : {&monthlyWage, &winBonus, &hitTargetBonus})
        *pay = Utils::RoundToIncrement(*pay * increase, 10);
    if (club)
        AwardSigningOnBonus(club->GetSigningOnBonusCalc(club, club));
}

// An unpaid user's target bonus was inflated to make up for it, so it is worked out again along with his first wage.
void ZEFUser::GoOnStandardTerms(const Club& club)
{
    playingAnyClubMode = false;
    // Read before the wage is filled in, since the target bonus below depends on what it was at
    // the start.
    const bool unpaid = monthlyWage == 0;
    if (unpaid)
        monthlyWage = club.GetMonthlyWageCalc();
    if (winBonus == 0)
        winBonus = club.GetWinBonusCalc();
    if (unpaid || hitTargetBonus == 0)
        hitTargetBonus = club.GetHitTargetBonusCalc(false);
}

void ZEFUser::AwardSigningOnBonus(int bonus)
{
    // Stored even when it is 0, so that the last contract's bonus does not linger.
    signingOnBonus = bonus;
    if (bonus > 0)
        RewardsList::NewReward(Reward::RewardType::SigningOnFee);
}

int ZEFUser::GetMonthlyWage() const
{
    return IsChairman() ? GetDirectorSalaryAsCoins() : monthlyWage;
}

int ZEFUser::GetDirectorSalaryAsCoins() const
{
    return GetDirectorSalaryAsCoins(DirectorSalary());
}

int ZEFUser::GetDirectorSalaryAsCoins(int salary)
{
    // Level 120 is two steps up, 1,500 + 2 * 250 = 2,000 coins; level 70 gives 750.
    return kStandardSalaryInCoins + StepsAboveStandard(salary) * kCoinsPerSalaryStep;
}

int ZEFUser::GetDirectorSalaryAsCash() const
{
    const Club* club = MyClub();
    if (!club)
        return 0;
    // A reference, so the recommendation is worked out once and kept in the club's finances.
    // GetDirectorSalaryAsCashAt works it out without storing it.
    int& recommended = club->Finances()._directorSalary;
    if (recommended == 0)
        recommended = FinanceController::GetBoardRecommendWageForDirector(*club);
    return GetDirectorSalaryAsCashAt(*club);
}

int ZEFUser::GetDirectorSalaryAsCashAt(const Club& club) const
{
    return GetDirectorSalaryAsCashAt(club, DirectorSalary());
}

int ZEFUser::GetDirectorSalaryAsCashAt(const Club& club, int salary)
{
    const int figure = club.Finances()._directorSalary;
    const int recommended = figure != 0 ? figure : FinanceController::GetBoardRecommendWageForDirector(club);
    const int standard = Utils::RoundToSignificantFigure(recommended * 3.0f);
    // With a standard of 40,000 a step is 10,000, so the salary runs from 10,000 at level 70 to
    // 70,000 at 130.
    const int step = Utils::RoundToSignificantFigure(standard * 0.25f);
    return standard + StepsAboveStandard(salary) * step;
}
