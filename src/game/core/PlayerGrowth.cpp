// A player grows towards his potential month by month, and fades from 32.

#include "game/core/Player.h"

#include "base/DebugLog.h"
#include "base/Enums.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "game/career/UserMessageData.h"
#include "game/clubs/Club.h"
#include "game/squad/staff/StaffController.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFirstGrowthAge = 16;
constexpr int kGrowthYears = 14;

// The share of his development that a player makes in a month, for the ages 16 to 34.
constexpr float kMonthlyGrowth[] = {
    0.003333f, 0.005f,  0.008333f, 0.0125f,   0.0125f,   0.0125f,   0.01f,     0.01f,    0.008333f, 0.008333f,
    0.004167f, 0.0025f, 0.000833f, 0.000417f, 0.000417f, -0.00083f, -0.00167f, -0.0025f, -0.00417f,
};
constexpr float kGrowthAtOtherAges = -0.00417f;

constexpr float kParCoachingGap = 10; // Coaching this far below his potential gives the table's growth.
constexpr float kCoachingInfluence = 0.4f;
constexpr float kLowestStartingShare = 0.55f;
constexpr float kBoostedGrowth = 4;
constexpr float kRatingWithoutSkill = 2.5f;
constexpr float kFastestYoungPace = 95;

float SkillFactor(float oldOverall, float newOverall)
{
    return oldOverall > kRatingWithoutSkill ? (newOverall - kRatingWithoutSkill) / (oldOverall - kRatingWithoutSkill)
                                            : 1;
}

} // namespace

// Goes by calendar month and ignores the day: born in March 2000, he is at 241 in March 2020 and
// at 240, already in the row for twenty, a month earlier.
int Player::GetGrowthMonth() const
{
    const Date today = Today(), birth = GetDateOfBirth();
    return today.Month() + 12 * std::max(today.Year() - birth.Year(), 0) - birth.Month() + 1;
}

float Player::GetGrowthPercent(int growthMonth, int year)
{
    if (year < 0)
        year = growthMonth / 12 - kFirstGrowthAge;
    // Ages under sixteen get the same negative share as those past the table's end.
    return year >= 0 && year < std::ssize(kMonthlyGrowth) ? kMonthlyGrowth[year] : kGrowthAtOtherAges;
}

// Charges the months since sixteen at the rate of the given month: for month 222, age eighteen and
// a half, that is 1 - 30 * 0.008333, about 0.75.
float Player::GetAvailableRemainingGrowthBaseline(int growthMonth)
{
    const float share = GetGrowthPercent(growthMonth);
    const int year = growthMonth / 12 - kFirstGrowthAge;
    if (year >= kGrowthYears)
        return 1 - 12 * kGrowthYears * share;
    return 1 - (12 * std::max(year, 0) * share + share * (growthMonth % 12));
}

void Player::ScaleTechnicalSkills(float factor)
{
    for (float* skill : {&_goalkeeping, &_defending, &_midfielding, &_attacking, &_finishing})
        *skill *= factor;
}

void Player::Decline(int growthMonth)
{
    // At exactly 32 he loses 0.01 / 12 of his skills in the month, and at 36 five times that. Pace
    // loses a further 1% a month.
    const float factor = 1 - 0.01f * (growthMonth / 12.0f - 31) / 12;
    ScaleTechnicalSkills(factor);
    _crossing *= factor;
    _pace = factor * _pace * 0.99f;
    _overall = factor * (_overall - kRatingWithoutSkill) + kRatingWithoutSkill;
}

float Player::GetCoachingLevel() const
{
    const Club* myClub = MyClub();
    if (myClub && (_currentClub == myClub || _clubID == kSecondYearScholarClub))
        return myClub->Staffing().GetCoachingLevel(GetRole());
    // Without a club the level is the par value itself, which makes the coaching factor in
    // ApplyGrowth exactly 1.
    return _currentClub ? _currentClub->GetClubRating() : _potential - kParCoachingGap;
}

void Player::ApplyGrowth()
{
    if (IsInPool() && _clubID != kFreeRecordClub)
        return;
    const int month = GetGrowthMonth();
    // Asked before the check for finished growth, or a fully grown player would not decline.
    if (month >= monthGrowthDeclineStarts)
        return Decline(month);
    if (_cumulativeGrowth >= 1)
        return;

    // His starting level is not stored: it follows from how far he has come and how far he has to go.
    float span = (_potential - _overall) / (1 - _cumulativeGrowth);
    if (span <= 0) {
        _cumulativeGrowth = 1;
        return;
    }
    float start = _potential - span;
    // With a potential of 80 his start is taken as 44 or higher; a lower one is raised and the
    // span shortened to match.
    if (start < kLowestStartingShare * _potential) {
        start = kLowestStartingShare * _potential;
        span = _potential - start;
    }

    float share = GetGrowthPercent(month);
    if (HasUser() && Contains(UserMsgData().playersGivenGrowthBoost, _pID))
        share *= kBoostedGrowth;
    const float coaching = 1 + kCoachingInfluence * (GetCoachingLevel() / (_potential - kParCoachingGap) - 1);
    // Progress is read back from his overall, since the start may just have moved. Between 44 and
    // 80, an overall of 62 is 0.5; a share of 0.0125 with coaching 1.08 makes it 0.5135.
    const float growth = std::min(std::clamp((_overall - start) / span, 0.0f, 1.0f) + share * coaching, 1.0f);
    // Such a growth is not stored either: a record holding it could not be saved and loaded again.
    if (!std::isfinite(growth))
        return Log::Error("Cumulative growth is not a number");

    _cumulativeGrowth = growth;
    // The factor needs last month's overall, so the skills are scaled before the rating is worked
    // out from them again.
    ScaleTechnicalSkills(SkillFactor(_overall, start + span * growth));
    UpdateOverallRating();

    if (const PlayingPosition best = GetSettledPosition();
        best != _position && _currentClub && !IsMyClub(_currentClub)) {
        Log::Debug("Player changed position {0} to {1}", EnumName<PlayingPosition::Count>(_position),
                   EnumName<PlayingPosition::Count>(best));
        _position = best;
    }
}

// Lets GrowUp replay past months. Unlike the monthly version it has no decline and no boost,
// counts coaching in full instead of at 40%, and scales crossing and pace as well.
void Player::ApplyGrowth(int month)
{
    if (IsInPool() || _cumulativeGrowth >= 1)
        return;

    const float coaching =
        _currentClub ? _currentClub->Staffing().GetCoachingLevel(GetRole()) / (_potential - kParCoachingGap) : 1;
    // Worked out before _cumulativeGrowth moves on, as it divides by the part still to come. An
    // overall above his potential gives a span of 0, which sets the overall to the potential.
    const float span = std::max((_potential - _overall) / (1 - _cumulativeGrowth), 0.0f);
    _cumulativeGrowth = std::min(_cumulativeGrowth + coaching * GetGrowthPercent(month), 1.0f);

    const float overall = _potential - span + span * _cumulativeGrowth;
    const float factor = SkillFactor(_overall, overall);
    ScaleTechnicalSkills(factor);
    _crossing *= factor;
    _pace = std::min(_pace * factor, kFastestYoungPace);
    _overall = overall;
}
