// A staff member's contract, what he costs and what it costs to let him go.

#include "game/core/Staff.h"

#include "base/Enums.h"
#include "base/Lists.h"
#include "base/Random.h"
#include "game/calendar/DateManager.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Contract.h"
#include "game/core/Utils.h"
#include "game/messages/news/SocialMediaNews.h"
#include "game/squad/staff/StaffController.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kStandInContractEndYear = 2001;
constexpr Date kStandInContractStart(2017, 6, 7);
constexpr int kFirstRetirementAge = 60;
constexpr int kDaysWithoutSeverance = 31;
constexpr float kHighestMinimumWage = 275'000;

/// Shares of a manager's wage, from Manager to AssistantManager2.
constexpr float kWageFactors[] = {1, 0.35f, 0.3f, 0.06f, 0.25f, 0.15f, 0.45f, 0.08f, 0.1f, 0.25f, 0.35f};
constexpr float kWageFactorOfOtherRoles = 0.1f;

} // namespace

void Staff::InitialiseContract()
{
    _contractEndDate = Contract::EndDate(_contractEndDate.IsSet() ? _contractEndDate.Year() : kStandInContractEndYear);
}

void Staff::SetContract(Date startDate, Date endDate)
{
    _contractStartDate = startDate;
    _contractEndDate = endDate;
    _wontRenew = false;
}

void Staff::ExtendContract(int years, int withAlternateSigningOnFee)
{
    _contractEndDate = _contractEndDate.AddYears(years);
    _wontRenew = false;
    if (_currentClub)
        Contract::PayExtensionFees(*_currentClub, _wage, years, withAlternateSigningOnFee);
}

int Staff::GetContractExpiryYear() const
{
    return _contractEndDate.Year();
}

std::string Staff::GetContractStartDateString() const
{
    if (!_currentClub)
        return "-";
    return (_contractStartDate.IsSet() ? _contractStartDate : kStandInContractStart).ToShortString();
}

std::string Staff::GetContractExpiryYearString() const
{
    return _currentClub && GetContractExpiryYear() > 1 ? std::to_string(GetContractExpiryYear()) : "-";
}

std::string Staff::GetContractExpiryDateString() const
{
    return _currentClub ? Contract::WrittenEnd(_contractEndDate).ToShortString() : "-";
}

std::string Staff::GetContractExpiryMonthYearString() const
{
    return _currentClub ? Contract::WrittenEnd(_contractEndDate).Format("MMMM yyyy") : "-";
}

int Staff::GetTimeInJob() const
{
    return IsFreeAgent() ? -1 : Today() - _contractStartDate;
}

int Staff::GetRemainingContractDays() const
{
    return IsFreeAgent() ? 0 : std::max(_contractEndDate - Today(), 0);
}

int Staff::GetDaysToContractDeadline() const
{
    return _rating + GetAge() - 20;
}

Utils::ContractStatus Staff::GetContractStatus() const
{
    using enum Utils::ContractStatus;
    if (!_currentClub)
        return FreeAgent;
    if (_retiring)
        return Retiring;
    if (_wontRenew || GetRemainingContractDays() < GetDaysToContractDeadline())
        return WontRenew;
    return GetRemainingContractMonths() < Contract::kMonthsWhenExpiring ? Expiring : UnderContract;
}

std::string Staff::GetContractStatusString() const
{
    return Utils::GetContractStatusString(GetContractStatus());
}

void Staff::SetWontRenewContract()
{
    _wontRenew = true;
    if (SocialMediaNews::Covers(_currentClub))
        SocialMediaNews::NewMessage(
            {.entryType = SocialMediaNewsEntry::EntryType::NewsNoRenew, .club1 = _currentClub, .staff = this});
}

bool Staff::RetirementRoll() const
{
    const int yearsPastIt = GetAge() - kFirstRetirementAge + 1;
    return yearsPastIt > 0 && Random::Range(0, 100) < 10 * yearsPastIt;
}

float Staff::GetMinimumWage() const
{
    // A manager's wage doubles every three rating points up to 82, and then levels off.
    const float level = (_rating - 40) / 30.0f - 1.4f;
    const float wage = level < 0 ? 37'500 * std::exp2(10 * level) + 150 : 20'000 * (2 - std::exp2(-10 * level)) + 50;
    return std::clamp<float>(wage, minStaffWage, kHighestMinimumWage) * GetWageModifier(_position);
}

float Staff::GetWageModifier(StaffType role)
{
    return Index(role) < Count(kWageFactors) ? kWageFactors[Index(role)] : kWageFactorOfOtherRoles;
}

WageDemands Staff::GetNewMinimumAndAgentDemands(const Club& biddingClub, StaffType forRole)
{
    const bool employed = _currentClub && !IsFreeAgent();
    const bool renewing = employed && _currentClub == &biddingClub;
    float baseWage = _wage;
    if (employed)
        baseRatingModifier = renewing ? 1.15f : 1.2f;
    else
        baseWage = std::max<float>(GetMinimumWage() * ((_rating - 40) / -50.0f + 2.1f), minStaffWage);

    const float standing = std::clamp(0.05f * (_rating - biddingClub.GetClubRating()), -0.4f, 0.35f);
    const float firmness = std::clamp(standing / 3, 0.08f, 0.28f);
    WageDemands demands =
        Contract::Demand(baseRatingModifier + standing, renewing, IsMyClub(_currentClub), [&](float markUp) {
            return SetPlayerMinWageFromModifier(biddingClub, markUp, firmness, renewing, baseWage, forRole);
        });
    if (renewing && IsMyClub(_currentClub) && forRole != _position)
        demands.agentDemands = std::max(demands.agentDemands, _wage);
    return demands;
}

WageDemands Staff::SetPlayerMinWageFromModifier(const Club& biddingClub, float ratingModifier, float minWageMod,
                                                bool renewing, float baseWage, StaffType forRole) const
{
    const float rise =
        (FinanceController::GetBoardRecommendWageForStaffFromClub(*this, biddingClub, forRole) - baseWage) / 1.6f;
    const float hopedFor = ((ratingModifier - 1) / 2.8f + 1) * (baseWage + (renewing ? std::max(rise, 0.0f) : rise));
    const float minimumWage = GetMinimumWage();
    const int asked =
        Contract::RoundWage(std::max(std::trunc(minimumWage) * 1.3f, std::trunc(hopedFor * ratingModifier)));
    return Contract::Settle({.hopedFor = hopedFor,
                             .asked = asked,
                             .minimumWage = minimumWage,
                             .firmness = minWageMod,
                             .renewing = renewing,
                             .morale = _morale});
}

int Staff::GetDefaultSeverence() const
{
    if (GetRemainingContractDays() < kDaysWithoutSeverance ||
        (_retiring && DateManager::GetDaysUntilEndOfSeason() < kDaysWithoutSeverance))
        return 0;
    float severance = static_cast<float>(GetRemainingContract()) * _wage;
    if (_position != StaffType::Manager)
        severance *= std::max(_morale / 100, 0.25f);
    if (StaffController::IsSupportRole(GetStaffRole(true)))
        severance *= 0.75f;
    return Utils::RoundSeverence(severance);
}
