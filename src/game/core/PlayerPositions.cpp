// Which positions suit a player, and retraining him for another.

#include "game/core/Player.h"

#include "base/Enums.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/Rounding.h"
#include "text/ScriptLocalization.h"

#include <algorithm>
#include <cmath>

namespace {

using enum PlayingPosition;
namespace T = ScriptLocalization;

constexpr float kCrossingOfWidePlayer = 75;
constexpr float kWingBackShare = 0.92f;   // Of his defending, that his forward skills must pass.
constexpr float kMidfieldLeaning = 1.06f; // How far one end of his game must lead to move him off the centre spot.
constexpr float kSecondPositionShare = 0.96f;
// This value and the next lie on either side of kCrossingOfWidePlayer, so InOtherChannel turns a
// wide player into a central one and the reverse.
constexpr float kCrossingWhenMovedInside = 70;
constexpr float kCrossingWhenMovedWide = 76;

constexpr float kClearlyBetter = 1.05f; // How much better another position must suit him before he moves.

/// The make-up of the starting squads, in thousandths, by position from GK to CF.
constexpr int kNewPlayersPositionShares[] = {124, 194, 78, 78, 6, 6, 122, 51, 14, 14, 83, 49, 49, 132};

/// The two positions of each flank pair, left first.
constexpr std::pair<PlayingPosition, PlayingPosition> kFlanks[] = {{LB, RB}, {LWB, RWB}, {LM, RM}, {LW, RW}};

bool PlaysOnTheLeft(Side foot)
{
    return foot == Side::Left || foot == Side::RightPrefersLeft;
}

// Picked by the index of the role, so the order must follow PlayerRole; the next table follows
// PlayingPosition in the same way.
constexpr Term kRoleNames[] = {T::POSGK, T::POSDEF, T::POSMID, T::POSFOR};
constexpr Term kPositionNames[] = {
    T::GoalkeeperShort,
    T::CenterBackShort,
    T::LeftBackShort,
    T::RightBackShort,
    T::LeftWBackShort,
    T::RightWBackShort,
    T::CenterDefensiveMidfieldShort,
    T::CenterMidfieldShort,
    T::LeftMidShort,
    T::RightMidShort,
    T::CenterAttackingMidfieldShort,
    T::LeftWingShort,
    T::RightWingShort,
    T::CenterForwardShort,
};

bool HasName(PlayingPosition position)
{
    // Keeps Count and other stray values from being used as an index into the name tables; the
    // callers then return an empty string.
    const bool valid = position >= GK && position <= CF;
    if (!valid)
        Log::Error("Player has no valid role");
    return valid;
}

/// The skills that a move to a neighbouring line of the team would leave him with.
Player::OutfieldSkills InNextLine(Player::OutfieldSkills skills)
{
    // Defending 70, midfielding 66 and attacking 60 become 65, 69 and 60, which points a
    // centre-back towards CDM. A tie for the strongest skill leaves them unchanged.
    if (skills.defending > std::max(skills.midfielding, skills.attacking)) {
        skills.defending -= 5;
        skills.midfielding += 3;
    } else if (skills.midfielding > std::max(skills.defending, skills.attacking)) {
        skills.midfielding -= 5;
        skills.defending += 3;
        skills.attacking += 3;
        skills.finishing += 1;
    } else if (skills.attacking > std::max(skills.defending, skills.midfielding)) {
        skills.attacking -= 5;
        skills.finishing -= 1;
        skills.midfielding += 3;
    }
    return skills;
}

Player::OutfieldSkills InOtherChannel(Player::OutfieldSkills skills)
{
    skills.crossing = skills.crossing >= kCrossingOfWidePlayer ? kCrossingWhenMovedInside : kCrossingWhenMovedWide;
    return skills;
}

} // namespace

PlayingPosition Player::GetBestPosition() const
{
    // Attacking and finishing count as one skill, their mean. A tie goes to the outfield.
    if (_goalkeeping > std::max({(_attacking + _finishing) / 2, _midfielding, _defending}))
        return GK;
    return GetBestPositionFromStats(GetOutfieldSkills(), _dominantFoot);
}

PlayingPosition Player::GetBestPositionFromStats(const OutfieldSkills& skills, Side side)
{
    const bool wide = skills.crossing >= kCrossingOfWidePlayer;
    const bool left = side == Side::Left || side == Side::RightPrefersLeft;

    // The comparisons are strict, so a tie passes him on to the next line forward.
    if (skills.defending > std::max(skills.attacking, skills.midfielding)) {
        if (!wide)
            return CB;
        // With defending at 80, the mean of the other two must pass 73.6.
        if ((skills.attacking + skills.midfielding) / 2 > kWingBackShare * skills.defending)
            return left ? LWB : RWB;
        return left ? LB : RB;
    }
    if (skills.midfielding > skills.attacking) {
        if (wide)
            return left ? LM : RM;
        // With defending at 60, attacking above 63.6 makes him a CAM; if neither leads the other
        // by 6%, he is a CM.
        if (skills.attacking > kMidfieldLeaning * skills.defending)
            return CAM;
        return skills.defending > kMidfieldLeaning * skills.attacking ? CDM : CM;
    }
    if (wide)
        return left ? LW : RW;
    return CF;
}

