// A player's contract, and the wages he expects and demands.

#include "game/core/Player.h"

#include "base/Random.h"
#include "base/Rounding.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Contract.h"
#include "game/core/Utils.h"
#include "game/core/World.h"
#include "game/messages/news/SocialMediaNews.h"

#include <algorithm>
#include <cmath>

namespace {

// Added to rating and age in GetDaysToContractDeadline: a player rated 75 and aged 28 gets 75 + 15
// + 28 = 118 days.
constexpr int kDeadlineBaseDays = 15;
constexpr int kPoorFinancialHealth = 4;
constexpr int kLowestScholarWage = 150;
constexpr float kHighestMinimumWage = 270'000;

} // namespace

void Player::InitialiseContract()
{
    // Only the year of a stored date is kept; Contract::EndDate supplies the rest. An unset date
    // stays unset.
    if (_contractEndDate.IsSet())
        _contractEndDate = Contract::EndDate(_contractEndDate.Year());
}

void Player::SetContract(Date startDate, Date endDate)
{
    _contractStartDate = startDate;
    _contractEndDate = endDate;
    _wontRenew = false;
}

void Player::RandomizeInitialContractExpiry(int earliestYear, int latestYear)
{
    _contractEndDate = Contract::EndDate(Random::Range(earliestYear, latestYear + 1));
}

void Player::ExtendContract(int years, int withAlternateSigningOnFee)
{
    // Years are added to the old end date, not to today. The start date stays, so GetTimeInJob
    // keeps counting across a renewal.
    _contractEndDate = _contractEndDate.AddYears(years);
    _wontRenew = false;
    // A player out on loan is renewed by the club that holds his contract, which pays for it.
    Club* holder = IsOnLoan() ? FindClub(_lastClubID) : _currentClub;
    if (holder)
        Contract::PayExtensionFees(*holder, GetContractWage(), years, withAlternateSigningOnFee);
}

int Player::GetContractExpiryYear() const
{
    return _contractEndDate.Year();
}

std::string Player::GetContractExpiryYearString() const
{
    // The condition groups as (club or scholar), so a scholar without a club still shows a year.
    return _currentClub || IsScholar() ? std::to_string(GetContractExpiryYear()) : "-";
}

int Player::GetRemainingContractDays() const
{
    return IsFreeAgent() ? 0 : std::max(_contractEndDate - Today(), 0);
}

// Zero means no deadline. GetContractStatus asks for fewer days than this and remaining days stop
// at 0, so a willing player of the user's club who is rated below it can't become WontRenew by
// running down his contract.
int Player::GetDaysToContractDeadline() const
{
    if (!_currentClub)
        return 0;
    const int rating = GetRoundedOverallRating();
    if (IsMyClub(_currentClub) && !GetWontRenewContract() && rating < _currentClub->GetClubRating())
        return 0;
    return rating + kDeadlineBaseDays + GetAge();
}

int Player::GetTimeInJob() const
{
    // -1 sets a free agent apart from a player who signed today, who gets 0.
    return IsFreeAgent() ? -1 : Today() - _contractStartDate;
}

void Player::SetWontRenewContract()
{
    _wontRenew = true;
    if (SocialMediaNews::Covers(_currentClub))
        SocialMediaNews::NewMessage(
            {.entryType = SocialMediaNewsEntry::EntryType::NewsNoRenew, .club1 = _currentClub, .player = this});
}

// The first match wins, so the order of the tests is the priority: a transfer-listed player out on
// loan reports OnLoan, and a scholar without a club reports YouthPlayer, not FreeAgent.
Utils::ContractStatus Player::GetContractStatus() const
{
    using enum Utils::ContractStatus;
    if (IsScholar())
        return YouthPlayer;
    if (!_currentClub)
        return FreeAgent;
    if (IsOnLoan())
        return OnLoan;
    if (IsTransferListed())
        return TransferListed;
    if (_retiring)
        return Retiring;
    if (_wontRenew || GetRemainingContractDays() < GetDaysToContractDeadline())
        return WontRenew;
    return GetRemainingContractMonths() < Contract::kMonthsWhenExpiring ? Expiring : UnderContract;
}

std::string Player::GetContractStatusString() const
{
    return Utils::GetContractStatusString(GetContractStatus());
}

