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

constexpr float kHighestMatchSkill = 200;
constexpr float kTrainingFocusBonus = 1.03f;
constexpr float kBonusPerCoachingPoint = 0.00025f;

constexpr int kLowestMatchRating = 400;
constexpr int kHighestMatchRating = 950;
constexpr int kInspiredMatchRating = 901; // From here on everything he does earns a little more.
constexpr int kInspiredBonus = 5;

// Hundredths of a point for a goalkeeper, a defender, a midfielder and a forward.
constexpr int kRatingChanges[][4] = {
    {10, 10, 10, 10},         // SuccessfulPass
    {-40, -20, -20, -20},     // FailedPass
    {40, 40, 50, 20},         // Assist
    {200, 180, 180, 130},     // Goal
    {-80, 0, 0, 0},           // Conceded
    {0, 20, 20, 10},          // OnTargetShot
    {0, -10, -10, -20},       // MissedShot
    {0, 15, 10, 10},          // Tackle
    {30, 0, 0, 0},            // Save
    {-200, -200, -200, -200}, // RedCard
    {30, 25, 25, 30},         // TeamGoal
    {0, -25, -30, -25},       // TeamConceded
};

float MatchSkill(const Player& player, float skill, bool withMods, float matchMod)
{
    return withMods ? std::clamp(player._statModifier * matchMod * skill, 0.0f, kHighestMatchSkill) : skill;
}

// The focus is how the user's own squad trains, so it lifts his players alone: the rest of the world plays on as it
// would without him.
[[gnu::noinline]] float WithUsersFocus(const Player& player, float value, Focus trainedBy)
{
    const bool focused = HasUser() && static_cast<Focus>(User().TrainingFocus) == trainedBy;
    return focused ? value * player.GetTrainingFocusMultiplier() : value;
}

// Asked for many times a tick, so only the user's own players go the longer way.
[[gnu::always_inline]] inline float FocusedSkill(const Player& player, float skill, bool withMods, float matchMod,
                                                 Focus trainedBy)
{
    const float value = MatchSkill(player, skill, withMods, matchMod);
    return IsMyClub(player._currentClub) ? WithUsersFocus(player, value, trainedBy) : value;
}

} // namespace

float Player::GetWorkRate() const
{
    return _behaviour / 100 + 98.15f + _aggression / 84 + _personality / 150;
}

void Player::UpdateMatchModifiers(bool ourPlayer)
{
    _fitnessDecrement = -GetAge() / 100.0f;
    if (!ourPlayer)
        UpdateFitnessLevelAndSharpness();
    UpdateStatModifier();
    _statModifier *= std::clamp(GetWorkRateModifier(), 0.98f, 1.02f);
}

void Player::ApplyMoraleChange(float change)
{
    _morale = MoveMeter(_morale, change);
    _moraleChange = change;
    UpdateStatModifier();
}

float Player::GetGoalkeeping(bool withMods, float matchMod) const
{
    return MatchSkill(*this, _goalkeeping, withMods, matchMod);
}

float Player::GetDefense(bool withMods, float matchMod) const
{
    return FocusedSkill(*this, _defending, withMods, matchMod, Focus::Defending);
}

float Player::GetPossession(bool withMods, float matchMod) const
{
    const float possession = FocusedSkill(*this, _midfielding, withMods, matchMod, Focus::Possession);
    if (possession < 0)
        Log::Error("Negative possession");
    return possession;
}

float Player::GetAttacking(bool withMods, float matchMod) const
{
    return FocusedSkill(*this, _attacking, withMods, matchMod, Focus::Attacking);
}

float Player::GetFinishing(bool withMods, float matchMod) const
{
    return FocusedSkill(*this, _finishing, withMods, matchMod, Focus::Finishing);
}

float Player::GetTrainingFocusMultiplier() const
{
    const Staff* coach = _currentClub ? _currentClub->GetStaffMember(StaffType::HeadCoach) : nullptr;
    if (!coach)
        return kTrainingFocusBonus;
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
    if (_activeRating == 0)
        _activeRating = _overall;
    return _activeRating;
}

void Player::NewMatchRating()
{
    _matchRating = {kStartingMatchRating, _matchRating[0], _matchRating[1]};
}

void Player::AdjustMatchRating(MatchRatingEvent source)
{
    int rating = _matchRating[0];
    if (rating >= kInspiredMatchRating)
        rating += kInspiredBonus;
    if (_lastActiveRole != PlayerRole::None)
        rating += kRatingChanges[Index(source)][Index(_lastActiveRole)];
    _matchRating[0] = std::clamp(rating, kLowestMatchRating, kHighestMatchRating);
}

float Player::GetAverageMatchRating() const
{
    const int hundredths = (_matchRating[0] + _matchRating[1] + _matchRating[2]) / 3;
    return hundredths / 100.0f;
}

std::string Player::GetAverageMatchRatingString() const
{
    return fmt::format("{:g}", GetAverageMatchRating());
}

Colour Player::GetAverageMatchRatingColor(float rating)
{
    const float share = rating / 10;
    return {std::min(2.25f - 2 * share, 1.0f), std::min((share - 0.3f) / 0.7f, 1.0f), 0, 1};
}

void Player::ClearLastMatchStats()
{
    _lastMatchStats = {};
    _hasLastMatchStats = true;
    _lastClubMatchStartTime = -1;
}
