/*
 * Works out a club's wage and transfer budgets from its fans, its broadcast income, its financial
 * health and the finish expected of it, and reports what is left of them. A new calculation first
 * closes the old season if asked, then fills the fields in order, since TV money feeds both
 * budgets and the wage budget sets the manager's pay. Moves between the budgets during the season
 * are kept in _netWageChanges and _transferBudget, so the calculated _wageBudget stays usable as a
 * base.
 */
#include "base/Lists.h"
#include "game/calendar/DateManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/clubs/finance/Money.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/squad/SquadController.h"

using Money::kWeeksPerYear;

namespace {

constexpr float kParachuteCutPerSeason = 12'000'000;
constexpr float kBroadcastShareForTransfers = 0.4f;
constexpr float kAnyClubBudgetCut = 0.75f;
constexpr float kLowestExpectations = 0.6f;
constexpr float kManagersShareOfWages = 0.07f;
constexpr int kStaffOnThePayroll = 7;
constexpr float kHighestAverageWage = 200'000;

// What a club earns at one level: the first three figures are money per fan, the last is the part
// of the broadcast income that goes into wages.
struct TierMoney {
    float weeklyWagesPerFan;
    float tvPerFan; ///< For every fan of every club in the division.
    float transfersPerFan;
    float broadcastShareForWages;
};

// The row for tier 1 comes first and Tier() looks up by position, so the order matters and a new
// tier belongs at the end.
constexpr TierMoney kTiers[] = {
    {0.60f, 2.00f, 30, 0.35f}, {0.35f, 0.25f, 3, 0.40f}, {0.18f, 0.16f, 1, 0.45f}, {0.13f, 0.14f, 1, 0.50f},
    {0.12f, 0.13f, 1, 0.55f},  {0.11f, 0.12f, 1, 0.60f}, {0.11f, 0.12f, 1, 0.60f}, {0.10f, 0.12f, 1, 0.60f},
};
constexpr TierMoney kOutsideTheTiers{0, 0, 1, 0.60f};

const TierMoney& Tier(int tier)
{
    // A tier of 0, or one beyond the table, gets the fallback row instead of reading outside the
    // array.
    return tier >= 1 && tier <= Count(kTiers) ? kTiers[tier - 1] : kOutsideTheTiers;
}

float Ambition(ExpectedFinish finish)
{
    switch (finish) {
    case ExpectedFinish::Win:
    case ExpectedFinish::Promotion: return 1.25f;
    case ExpectedFinish::TopFour:
    case ExpectedFinish::Playoffs: return 1.15f;
    case ExpectedFinish::QualifyEuropa:
    case ExpectedFinish::UpperMid: return 1.05f;
    case ExpectedFinish::MidTable: return 1.0f;
    case ExpectedFinish::LowerMid: return 0.95f;
    // Fighting relegation lands here, as does any finish not named above.
    default: return 0.9f;
    }
}

/// The pay packets that a year's wage budget has to fill.
int WagesPerYear(const Club& club)
{
    // Counts the squad size aimed for, not the players under contract, so signing someone does not
    // change the average wage.
    return (club.Squad().GetDefaultTargetSquadSize() + kStaffOnThePayroll) * kWeeksPerYear;
}

} // namespace

void FinanceController::CalculateBudgets(bool resetSeasonValues, bool simulateAnyClubMode)
{
    if (resetSeasonValues) {
        // The season has to be archived before its figures are cleared.
        ArchiveSeason();
        ClearSeason();
    }
    // The cut applies on every call, whether or not the season's values are reset. A payment of
    // 30,000,000 goes to 18,000,000, then 6,000,000, then 0.
    _supplementaryMoney = std::max(_supplementaryMoney - kParachuteCutPerSeason, 0.0f);
    CalculateBudgetsForViewing(simulateAnyClubMode);
}

