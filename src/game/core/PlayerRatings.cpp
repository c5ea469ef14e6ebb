// How a player's skills become a rating at a place on the pitch.

#include "game/core/Player.h"

#include "base/Enums.h"
#include "base/Rounding.h"
#include "game/match/FormationManager.h"

#include <algorithm>
#include <cmath>

namespace {

using enum PlayingPosition;

constexpr float kGoalkeeperBonus = 2;
constexpr float kMainSkillBonus = 1.025f;
constexpr float kRetrainedCrossingBonus = 1.02f;
// Worth one rating point, as GetSelectionRating counts in hundredths of a point.
constexpr float kFavouredFlankBonus = 100;
// Columns 8 to 12, between this limit and the next, count as the centre.
constexpr int kLastLeftColumn = 7;
constexpr int kFirstRightColumn = 13;

using SkillWeights = Player::SkillWeights;

constexpr SkillWeights kFullBack{0.8f, 0.13f, 0.02f, 0.01f, 0.04f};
constexpr SkillWeights kWingBack{0.8f, 0.06f, 0.09f, 0.02f, 0.03f};
constexpr SkillWeights kWideMidfielder{0.065f, 0.8f, 0.065f, 0.04f, 0.03f};
constexpr SkillWeights kWideMidfielderOverall{0.08125f, 0.75f, 0.08125f, 0.05f, 0.0375f};
constexpr SkillWeights kWinger{0.0175f, 0.0525f, 0.65f, 0.2275f, 0.0525f};

} // namespace

// Weights for defending, midfielding, attacking, finishing and crossing, in that order. The
// outfield rows each add up to 1, so a player with 70 in everything rates 70 before bonuses; a
// changed row should keep that sum. The GK row is empty because keepers are rated on _goalkeeping.
const SkillWeights Player::kPositionWeights[kPositionCount] = {
    {},                                        // GK
    {0.9f, 0.07f, 0.015f, 0.015f, 0},          // CB
    kFullBack,                                 // LB
    kFullBack,                                 // RB
    kWingBack,                                 // LWB
    kWingBack,                                 // RWB
    {0.27f, 0.7f, 0.015f, 0.015f, 0},          // CDM
    {0.09f, 0.8f, 0.08f, 0.03f, 0},            // CM
    kWideMidfielder,                           // LM
    kWideMidfielder,                           // RM
    {0.025f, 0.75f, 0.15f, 0.0625f, 0.0125f},  // CAM
    kWinger,                                   // LW
    kWinger,                                   // RW
    {0.0135f, 0.0225f, 0.55f, 0.405f, 0.009f}, // CF
};

// clang-format off
const float Player::kOutOfPosition[kPositionCount][kPositionCount] = {
    // GK  CB    LB    RB   LWB   RWB CDM    CM    LM    RM   CAM  LW  RW    CF
    {   0,  0,    0,    0,    0,    0,  0,    0,    0,    0,    0,  0,  0,    0}, // GK
    {  -2,  0,   -4,   -4,   -5,   -5, -1,   -2,   -5,   -5,   -5, -4, -4,   -4}, // CB
    {  -2, -5,    0,   -1,   -1,   -3, -4,   -4,   -2,   -2,   -4, -4, -4,   -4}, // LB
    {  -2, -5,   -1,    0,   -3,   -1, -4,   -4,   -2,   -2,   -4, -4, -4,   -4}, // RB
    {  -2, -4, -0.5,   -2,    0,   -1, -5,   -4, -0.5, -1.5,   -4, -2, -3,   -4}, // LWB
    {  -2, -4,   -2, -0.5,   -1,    0, -5,   -4, -1.5, -0.5,   -4, -3, -2,   -4}, // RWB
    {  -2, -2,   -4,   -4,   -5,   -5,  0, -1.5,   -5,   -5,   -4, -5, -5,   -4}, // CDM
    {  -2, -4,   -4,   -4,   -4,   -4, -2,    0,   -3,   -3,   -1, -4, -4,   -4}, // CM
    {  -2, -5,   -2, -2.5, -0.5, -1.5, -4,   -3,    0,   -2, -2.5, -1, -2,   -4}, // LM
    {  -2, -5, -2.5,   -2, -1.5, -0.5, -4,   -3,   -2,    0, -2.5, -2, -1,   -4}, // RM
    {  -2, -5,   -4,   -4,   -4,   -4, -4, -1.5,   -3,   -3,    0, -3, -3, -2.5}, // CAM
    {  -4, -5,   -4,   -4,   -4,   -4, -4,   -4,   -2,   -4,   -1,  0, -1,   -2}, // LW
    {  -2, -5,   -4,   -4,   -4,   -4, -4,   -4,   -4,   -2,   -1, -1,  0,   -2}, // RW
    {  -2, -4,   -4,   -4,   -4,   -4, -4,   -4,   -4,   -4,   -1, -2, -2,    0}, // CF
};
// clang-format on

namespace {

bool IsOutfield(PlayingPosition position)
{
    // Shuts out GK and Count, so that a position which passes can index the weight table.
    return position >= CB && position <= CF;
}

} // namespace

