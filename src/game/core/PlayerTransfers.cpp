// A player's place in the transfer market: listings, loans, what draws him to a club and what the user knows of him.

#include "game/core/Player.h"

#include "game/calendar/DateManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/squad/SquadController.h"
#include "game/squad/market/TransferMarket.h"

namespace {

constexpr float kLoanAllowance = 3;          // A club may be this much below him and still do for a loan,
constexpr float kPersuasionAllowance = 2.5f; // this much and talk him into a move,
constexpr float kRenewalAllowance = 4;       // and this much and keep him.
// Added for each tier by which the club stands above his present one.
constexpr float kAppealPerTier = 4;
constexpr float kHomeCountryAppeal = 1.5f;
constexpr float kLowestMoraleToRenew = 20;

constexpr Colour notInterested{25 / 255.0f, 7 / 255.0f, 144 / 255.0f, 1};
constexpr Colour veryInterested{21 / 255.0f, 144 / 255.0f, 7 / 255.0f, 1};
// The lead of appeal over ambition, in rating points, at which the colour is fully that of a very
// interested player.
constexpr float interestedRange = 2;

} // namespace

void Player::TransferListPlayer(int askingPrice)
{
    // Only a player with no transfer state can be listed. A block or a loan stands, and a second
    // call does not change the price of one already listed.
    if (_transferState != TransferState::None)
        return;
    _transferState = TransferState::Listed;
    _listedValue = askingPrice;
    TransferMarket::ListPlayer(*this);
}

void Player::Unlist()
{
    // Clears whatever state he had, a block included, which is why the callers here first check
    // that he is listed.
    _transferState = TransferState::None;
    TransferMarket::UnlistPlayer(*this);
}

void Player::BlockTransfers()
{
    // Has to come before the new state is set, since Unlist resets it to None.
    if (IsTransferListed())
        Unlist();
    _transferState = IsOnLoan() ? TransferState::OnLoanBlocked : TransferState::Blocked;
}

void Player::LoanOut()
{
    if (IsTransferListed())
        Unlist();
    // A block survives the loan as OnLoanBlocked, from which RemoveFromLoan turns it back into
    // Blocked.
    _transferState = _transferState == TransferState::Blocked ? TransferState::OnLoanBlocked : TransferState::OnLoan;
    // During a loan this field holds his wages, not a fee; UpdateValue leaves players on loan
    // alone so that it is not overwritten.
    _listedValue = _wages;
}

void Player::RemoveFromLoan()
{
    if (IsOnLoan())
        _transferState = _transferState == TransferState::OnLoan ? TransferState::None : TransferState::Blocked;
}

void Player::ResetPlayerTransferState()
{
    if (IsTransferListed())
        Unlist();
    // Drops a block but keeps a loan.
    _transferState = IsOnLoan() ? TransferState::OnLoan : TransferState::None;
}

bool Player::IsLoanedOutFrom(const Club* club) const
{
    // A null club gives false, so the result of MyClub() can be passed without a check.
    return club && club->Squad().IsLoanedOutFromThisClub(*this);
}

Date Player::LoanExpiryDate(int loanExpiryMonth)
{
    const Date seasonEnd = DateManager::GetEndOfSeasonDate();
    // No month given, or the month in which the season ends, means 31 May of the year the season
    // ends.
    if (loanExpiryMonth <= 0 || loanExpiryMonth == seasonEnd.Month())
        return Date(seasonEnd.Year(), 5, 31);
    // A month earlier in the calendar than today's falls in the next year: asked in November,
    // month 1 gives 31 January of the year after. The current month stays in this year.
    const int year = Today().Year() + (loanExpiryMonth < Today().Month());
    return Date(year, loanExpiryMonth, Date::DaysInMonth(year, loanExpiryMonth));
}

bool Player::IsPlayerLoanable() const
{
    if (!_currentClub || IsOnLoan())
        return false;
    return _squadStatus == SquadStatus::Prospects || (IsTransferListed() && GetRemainingContractDays() < 365);
}

bool Player::IsPlayerLoanableByClub(const Club* interestedClub, bool includeUnlistedProspects) const
{
    if (!IsPlayerLoanable() || !(includeUnlistedProspects || IsTransferListed()) || !TransferMarket::IsOpen())
        return false;
    // Appeal and rating share one scale: a player rated 70 needs a club with an appeal of at least
    // 67.
    return interestedClub && HasUser() &&
           GetAttractiveness(interestedClub) + kLoanAllowance >= GetRoundedOverallRating();
}