// Each figure feeds those below it.
void FinanceController::CalculateBudgetsForViewing(bool simulateAnyClubMode)
{
    const float expectations = GetExpectationsModifier(_parentClub->GetExpectedFinish(), simulateAnyClubMode);
    _tvMoney = Utils::RoundToSignificantFigure(GetTVMoney());
    _wageBudget = GetRoundedWageBudget(expectations);
    _directorSalary = GetBoardRecommendWageForDirector(*_parentClub);

    // A rich club may spend part of its savings; a patient board releases more of them.
    const float shareReleased = (12 - _parentClub->_boardStyle) * 2 / 120.0f;
    const bool rich = _balance > 2.5 * GetThreshold();
    // Must be set before the transfer budget, which includes it. A board style of 2 releases 20 /
    // 120, a sixth, so a rich club with 60,000,000 gets about 10,000,000. Clubs that are not rich
    // are reset to 0.
    _additionalBudgetFromFunds = rich ? Utils::RoundToSignificantFigure(ToInt(shareReleased * _balance)) : 0;

    // The first figure is stored twice: one copy is spent and moved, the other stays as the base
    // for a chairman's steps and ceiling.
    _transferBudget = _initialTransferBudget = Utils::RoundToSignificantFigure(GetTransferBudget(expectations));
}

float FinanceController::GetExpectationsModifier(ExpectedFinish finish, bool simulateAnyClubMode) const
{
    const bool anyClubMode = simulateAnyClubMode || (IsUsersClub() && User().playingAnyClubMode);
    // A club expected to win has 1.25, or 1.25 * 0.75 = 0.9375 in any-club mode.
    return std::max(Ambition(finish) * (anyClubMode ? kAnyClubBudgetCut : 1), kLowestExpectations);
}

float FinanceController::GetTVMoney() const
{
    // A club below the leagues is paid like one in the lowest of them.
    const Country country = _parentClub->GetCountry();
    const int tier = std::min(_parentClub->GetTier(false), CompetitionManager::GetLeagueCountForCountry(country));
    int audience = 0;
    for (const Club* club : AllClubs()) {
        if (club->_countryID == country && club->_tier == tier)
            Money::Add(audience, club->_fanbase);
    }
    // The audience is that of the whole division, but the rate follows this club's own financial
    // tier. At the top rate of 2.00, a division with 5,000,000 fans pays the club 10,000,000.
    return audience * GetTVModifier(_parentClub->GetFinancialTier());
}

int FinanceController::GetWageBudget(float expMod) const
{
    const Club& club = *_parentClub;
    // Fans are priced by the financial tier, broadcasts by the league tier. At the top rate
    // 100,000 fans bring 60,000 a week.
    const float fromFans = GetWageModifier(club.GetFinancialTier()) * club._fanbase * kWeeksPerYear;
    const float fromBroadcasts = Tier(club.GetTier(false)).broadcastShareForWages * (_supplementaryMoney + _tvMoney);
    return ToInt(GetFinancialHealthModifier(FinancialHealthMod::Wage, &club) * (fromFans + fromBroadcasts) * expMod);
}

int FinanceController::GetRoundedWageBudget(float expMod) const
{
    // Rounds the weekly budget and not the annual one, so dividing by the weeks gives back a round
    // number.
    return Money::Product(Utils::RoundToSignificantFigure(GetWageBudget(expMod) / kWeeksPerYear), kWeeksPerYear);
}

int FinanceController::GetTransferBudget(float expMod) const
{
    const Club& club = *_parentClub;
    const float fromFans = GetTransferModifier(club.GetFinancialTier()) * club._fanbase;
    const float fromBroadcasts = (_supplementaryMoney + _tvMoney) * kBroadcastShareForTransfers;
    const float health = GetFinancialHealthModifier(FinancialHealthMod::Transfer, &club);
    // The released savings are added last, so neither poor health nor low expectations reduce
    // them.
    return ToInt(health * (fromFans + fromBroadcasts) * expMod + _additionalBudgetFromFunds);
}

int FinanceController::GetBoardRecommendWageForDirector(const Club& fromClub)
{
    const int wage = ToInt(fromClub.Finances()._wageBudget * kManagersShareOfWages / kWeeksPerYear *
                           Staff::GetWageModifier(StaffType::Manager));
    return Utils::RoundToSignificantFigure(std::max(wage, Staff::minStaffWage));
}