float Player::GetMinimumWage() const
{
    // This estimate has a random part, so two calls can differ; the curve below gives the same
    // wage for the same rating.
    if (IsScholar() && MyClub())
        return GetWageEstimateForClub(*MyClub());

    // The wage doubles every three rating points up to 82.
    const float level = std::clamp((_overall - 40) / 30, 0.0f, 1.6f) - 1.4f;
    // At 73 the level is -0.3 and the curve 1/8, giving 6,300. From 82 the second formula takes
    // over: 60,000 at 82, 80,000 at 85 and 120,000 from 88, where the clamp stops the rise.
    const float curve = std::exp2(10 * level);
    const float wage = level < 0 ? std::max(50'000 * curve + 50, 250.0f) : 20'000 * (curve + 2);
    const float rounded = Utils::RoundToSignificantFigure(wage);
    // A wage that rounding would lower is returned unrounded, so rounding can't undercut the
    // curve.
    return rounded < wage ? wage : std::min(rounded, kHighestMinimumWage);
}

// Each call rolls new random factors, so a caller that needs a steady figure must keep the result.
int Player::GetWageEstimateForClub(const Club& club, bool forInit) const
{
    const FinanceController& finances = club.Finances();
    const bool poorHealth = forInit && finances._financialHealth >= kPoorFinancialHealth;
    const float budget = poorHealth ? poorHealthBudgetMultiplier : standardBudgetMultiplier;

    const float lead = _overall - club.GetClubRating();
    const bool keyPlayer = lead > -1;
    const float spread = keyPlayer ? Random::Range(1.3f, 1.5f) : Random::Range(1.2f, 1.25f);
    // A lead of 5 gives a key player a factor of 1.75 to 2. A player 10 points below the club gets
    // 0.3 to 0.5.
    const float factor = keyPlayer ? std::clamp(1 + Random::Range(0.15f, 0.2f) * lead, 0.1f, 3.0f)
                                   : std::clamp(1 + Random::Range(0.05f, 0.07f) * lead, 0.15f, 1.9f);

    const int wage = std::max(ToInt(budget * spread * finances.GetAverageWage() * factor), minPlayerWage);
    if (!IsScholar())
        return wage;
    // The better a scholar is than the club, the larger the cut: a lead of 5 leaves 70%, a lead of
    // 10 or more 40%. At or below the club's rating he keeps the full wage.
    return std::max(ToInt(wage * std::clamp(1 - 0.06f * lead, 0.4f, 1.0f)), kLowestScholarWage);
}

int Player::RoundWage(float wage)
{
    return Contract::RoundWage(wage);
}

WageDemands Player::GetNewMinimumAndAgentDemands(const Club& biddingClub)
{
    const int rating = GetRoundedOverallRating();
    // A player loaned out by the bidding club counts as renewing, although he plays elsewhere.
    const bool renewing = _currentClub == &biddingClub || IsLoanedOutFrom(&biddingClub);
    float baseWage = GetContractWage();
    if (renewing) {
        baseRatingModifier = 1.1f;
    } else if (IsScholar()) {
        baseWage = GetWageEstimateForClub(MyClub() ? *MyClub() : biddingClub);
        baseRatingModifier = 1;
    } else if (_currentClub) {
        baseRatingModifier = 1.2f;
    } else {
        // A free agent has no wage to start from, so his minimum is scaled up, less so the better
        // he is: twice at 40, 1.4 times at 73, once at 95.
        baseWage = std::max<float>(GetMinimumWage() * ((rating - 40) / -55.0f + 2), minPlayerWage);
    }

    // Four points above the club gives 0.28, which lifts a renewing player's modifier from 1.1 to
    // 1.38.
    const float standing = std::clamp(0.07f * (rating - biddingClub.GetClubRating()), -0.4f, 0.5f);
    const float firmness = std::clamp(standing / 3, 0.05f, 0.28f);
    // The lambda captures locals by reference, so it must not be kept beyond this call.
    return Contract::Demand(baseRatingModifier + standing, renewing, IsMyClub(_currentClub), [&](float markUp) {
        return SetPlayerMinWageFromModifier(biddingClub, markUp, firmness, renewing, baseWage);
    });
}

WageDemands Player::SetPlayerMinWageFromModifier(const Club& biddingClub, float ratingModifier, float minWageMod,
                                                 bool renewing, float baseWage) const
{
    const float gap = GetWageEstimateForClub(biddingClub) - baseWage;
    // A renewing player ignores a lower estimate, while a new club's can pull the figure down: a
    // gap of -7,000 takes off 4,000 there and nothing on renewal.
    const float rise = renewing ? std::max(gap / 2.2f, 0.0f) : gap / 1.75f;
    const float lift = (ratingModifier - 1) / (renewing ? 5 : 4);
    // Age 18 gives 1.2, 28 gives 1, and from 33 it stays at 0.9.
    const float youth = std::clamp((28 - GetAge()) / 50.0f + 1, 0.9f, 1.25f);
    const float hopedFor = (1 + lift) * (baseWage + rise) * youth;

    // The modifier counts again here, in full, after its small share in the lift. With 10,000
    // hoped for, a modifier of 1.4 and a minimum of 12,000, the floor of 15,000 beats 14,000.
    const int asked = RoundWage(std::max(ToInt(hopedFor * ratingModifier), ToInt(1.25f * GetMinimumWage())));
    return Contract::Settle({.hopedFor = hopedFor,
                             .asked = asked,
                             .minimumWage = GetMinimumWage(),
                             .firmness = minWageMod,
                             .renewing = renewing,
                             .morale = _morale});
}

int Player::GetDisgruntledWageDemand(const Club& interestedClub) const
{
    if (!_currentClub)
        return 0;
    // A club of equal rating must offer 1.4 times his wage, one four points better 1.6 times.
    return RoundWage((1.4f + 0.05f * (interestedClub.GetClubRating() - _currentClub->GetClubRating())) * _wages);
}
