// What a player carries into and through a match.

#include "game/core/Player.h"

#include "base/Enums.h"
#include "base/Log.h"
#include "base/Rounding.h"
#include "game/calendar/diary/TrainingSettings.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/match/FormationManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

using Focus = TrainingSettings::TrainingFocus;

constexpr float kTrainingFocusBonus = 1.03f;
constexpr float kBonusPerCoachingPoint = 0.00025f;

} // namespace

float Player::GetWorkRate() const
{
    // Mostly a constant: behaviour 60, aggression 42 and personality 75 give 0.6 + 98.15 + 0.5 +
    // 0.5 = 99.75.
    return _behaviour / 100 + 98.15f + _aggression / 84 + _personality / 150;
}

void Player::UpdateMatchModifiers(bool ourPlayer)
{
    _fitnessDecrement = -GetAge() / 100.0f;
    if (!ourPlayer)
        UpdateFitnessLevelAndSharpness();
    UpdateStatModifier();
    // Multiplied in after the update above, and held to 2% either way.
    _statModifier *= std::clamp(GetWorkRateModifier(), 0.98f, 1.02f);
}

void Player::ApplyMoraleChange(float change)
{
    _morale = MoveMeter(_morale, change);
    _moraleChange = change;
    UpdateStatModifier();
}

// The focus is how the user's own squad trains, so it lifts his players alone: the rest of the world plays on as it
// would without him.
float Player::WithUsersFocus(float value, int focus) const
{
    // The focus arrives as a plain int, so the build must fail if the enum and these constants
    // drift apart.
    static_assert(Index(Focus::Defending) == kDefendingFocus && Index(Focus::Possession) == kPossessionFocus &&
                  Index(Focus::Attacking) == kAttackingFocus && Index(Focus::Finishing) == kFinishingFocus);
    const bool focused = HasUser() && User().TrainingFocus == focus;
    return focused ? value * GetTrainingFocusMultiplier() : value;
}

void Player::LogNegativePossession()
{
    Log::Error("Negative possession");
}

float Player::GetTrainingFocusMultiplier() const
{
    const Staff* coach = _currentClub ? _currentClub->GetStaffMember(StaffType::HeadCoach) : nullptr;
    // Also covers a player without a club, so _currentClub can be read below.
    if (!coach)
        return kTrainingFocusBonus;
    // A coach rated 80 at a club rated 60 gives 1.035; one rated below his club gives less than
    // 1.03.
    return kTrainingFocusBonus + kBonusPerCoachingPoint * (coach->GetRating() - _currentClub->GetClubRating());
}

void Player::SetActivePosition(int index, PitchCoord pos)
{
    _lastActiveIndex = index;
    _lastActivePos = pos;
    _lastActiveRole = FormationManager::GetRoleForPitchCoord(pos);
    UpdateActiveRating(pos);
}

void Player::UpdateActiveRating(PitchCoord pos)
{
    _activeRating = pos.y == 0 ? GetRatingForPosition(PlayingPosition::GK) : GetRatingForLocation(pos, false, true);
}

float Player::GetActiveRating()
{
    // Zero stands for a rating not yet set. The fallback is stored, so later calls return it until
    // the active rating is updated.
    if (_activeRating == 0)
        _activeRating = _overall;
    return _activeRating;
}

void Player::NewMatchRating()
{
    // The newest comes first and the oldest drops out: 700, 640, 610 become the starting value,
    // 700, 640.
    _matchRating = {kStartingMatchRating, _matchRating[0], _matchRating[1]};
}

float Player::GetAverageMatchRating() const
{
    // Ratings are kept in hundredths: 700, 640 and 610 average 650, which is returned as 6.5.
    const int hundredths = (_matchRating[0] + _matchRating[1] + _matchRating[2]) / 3;
    return hundredths / 100.0f;
}

std::string Player::GetAverageMatchRatingString() const
{
    return fmt::format("{:g}", GetAverageMatchRating());
}

Colour Player::GetAverageMatchRatingColor(float rating)
{
    // Red stays full up to a rating of 6.25 and then fades, while green climbs from 0 at 3 to 1 at
    // 10: a rating of 8 gives red 0.65 and green 0.71.
    const float share = rating / 10;
    return {std::min(2.25f - 2 * share, 1.0f), std::min((share - 0.3f) / 0.7f, 1.0f), 0, 1};
}

void Player::ClearLastMatchStats()
{
    _lastMatchStats = {};
    _hasLastMatchStats = true;
    _lastClubMatchStartTime = -1;
}
