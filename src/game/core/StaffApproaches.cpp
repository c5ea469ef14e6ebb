// How a staff member and his club answer another club's interest.

#include "game/core/Staff.h"

#include "base/Rounding.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"

#include <algorithm>

namespace {

constexpr float kPersuasionAllowance = 2.5f;
constexpr float kAppealPerTier = 2.5f;
constexpr float kAppealWorthAMove = 1.5f;
constexpr float kReluctantClubsMarkUp = 1.5f;
constexpr float kLowestMoraleToRenew = 20;

/// 4 for an ended contract, less 2 for each year left.
float NearnessOfContractEnd(const Staff& staff)
{
    return 4 - 2 * staff.GetRemainingContractMonths() / 12.0f;
}

} // namespace

float Staff::GetWillingnessOfClubToPart() const
{
    const Club& club = *_currentClub;
    float willingness = std::max((club.Finances()._financialHealth - 1) * 2, 0) + NearnessOfContractEnd(*this);
    willingness += std::clamp<float>(club.GetClubRating() - GetRating(), -1, 4.5f);

    const int month = Today().Month();
    const bool tableHasTakenShape = month > 10 || month <= 5;
    if (tableHasTakenShape)
        willingness += (club._leagueRank + 4 - club._expectedRank) * 0.25f;
    return willingness;
}

Staff::Compensation Staff::GetCompensationValue(const Club& biddingClub) const
{
    using enum StaffCompensationResponse;
    if (!_currentClub)
        return {};

    const float wagesLeft = static_cast<float>(GetRemainingContract()) * _wage;
    const float amount = wagesLeft * 0.75f * (1 + (_rating - biddingClub.GetClubRating()) * 0.02f);
    const float resolve = 7.5f - _currentClub->_boardType;
    if (!IsMyClub(&biddingClub) || GetWillingnessOfClubToPart() > resolve)
        return {AcceptOffer, Utils::RoundToSignificantFigure(amount)};
    return {GetWillingnessOfClubToPart() > resolve / 2 ? AcceptLargeOffer : RejectOffer,
            Utils::RoundToSignificantFigure(amount * kReluctantClubsMarkUp)};
}

float Staff::GetAttractiveness(const Club& interestedClub) const
{
    const float squad = interestedClub.GetClubRating();
    const float size = interestedClub.GetClubSizeRating();
    float appeal = IsMyClub(&interestedClub) ? (User().GetRating() * 1.2f + squad * 3 + size * 2.8f) / 7
                                             : (squad * 2.5f + size * 3.5f) / 6;
    appeal += interestedClub.GetFacilitiesReputation() / 1.5f;
    if (_currentClub && _currentClub->GetCurrentLeague() && interestedClub.GetCurrentLeague())
        appeal += kAppealPerTier * std::max(_currentClub->GetTier(true) - interestedClub.GetTier(true), 0);
    return appeal;
}

float Staff::GetAtrractivenessWithMorale() const
{
    if (!IsMyClub(_currentClub) || !_currentClub->GetManager() || _morale < kLowestMoraleToRenew)
        return 0;
    const Club& club = *_currentClub;
    const float appeal = (User().GetRating() + club.GetClubRating() * 3 + club.GetClubSizeRating() * 3) / 7 +
                         (club.GetFacilitiesReputation() / 1.5f + 6) + (_morale - 50) * 0.2f;
    return appeal >= _rating ? appeal : 0;
}

bool Staff::IsStaffMemberAtractedToNewContract() const
{
    return !_wontRenew && GetAtrractivenessWithMorale() > 0;
}

float Staff::GetAppealOfMove(const Club& club, StaffType role) const
{
    const Club& own = *_currentClub;
    return (club.GetClubSizeRating() - own.GetClubSizeRating()) * 0.125f +
           (club.GetClubRating() - own.GetClubRating()) / 10.0f + NearnessOfContractEnd(*this) +
           (own.Finances()._financialHealth - club.Finances()._financialHealth) / 3.0f +
           (GetRoleRank(role) - GetRoleRank(_position)) / 3;
}

ClubApproachResponse Staff::GetApproachResponsForRole(const Club* interestedClub, StaffType role) const
{
    using enum ClubApproachResponse;
    if (!interestedClub || !HasUser() || GetRoleType(role) != GetStaffType() || _lastClub == interestedClub->_clubID)
        return NotInterested;
    if (_currentClub && GetAppealOfMove(*interestedClub, role) < kAppealWorthAMove)
        return NotInterested;

    const float appeal = GetAttractiveness(*interestedClub);
    const bool keen = appeal >= _rating || (IsMyClub(interestedClub) && User().HasPaidToApproachPlayerStaff(_staffID));
    if ((!keen && _rating > appeal + kPersuasionAllowance) || !WillStaffAcceptRoleFromClub(role, interestedClub))
        return NotInterested;
    return keen ? Interested : Persuadable;
}