int FinanceController::GetBoardRecommendWageForStaffFromClub(const Staff& staff, const Club& fromClub,
                                                             StaffType forRole)
{
    constexpr float kSharePerRatingPoint = 0.0025f;
    // The limits keep the share between 0.07 - 0.055 = 0.015 and 0.07 + 0.0625 = 0.1325. Without
    // the lower one, a very weak candidate would end up with a negative share.
    const int lead = std::clamp(staff.GetRating() - fromClub.GetClubRating(), -22, 25);
    const float share = lead * kSharePerRatingPoint + kManagersShareOfWages;
    const int wage = ToInt(share * fromClub.Finances()._wageBudget / kWeeksPerYear * Staff::GetWageModifier(forRole));
    return std::max(wage, Staff::minStaffWage);
}

float FinanceController::GetWageModifier(int tier)
{
    return Tier(tier).weeklyWagesPerFan;
}

float FinanceController::GetTVModifier(int tier)
{
    return Tier(tier).tvPerFan;
}

float FinanceController::GetTransferModifier(int tier)
{
    return Tier(tier).transfersPerFan;
}

int FinanceController::GetRemainingWageBudget(bool perWeek) const
{
    // The weekly answer compares today's wage bill with the weekly budget; the other one subtracts
    // the wages already paid from the whole year's budget.
    return perWeek ? Money::Difference(GetWeeklyWageBudget(), GetTotalWageBill(true))
                   : Money::Difference(GetTotalWageBudget(), _netWageCosts);
}

void FinanceController::SetWeeklyWageBudgetLeft(int weeklyLeft)
{
    const int weekly = Money::Sum(GetTotalWageBill(true), weeklyLeft);
    // Reverses GetRemainingWageBudget(true). With a bill of 80,000 and 20,000 to be left, the
    // weekly budget must be 100,000; the net changes come off because they are added on top of
    // _wageBudget.
    _wageBudget = Money::Difference(Money::Product(weekly, kWeeksPerYear), _netWageChanges);
}

int FinanceController::GetProjectedAnnualWage() const
{
    // On the day the season turns, it is the new one that lies ahead.
    const bool turnOfSeason = Today() == DateManager::GetEndOfSeasonDate();
    const int weeks = turnOfSeason ? kWeeksPerYear : DateManager::GetWeeksUntilEndOfSeason();
    return Money::Sum(_netWageCosts, Money::Product(GetTotalWageBill(true), weeks), GetEndOfSeasoRewardBonus());
}

int FinanceController::GetProjectedAnnualSpend() const
{
    return Money::Sum(_witheldTransfer, TransferBudgetSpent(), GetProjectedAnnualWage());
}

int FinanceController::GetAverageWage() const
{
    return _wageBudget / WagesPerYear(*_parentClub);
}

int FinanceController::GetAverageWageForValuations() const
{
    // Divides as floats and caps the result, so a very rich club cannot push valuations up without
    // limit.
    return ToInt(std::min(static_cast<float>(_wageBudget) / WagesPerYear(*_parentClub), kHighestAverageWage));
}

int FinanceController::GetAveragePlayerWageBill() const
{
    int64_t wages = 0;
    int earners = 0;
    for (const Player* player : _parentClub->Squad().GetPlayers()) {
        // Players without a wage are left out of both the sum and the count, so they do not drag
        // the average down.
        if (player->_wages > 0) {
            wages += player->_wages;
            ++earners;
        }
    }
    return earners == 0 ? 0 : ClampToInt(wages / earners);
}

void FinanceController::TransferToWageBudget(int amount, bool ignoreBudgetLimit)
{
    // The move is dropped silently when it would use up all that remains, so a caller that must
    // report a refusal has to test beforehand.
    if (!ignoreBudgetLimit && amount >= GetRemainingTransferBudget(true))
        return;
    Money::Take(_transferBudget, amount);
    Money::Add(_netWageChanges, amount);
}

// Does not check that the wages are still covered; the callers do that before they come here.
void FinanceController::WageToTransferBudget(int amount)
{
    Money::Take(_netWageChanges, amount);
    Money::Add(_transferBudget, amount);
}

void FinanceController::AdjustWageBudget(float percent)
{
    // The argument is a factor: 1.1 adds a tenth and 0.9 takes one away. It applies to _wageBudget
    // alone, so two calls with 1.1 add 20 percent and do not compound.
    Money::Add(_netWageChanges, ToInt((percent - 1) * _wageBudget));
}