PlayingPosition Player::GetSettledPosition() const
{
    PlayingPosition settled = _position;
    // The bar starts 5% above his present rating, so that small differences do not move him: at
    // 70, another position must pass 73.5. From there on the highest rating wins. The flags leave
    // out match and positional modifiers, so the skills alone are compared.
    float bestRating = kClearlyBetter * GetRatingForPosition(_position, false, false);
    for (const PlayingPosition position : kPlayingPositions) {
        if (const float rating = GetRatingForPosition(position, false, false); rating > bestRating) {
            settled = position;
            bestRating = rating;
        }
    }
    if (settled == _position)
        return settled;
    // Both sides of a flank rate alike.
    for (const auto& [left, right] : kFlanks) {
        // With equal ratings the search keeps whichever side it tried first, so his foot has to
        // decide.
        if (settled == left || settled == right)
            return PlaysOnTheLeft(_dominantFoot) ? left : right;
    }
    return settled;
}

PlayingPosition Player::DrawNewPlayersPosition(PlayerRole role)
{
    // A position outside the role asked for weighs nothing; with no role given, each keeps its
    // share.
    const auto share = [role](PlayingPosition position) {
        return role == PlayerRole::None || GetRole(position) == role ? kNewPlayersPositionShares[Index(position)] : 0;
    };
    int total = 0;
    for (const PlayingPosition position : kPlayingPositions)
        total += share(position);
    // The shares are taken off the draw until it falls below zero. If GK and CB come first, a draw
    // of 130 leaves 6 after GK's 124 and so lands in CB's 194.
    int draw = Random::Range(0, total);
    for (const PlayingPosition position : kPlayingPositions) {
        draw -= share(position);
        if (draw < 0)
            return position;
    }
    return Count;
}

PlayingPosition Player::GetSecondaryPosition() const
{
    PlayingPosition best = Count;
    float bestRating = 0;
    for (const PlayingPosition position : kPlayingPositions) {
        const float rating = GetRatingForPosition(position);
        if (position != _position && rating > bestRating) {
            best = position;
            bestRating = rating;
        }
    }
    // With an overall of 75 the second position must rate above 71; otherwise Count stands for
    // none.
    return bestRating > kSecondPositionShare * _overall - 1 ? best : Count;
}

// Unlike GetSecondaryPosition, it compares ratings with each other and reads neither _position nor
// _overall. With a best rating of 75 the runner-up needs more than 72.
void Player::SetSecondaryPosition()
{
    PlayingPosition best = Count, runnerUp = Count;
    float bestRating = 0, runnerUpRating = 0;
    for (const PlayingPosition position : kPlayingPositions) {
        const float rating = GetRatingForPosition(position, false, false);
        if (rating > bestRating) {
            runnerUp = std::exchange(best, position);
            runnerUpRating = std::exchange(bestRating, rating);
        }
    }
    _secondaryPosition = runnerUpRating > kSecondPositionShare * bestRating ? runnerUp : Count;
}

// Works on copies of his skills: the first option shifts him between lines, the second between
// flank and centre. The player himself stays as he is.
std::array<Player::RetrainingOption, 2> Player::GetPotentialPositions() const
{
    const auto optionWith = [this](const OutfieldSkills& skills) -> RetrainingOption {
        const PlayingPosition position = GetBestPositionFromStats(skills, _dominantFoot);
        // An empty option means that the changed skills still point to the position he has.
        if (position == _position)
            return {};
        return {position, FloorToInt(GetRatingForPositionFromStats(position, skills))};
    };
    return {optionWith(InNextLine(GetOutfieldSkills())), optionWith(InOtherChannel(GetOutfieldSkills()))};
}

// _position is set last, after IsWidePlayer has been compared with the new one. A move between
// flank and centre takes the first branch alone; otherwise his strongest skill decides what is
// traded. _overall is not updated here.
void Player::SwitchPosition(PlayingPosition newPos)
{
    const float forwardPlay = (_attacking + _finishing) / 2;
    if (IsWidePlayer() != IsWidePosition(newPos)) {
        _defending -= 2;
        _midfielding -= 2;
        _attacking -= 2;
    } else if (_defending > std::max(_midfielding, forwardPlay)) {
        _defending -= 5;
        _midfielding += 3;
    } else if (_midfielding > std::max(_defending, forwardPlay)) {
        _defending += 3;
        _midfielding -= 5;
        // Finishing stays put, so 6 points here raise the mean of the two by 3.
        _attacking += 6;
    } else if (forwardPlay > std::max(_midfielding, _defending)) {
        _midfielding += 3;
        _attacking -= 10;
    }
    _position = newPos;
}

std::string Player::GetRoleString(PlayingPosition position)
{
    return HasName(position) ? kRoleNames[Index(GetRole(position))]() : std::string();
}

std::string Player::GetExactRoleString(PlayingPosition position)
{
    return HasName(position) ? kPositionNames[Index(position)]() : std::string();
}

bool Player::IsSuitableForRoles(std::span<const PlayingPosition> positions) const
{
    // An empty list suits nobody.
    return std::ranges::any_of(positions, [this](PlayingPosition position) { return IsSuitableForRole(position); });
}
