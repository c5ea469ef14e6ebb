// What a player is worth. Every figure is a multiple of a club's average wage.

#include "game/core/Player.h"
#include "game/core/PlayerValues.h"

#include "base/Rounding.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/squad/SquadController.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int kStarRating = 84; // Above it a player is a star anywhere.
constexpr int kStarMargin = 5;  // So is one this far ahead of his club.
constexpr int kLastPeakAge = 29;
constexpr int kLastYouthAge = 21;
// Keeps weak or old players at a small positive worth where the sums would fall to zero or below.
constexpr float kLowestFactor = 0.05f;
constexpr float kHighestLevelFactor = 1.3f;

float AverageWage(const Club& club)
{
    return club.Finances().GetAverageWageForValuations();
}

int RoundValue(float value)
{
    // Cut to a whole number, then rounded, and only then raised to the minimum, so the result is
    // never below minTransferValue.
    const int rounded = Utils::RoundToSignificantFigure(std::trunc(value));
    return std::max(rounded, Player::minTransferValue);
}

float AgePenalty(int age)
{
    // Zero up to 29, then 0.05 less a year: 33 gives -0.2. It is never positive, so callers add
    // it.
    return 0.05f * std::min(kLastPeakAge - age, 0);
}

/// What the lowest fee for a player takes from his club, each asked for when first needed: asking for the club's
/// rating may work it out, and that must happen when a valuation of his alone would do it.
class ClubTerms {
public:
    // Holds only a reference, so the club must outlive these terms.
    explicit ClubTerms(const Club& club) : _club(club) {}

    const Club& GetClub() const { return _club; }
    float AverageWage()
    {
        if (!_averageWage)
            _averageWage = ::AverageWage(_club);
        return *_averageWage;
    }
    int Rating()
    {
        if (!_rating)
            _rating = _club.GetClubRating();
        return *_rating;
    }

private:
    const Club& _club;
    std::optional<float> _averageWage;
    std::optional<int> _rating;
};

/// `Player::GetMinTransferFee` of a player at `terms`'s club, which is his own.
int MinTransferFee(const Player& player, bool listed, ClubTerms& terms)
{
    // Returns before the club's rating is asked for, and without the rounding or the minimum that
    // the other cases get.
    if (player._squadStatus == SquadStatus::None)
        return ToInt(8 * player._overall * terms.AverageWage());

    const float clubRating = static_cast<float>(terms.Rating());
    // The fee leans on potential: 80 with a potential of 83 counts as 82 here and as 81.5 halfway.
    const float mostlyPromise = (player._overall + 2 * player._potential) / 3;
    const float halfway = (player._overall + player._potential) / 2;
    float level;
    if (player._squadStatus == SquadStatus::Prospects)
        level = std::max(1 + 0.05f * (mostlyPromise - clubRating), kLowestFactor);
    else if (player._overall > clubRating)
        level = std::min(1 + 0.04f * (mostlyPromise - clubRating) + AgePenalty(player.GetAge()), kHighestLevelFactor);
    else
        level = std::max(1 + 0.06f * (halfway - clubRating) + AgePenalty(player.GetAge()), kLowestFactor);

    float multiple;
    // Listing a player makes him cheaper twice over, by a smaller multiple and by a figure that
    // leans less on potential; for surplus players only the multiple drops.
    if (player._squadStatus == SquadStatus::FirstString)
        multiple = listed ? 6 * halfway : 8 * mostlyPromise;
    else if (player._squadStatus == SquadStatus::Prospects)
        multiple = listed ? 3 * halfway : 4 * mostlyPromise;
    else if (player._squadStatus == SquadStatus::Surplus)
        multiple = (listed ? 3 : 4) * player._overall;
    else
        multiple = listed ? 4 * halfway : 6 * mostlyPromise;
    // `Player::IsStarPlayer`, whose squad status is set here.
    const int rating = player.GetRoundedOverallRating();
    if (rating > kStarRating || rating >= terms.Rating() + kStarMargin)
        multiple *= player._squadStatus == SquadStatus::FirstString ? 1.6f : 1.4f;

    // Take a first-string player of 27, rated 80 with potential 83, unlisted and no star, at a
    // club rated 76. His level is 1 + 0.04 * 6 = 1.24, the factor 1.116 and the multiple 8 * 82 =
    // 656, so the fee is about 732 average wages before rounding.
    const float factor = 0.9f * std::max(level - player.GetLowRatingModifier(), kLowestFactor);
    return RoundValue(multiple * terms.AverageWage() * factor);
}

} // namespace

bool Player::IsStarPlayer() const
{
    if (!_currentClub)
        return false;
    // Although const, this can update the statuses of the whole squad, so code that reads
    // _squadStatus may find it changed after a star test.
    if (_squadStatus == SquadStatus::None)
        _currentClub->Squad().UpdateSquadStatuses(false);
    const int rating = GetRoundedOverallRating();
    // A rating of 85 is enough at any club, while 78 is enough only where the club is rated 73 or
    // less.
    return rating > kStarRating || rating >= _currentClub->GetClubRating() + kStarMargin;
}

float Player::GetLowRatingModifier() const
{
    // Starts with a step: nothing at 55, just over 0.25 right below it, 0.5 at 50 and 1 at 40.
    return _overall < 55 ? (60 - _overall) / 20 : 0;
}

