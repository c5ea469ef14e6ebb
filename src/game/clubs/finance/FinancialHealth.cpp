/*
 * Grades a club's finances from 1, the best, to 5, and derives from the grade its budget factors,
 * wage cap, display text and the board's confidence. The balance is measured against
 * `GetThreshold`, which scales with the fanbase. The grade is stored in `_financialHealth`, and
 * the modifiers, texts and confidence read that stored value, so they follow a change in the
 * balance only after `AdjustFinancialHealth` or `SetCreateAClubBalance` has run.
 */
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/clubs/finance/Money.h"
#include "game/core/World.h"
#include "text/ScriptLocalization.h"

#include <utility>

namespace {

constexpr int kTopTierThresholdPerFan = 20;
constexpr int kLowerTierThresholdPerFan = 5;
constexpr float kReputationForRegrading = 5;

struct HealthGrade {
    Term name;
    uint32_t colour;
    float wageBudget;
    float transferBudget;
    float transferReinvestment;
    float wageCap;
};

// Row 0 is grade 1, so the order of the rows is the order of the grades.
constexpr HealthGrade kGrades[] = {
    {ScriptLocalization::HealthVerygood, 0x006A01, 1.5f, 1.75f, 0.6f, 1.5f},
    {ScriptLocalization::HealthGood, 0x00BC00, 1.25f, 1.2f, 0.4f, 1.35f},
    {ScriptLocalization::HealthOkay, 0xA99036, 1.0f, 1.0f, 0.25f, 1.25f},
    {ScriptLocalization::HealthWeak, 0xDD7205, 0.75f, 0.2f, 0.1f, 1.1f},
    {ScriptLocalization::HealthVeryPoor, 0xC61A00, 0.6f, 0.1f, 0.0f, 1.0f},
};
// Factors of 1 leave a budget unchanged when there is no club or no valid grade.
constexpr HealthGrade kUngraded{{}, 0xC61A00, 1, 1, 1, 1};

/// The balance, in thresholds, that a club must exceed to earn each grade but the last.
constexpr double kGradeFloors[] = {3, 1.5, -1.5, -3};

/// By board style: the confidence at or below which the board sells players itself.
constexpr int kForcedSaleLimits[] = {28, 32, 34, 36, 38};

constexpr float kCustomClubWageCap = 0.1f;
// This and the next two repeat the `wageCapRise` percentages of `kInvestors` in Investment.cpp as
// fractions; the rise announced to the user matches the cap only while both agree.
constexpr float kWageCapPerBillionaire = 0.15f;
constexpr float kWageCapPerGlobalInvestor = 0.05f;
constexpr float kWageCapPerMillionaire = 0.1f;
constexpr float kWageCapPerRequest = 0.05f;

const HealthGrade& Grade(int health)
{
    return health >= 1 && health <= 5 ? kGrades[health - 1] : kUngraded;
}

} // namespace

bool FinanceController::IsUsersClub() const
{
    return IsMyClub(_parentClub);
}

bool FinanceController::IsChairmansClub() const
{
    return IsUsersClub() && User().IsChairman();
}

int FinanceController::GetThreshold() const
{
    const bool topTier = _parentClub->GetFinancialTier() == 1;
    return Money::Product(_parentClub->_fanbase, topTier ? kTopTierThresholdPerFan : kLowerTierThresholdPerFan);
}

int FinanceController::GetCurrentFinancialHealth() const
{
    int grade = 1;
    // The floors must stay in descending order, as the first one exceeded decides. A top-tier club
    // with 100,000 fans has a threshold of 2,000,000: above 6,000,000 it earns grade 1, and at
    // exactly 6,000,000 grade 2.
    for (const double floor : kGradeFloors) {
        if (_balance > floor * GetThreshold())
            break;
        ++grade;
    }
    return grade;
}

void FinanceController::AdjustFinancialHealth()
{
    const int before = std::exchange(_financialHealth, GetCurrentFinancialHealth());
    // A lower number is a better grade, so a fall in the number raises the reputation. The step is
    // 5 however many grades were crossed.
    if (IsUsersClub() && _financialHealth != before)
        User().AdjustReputation(_financialHealth < before ? kReputationForRegrading : -kReputationForRegrading, true);
}

void FinanceController::SetCreateAClubBalance()
{
    _balance = 0;
    // With any fans at all, a balance of 0 lies between the floors of -1.5 and 1.5 thresholds and
    // gives grade 3. Storing it directly leaves the user's reputation alone.
    _financialHealth = GetCurrentFinancialHealth();
}

float FinanceController::GetFinancialHealthModifier(FinancialHealthMod type, const Club* forClub)
{
    const HealthGrade& grade = forClub ? Grade(forClub->Finances()._financialHealth) : kUngraded;
    switch (type) {
    case FinancialHealthMod::Wage: return grade.wageBudget;
    case FinancialHealthMod::Transfer: return grade.transferBudget;
    case FinancialHealthMod::TransferReinvest: return grade.transferReinvestment;
    default: return 1;
    }
}

std::string FinanceController::GetFinancialHealthString(int financialHealth)
{
    return Grade(financialHealth).name();
}

std::string FinanceController::GetFinancialHealthString() const
{
    return GetFinancialHealthString(_financialHealth);
}

Colour FinanceController::GetFinancialHealthStringColour() const
{
    return Colour::Rgb(Grade(_financialHealth).colour);
}

float FinanceController::GetWageCapMultiplier() const
{
    const float cap = Grade(_financialHealth).wageCap;
    if (!HasUser())
        return cap;
    const UserMessageData& season = UserMsgData();
    // Grade 3 with one billionaire and one granted request comes to 1.25 + 0.15 + 0.05 = 1.45,
    // shown as 45%.
    return cap + (_parentClub->IsCustomClub() ? kCustomClubWageCap : 0) +
           kWageCapPerBillionaire * season.BillionaireInvestmentsThisSeason +
           kWageCapPerGlobalInvestor * season.GlobalInvestmentsThisSeason +
           kWageCapPerMillionaire * season.MillionaireInvestmentsThisSeason +
           kWageCapPerRequest * season.BoardWageCapIncreasesThisSeason;
}

std::string FinanceController::GetWageCapMultiplierText() const
{
    return FormatPercent(RoundToInt((GetWageCapMultiplier() - 1) * 100));
}

int FinanceController::GetFinancialConfidence() const
{
    // Every sum is judged per fan, and weighs more the lower the club plays.
    const float fans = std::max(_parentClub->_fanbase, 1);
    const float tier = _parentClub->GetTier(true);

    const float result = Clamp(GetAnnualNet() / fans * (tier * 0.5f), -10, 10);
    // Grade 1 starts the total at 90, and each worse grade takes off 18, down to 18 for grade 5.
    const float health = 108 - 18 * _financialHealth;
    // Unlike the other sums, this one has no limit of its own before the final clamp.
    const float wageRoom = GetRemainingWageBudget(true) / fans * tier;
    const float transferRoom = Clamp(GetRemainingTransferBudget(true) / fans * tier, -10, 10);
    const float cash = Clamp(_balance / fans * (tier * 0.5f), -15, 20);
    return ToInt(Clamp(result + health + wageRoom + transferRoom + cash, 5, 99));
}

bool FinanceController::ShouldForceSell() const
{
    if (!_parentClub || (HasUser() && User().IsChairman()))
        return false;
    const int style = _parentClub->_boardStyle;
    // A style outside 1 to 5 falls back on the last limit, 38, at which the board steps in
    // soonest.
    return GetFinancialConfidence() <= kForcedSaleLimits[style >= 1 && style <= 5 ? style - 1 : 4];
}