float Player::GetAttractiveness(const Club* club) const
{
    if (!club)
        return 0;
    float appeal = club->GetClubAttractiveness();

    // Veterans ask less of a club, the young more.
    const int age = GetAge();
    // Both divisions are between whole numbers, so appeal moves in full points: 33 adds 2, 23
    // takes off 1, and ages 24 to 30 change nothing.
    if (age > 29)
        appeal += (age - 29) / 2;
    else if (age < 28)
        appeal += (age - 28) / 5;

    // Going from tier 3 to tier 1 adds 8. The floor of 0 means that a step down costs nothing
    // here.
    if (_currentClub && _currentClub->GetCurrentLeague() && club->GetCurrentLeague())
        appeal += kAppealPerTier * std::max(_currentClub->GetTier(true) - club->GetTier(true), 0);

    // The sum is 2.5 for a club in both his present club's country and his own, 1 or 1.5 for just
    // one of them, and -1.5 for neither. A club in tier 1 feels half of it, for good or ill.
    float country = _currentClub && _currentClub->GetCountry() == club->GetCountry() ? 1 : 0;
    if (_countryID == club->GetCountry())
        country += kHomeCountryAppeal;
    if (country == 0)
        country = -kHomeCountryAppeal;
    return appeal + (club->_tier == 1 ? country / 2 : country);
}

ClubApproachResponse Player::GetApproachResponsForRole(const Club* interestedClub) const
{
    if (!interestedClub || !HasUser())
        return ClubApproachResponse::NotInterested;
    // His last club is settled before any appeal is weighed: an option to buy wins him, and
    // otherwise a free agent will not go back, even if the user has paid for the approach.
    if (_lastClubID == interestedClub->_clubID) {
        if (_optionToBuy)
            return ClubApproachResponse::Interested;
        if (IsFreeAgent())
            return ClubApproachResponse::NotInterested;
    }

    const float appeal = GetAttractiveness(interestedClub);
    const int ambition = GetRoundedOverllRatingWithPotential();
    if (appeal >= ambition || (IsMyClub(interestedClub) && User().HasPaidToApproachPlayerStaff(_pID)))
        return ClubApproachResponse::Interested;
    // With an ambition of 75, an appeal of 75 makes him interested, 72.5 persuadable and 72
    // neither.
    return appeal + kPersuasionAllowance >= ambition ? ClubApproachResponse::Persuadable
                                                     : ClubApproachResponse::NotInterested;
}

bool Player::IsPlayerAttractedToNewContract() const
{
    const Club* myClub = MyClub();
    // A player the user has loaned out plays elsewhere but can still renew, so he passes too.
    if (!IsMyClub(_currentClub) && !IsLoanedOutFrom(myClub))
        return false;
    if (_wontRenew || !myClub->GetManager() || _morale < kLowestMoraleToRenew)
        return false;
    // Measured against his rating with potential: one who counts as 78 stays for an appeal of 74.
    return GetAttractiveness(myClub) + kRenewalAllowance >= GetRoundedOverllRatingWithPotential();
}

Colour Player::GetAttractedColour(const Club* interestedClub) const
{
    if (GetApproachResponsForRole(interestedClub) != ClubApproachResponse::Interested)
        return notInterested;
    const float margin = GetAttractiveness(interestedClub) - GetRoundedOverllRatingWithPotential();
    // A margin of 0 gives a doubt of 1, the colour of no interest; 1 gives an even mix and 2 the
    // full colour of interest.
    const float doubt = 1 - margin / interestedRange;
    return {Lerp(veryInterested.r, notInterested.r, doubt), Lerp(veryInterested.g, notInterested.g, doubt),
            Lerp(veryInterested.b, notInterested.b, doubt), 1};
}

bool Player::PlayerScouted() const
{
    return _clubID == kSecondYearScholarClub || IsMyClub(_currentClub) || IsTransferListed() ||
           IsLoanedOutFrom(MyClub()) ||
           TransferMarket::IsScoutReportAvailable(_pID, PlayerScoutReportType::ScoutReport);
}

bool Player::CanGetPotentialReport() const
{
    // From 23 to 25 he must still have room to grow: 70 of a potential 75 is 0.933 and passes, 71
    // is 0.947 and does not. From 26 there is no report.
    return GetAge() < 23 || (GetAge() < 26 && _overall / _potential < 0.94f);
}