float Player::GetAgePenalty() const
{
    return AgePenalty(GetAge());
}

int Player::GetGenericPlayerValuation() const
{
    return _currentClub ? GetGenericPlayerValuationAt(*_currentClub) : 0;
}

int Player::GetGenericPlayerValuationAt(const Club& club) const
{
    const float clubRating = club.GetClubRating();
    // Weighs present ability double, the reverse of the minimum fee, which weighs potential
    // double.
    const float mostlyPresent = (2 * _overall + _potential) / 3;
    float level;
    if (_squadStatus == SquadStatus::Prospects)
        level = std::max(1 + 0.05f * (mostlyPresent - clubRating), 0.04f);
    else if (_overall > clubRating)
        level = std::min(1 + 0.04f * (_overall - clubRating) + GetAgePenalty(), kHighestLevelFactor);
    else
        level = std::max(1 + 0.06f * (mostlyPresent - clubRating) + GetAgePenalty(), kLowestFactor);

    // At his own club the star test first brings an unset squad status up to date.
    const int rating = GetRoundedOverallRating();
    const bool isStar =
        &club == _currentClub ? IsStarPlayer() : rating > kStarRating || rating >= club.GetClubRating() + kStarMargin;
    const float star = isStar ? 1.5f : 1;
    const float unit = AverageWage(club) * std::max(0.9f * (level - GetLowRatingModifier()), kLowestFactor);
    const float halfway = (_overall + _potential) / 2;
    // Reads the status after the star test, so at his own club it sees one that the test has just
    // set. An unset status skips the rounding and the minimum.
    switch (_squadStatus) {
    case SquadStatus::None: return ToInt(4 * mostlyPresent * unit);
    case SquadStatus::FirstString: return RoundValue(star * 7 * _overall * unit);
    case SquadStatus::Prospects: return RoundValue(4 * halfway * unit);
    case SquadStatus::Surplus: return RoundValue(star * 5 * _overall * unit);
    default: return RoundValue(star * 6 * halfway * unit);
    }
}

int Player::GetBaseValueToClub(const Club& club) const
{
    const float lead = _overall - club.GetClubRating();
    // At least 1/6, since the lead over 84 counts as no less than 1; a rating of 90 gives 1. Star
    // status is judged at his present club, not at the one passed in.
    const float bonus = std::max(_overall - kStarRating, 1.0f) / 6 + (IsStarPlayer() ? 2.5f : 0);

    float level, multiple = 6, ability = _overall;
    // Up to 21, potential is added to ability in full, which nearly doubles the value, and there
    // is no cap on the level.
    if (GetAge() <= kLastYouthAge) {
        level = std::max(0.05f * lead, -0.96f);
        ability += _potential;
    } else if (lead > 0) {
        // Each point of lead adds 8 percent, up to half as much again, which a player with no age
        // penalty reaches at a lead of 6.25.
        level = std::min(0.08f * lead + GetAgePenalty(), 0.5f);
    } else {
        level = std::max(0.05f * lead + GetAgePenalty(), -0.96f);
        multiple = 5.5f;
    }

    const float factor = std::max(1 + level - GetLowRatingModifier(), kLowestFactor);
    float value = (bonus + multiple) * ability * AverageWage(club) * factor;
    // The user's own prospects count half. The minimum is applied after the halving, so it still
    // holds.
    if (_squadStatus == SquadStatus::Prospects && IsMyClub(_currentClub))
        value /= 2;
    return ToInt(std::max<float>(value, minTransferValue));
}

int Player::GetMinTransferFee(bool listed) const
{
    if (!_currentClub)
        return 0;
    ClubTerms terms(*_currentClub);
    return MinTransferFee(*this, listed, terms);
}

int Player::GetMinFeeThatTheClubWillAccept() const
{
    const float lowestShare = IsStarPlayer() ? 0.9f : 0.5f;
    // Half the fee plus a quarter for each year of contract: 12 months give 0.75, and 36 or more
    // the full 1.25. A star never goes below 0.9, however little time is left.
    const float share = std::clamp(0.5f + 0.25f * GetRemainingContractMonths() / 12, lowestShare, 1.25f);
    const float fee = share * GetMinTransferFee(IsTransferListed());
    // For a listed player the asking price is a ceiling, so the club takes no more than it asked.
    return RoundWage(IsTransferListed() ? std::min<float>(fee, _listedValue) : fee);
}

void Player::UpdateValue()
{
    // These two keep other figures in the field: the asking price while listed and the wages while
    // on loan.
    if (!IsTransferListed() && !IsOnLoan())
        _listedValue = GetMinTransferFee(false);
}

void UpdateValues(std::span<Player* const> players)
{
    std::optional<ClubTerms> terms;
    for (Player* player : players) {
        if (player->IsTransferListed() || player->IsOnLoan())
            continue;
        if (!player->_currentClub) {
            player->_listedValue = 0;
            continue;
        }
        // Terms are kept only while the club stays the same, so players grouped by club save the
        // most work. A mixed order gives the same steps, but asks the clubs again.
        if (!terms || &terms->GetClub() != player->_currentClub)
            terms.emplace(*player->_currentClub);
        player->_listedValue = MinTransferFee(*player, false, *terms);
    }
}