void Player::UpdateOverallRating()
{
    if (_position == GK)
        _overall = _goalkeeping + kGoalkeeperBonus;
    // A keeper, rated just above, leaves here too; a position that is neither keeps the overall it
    // had.
    if (!IsOutfield(_position))
        return;

    // A copy, as the bonus below must not reach the shared table.
    SkillWeights weights =
        _position == LM || _position == RM ? kWideMidfielderOverall : kPositionWeights[Index(_position)];
    // The bonus lifts the sum of the weights above 1: a centre-back with 70 in every skill gets a
    // defending weight of 0.9225 and an overall of about 71.6.
    if (GetRole() == PlayerRole::Defender)
        weights.defending *= kMainSkillBonus;
    else if (GetRole() == PlayerRole::Midfielder)
        weights.midfielding *= kMainSkillBonus;
    else
        weights.attacking *= kMainSkillBonus;
    _overall = WeightedSum(weights, GetOutfieldSkills());
}

int Player::GetRoundedOverllRatingWithPotential() const
{
    // Potential 80 and overall 70 give 4,400 + 3,150 = 7,550 and so 75, as the whole-number
    // division drops the rest.
    return ToInt(55 * _potential + 45.0f * GetRoundedOverallRating()) / 100;
}

float Player::GetRatingInGoal(bool withMods, bool usePositionalModifier) const
{
    float rating = _goalkeeping + kGoalkeeperBonus;
    // Added before the match modifier, which therefore scales it as well.
    if (usePositionalModifier)
        rating += PositionalModifier(PlayingPosition::GK);
    return withMods ? rating * _statModifier : rating;
}

float Player::GetRatingForLocation(PitchCoord loc, bool withMods, bool usePositionalModifier) const
{
    return GetRatingForPitchPosition(FormationManager::GetPosForPitchCoord(loc), withMods, usePositionalModifier);
}

int Player::GetSelectionRating(PitchCoord loc, SelectionPreference pref) const
{
    return GetSelectionRating(loc, FormationManager::GetPosForPitchCoord(loc), pref);
}

int Player::GetSelectionRating(PitchCoord loc, PlayingPosition pitchPosition, SelectionPreference pref) const
{
    float score = 100 * GetRatingForPitchPosition(pitchPosition, true, true);
    const bool likesLeft = _dominantFoot == Side::Left || _dominantFoot == Side::RightPrefersLeft;
    // A left-footed player gains on columns up to 7 and a right-footed one from 13 on; in the
    // centre neither does.
    if (likesLeft ? loc.x <= kLastLeftColumn : loc.x >= kFirstRightColumn)
        score += kFavouredFlankBonus;

    // Under RestPlayers, fitness 90 adds 450, worth four and a half rating points, and an age of
    // 30 takes off 120; below 24 the age term becomes a gain. RaiseSharpness favours players short
    // of sharpness. A preference not named here leaves the score as it is.
    if (pref == SelectionPreference::RestPlayers)
        score += 2 * _matchSharpness + 45 * (_fitness - 80) - 20 * (GetAge() - 24);
    else if (pref == SelectionPreference::RaiseSharpness)
        score += 5 * _fitness - 25 * _matchSharpness;
    else if (pref == SelectionPreference::Tinkerer)
        score += 40 * (_fitness - 80) + 5 * _morale - 180 * (GetAge() - 24) - 15 * (_matchSharpness - 50);
    return ToInt(score);
}

// Gives 0 for the left, 1 for the centre and 2 for the right, with the same column limits as
// GetSelectionRating.
int Player::FavouredFlankOf(PitchCoord loc)
{
    return loc.x <= kLastLeftColumn ? 0 : loc.x >= kFirstRightColumn ? 2 : 1;
}

// For GK both flags are ignored; GetRatingInGoal is the one that applies them. A position that is
// neither GK nor outfield rates 0.
float Player::GetRatingForPosition(PlayingPosition pos, bool withMods, bool usePositionalModifier) const
{
    if (pos == GK)
        return _goalkeeping + kGoalkeeperBonus;
    return IsOutfield(pos) ? GetOutfieldRating(pos, withMods, usePositionalModifier) : 0;
}

float Player::GetRatingForLocationFromStats(PitchCoord loc, const OutfieldSkills& skills)
{
    return GetRatingForPositionFromStats(FormationManager::GetPosForPitchCoord(loc), skills);
}

float Player::GetRatingForPositionFromStats(PlayingPosition pos, const OutfieldSkills& skills)
{
    // A keeper gets 0 as well, since outfield skills alone cannot rate him.
    if (!IsOutfield(pos))
        return 0;
    const float rating = WeightedSum(kPositionWeights[Index(pos)], skills);
    // The bonus goes to crossing that fits the place: at or above the limit on the flank, below it
    // elsewhere. A rating of 70 becomes 71.4.
    return IsWidePosition(pos) == (skills.crossing >= kCrossingForBonus) ? rating * kRetrainedCrossingBonus : rating;
}

float Player::PositionalModifier(PitchCoord loc) const
{
    return PositionalModifier(FormationManager::GetPosForPitchCoord(loc));
}

float Player::GetPositionalEffectiveness(PlayingPosition pos) const
{
    // An overall of zero gives 0 instead of a division by it.
    return _overall > 0 ? GetRatingForPosition(pos) / _overall : 0;
}

float Player::GetCrossWeighting(PitchCoord loc)
{
    // Crossing weighs over four times as much away from the centre; pace, below, a little over
    // three times.
    return loc.IsCentral() ? 7 : 30;
}

float Player::GetPaceWeighting(PitchCoord loc)
{
    return loc.IsCentral() ? 3 : 10;
}
