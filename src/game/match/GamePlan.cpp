/*
 * Chooses a side's game plan and turns it into the formation, style, tactic and mentality actually
 * played. The plan comes from an urge to attack, made up of home advantage, the gap in ratings
 * and, during the match, the score. The manager's own choices stay untouched in their fields: the
 * getters look them up in the tables under the current plan each time they are asked.
 * `ignoreGamePlan` switches that off until the next kick-off, and `planAlteredPreMatch` holds back
 * changes of plan until the endgame.
 */
#include "base/DebugLog.h"
#include "base/Enums.h"
#include "base/Log.h"
#include "game/career/ZEFUser.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/match/MatchSquad.h"

namespace {

using enum FormationID;
using enum PlayStyle;

constexpr int kPlans = Index(GamePlan::AllOutAttack) + 1;

// clang-format off
/// What each formation turns into, from very defensive to all-out attack. The middle column is the formation itself.
constexpr FormationID kFormationByPlan[][kPlans] = {
    {Preset_541,  Preset_352,  Preset_352,  Preset_352,  Preset_343},
    {Preset_541,  Preset_343,  Preset_343,  Preset_343,  Preset_334},
    {Preset_532,  Preset_343,  Preset_334,  Preset_334,  Preset_334},
    {Preset_352,  Preset_3421, Preset_3412, Preset_343,  Preset_334},
    {Preset_541,  Preset_3421, Preset_3421, Preset_3412, Preset_343},
    {Preset_541,  Preset_343D, Preset_343D, Preset_343D, Preset_334},
    {Preset_541,  Preset_451,  Preset_451,  Preset_442,  Preset_433},
    {Preset_541,  Preset_442,  Preset_442,  Preset_442,  Preset_433},
    {Preset_451,  Preset_442D, Preset_442D, Preset_442D, Preset_424},
    {Preset_4411, Preset_442,  Preset_424,  Preset_424,  Preset_334},
    {Preset_451,  Preset_433F, Preset_433,  Preset_433,  Preset_4213},
    {Preset_451,  Preset_4141, Preset_4231, Preset_433,  Preset_4213},
    {Preset_451,  Preset_4321, Preset_4321, Preset_4231, Preset_433},
    {Preset_451,  Preset_4411, Preset_4411, Preset_442,  Preset_433},
    {Preset_451,  Preset_4141, Preset_4141, Preset_433,  Preset_433},
    {Preset_442,  Preset_4222, Preset_4132, Preset_4132, Preset_352},
    {Preset_442,  Preset_442D, Preset_4222, Preset_4222, Preset_433},
    {Preset_451,  Preset_433F, Preset_433F, Preset_433,  Preset_334},
    {Preset_451,  Preset_4231, Preset_4213, Preset_433,  Preset_334},
    {Preset_541,  Preset_541,  Preset_532,  Preset_532,  Preset_334},
    {Preset_541,  Preset_4411, Preset_541,  Preset_532,  Preset_343},
};

constexpr PlayStyle kStyleByPlan[][kPlans] = {
    {Counter, Possession, Possession, Possession, Direct},
    {Counter, Counter,    Direct,     Direct,     LongBall},
    {Counter, Counter,    LongBall,   LongBall,   LongBall},
    {Counter, Counter,    Counter,    Direct,     LongBall},
};

/// The same for the three levels of the defensive tactic and of the mentality.
constexpr int kBoldnessByPlan[][kPlans] = {
    {0, 0, 0, 1, 2},
    {0, 1, 1, 2, 2},
    {0, 1, 2, 2, 2},
};
// clang-format on

template <class Choice, class Table>
Choice UnderPlan(const Table& table, int row, GamePlan plan, Choice chosen)
{
    // A choice without a row of its own is played as it is. Only the row is checked, so the plan
    // must be one of the table's columns. In the boldness table level 1 becomes 0 under
    // VeryDefensive and 2 under AllOutAttack.
    return row >= 0 && row < std::ssize(table) ? static_cast<Choice>(table[row][Index(plan)]) : chosen;
}

// A manager's urge to attack is positive; beyond these he changes his plan, mildly or wholly.
constexpr float kMildUrge = 1.2f;
constexpr float kStrongUrgeBeforeMatch = 6;
constexpr float kStrongUrgeInMatch = 2.5f;
constexpr float kHomeUrge = 0.5f;

constexpr int kLastMinuteOfPatience = 50;
constexpr int kLastMinuteBeforeEndgame = 80;

// The tests climb from the lowest urge, which needs `strongUrge` to be above `kMildUrge`. An urge
// of exactly 1.2 either way is still Normal.
GamePlan PlanForUrge(float urge, float strongUrge)
{
    if (urge < -strongUrge)
        return GamePlan::VeryDefensive;
    if (urge < -kMildUrge)
        return GamePlan::Cautious;
    if (urge <= kMildUrge)
        return GamePlan::Normal;
    return urge <= strongUrge ? GamePlan::Attacking : GamePlan::AllOutAttack;
}

/// At home a draw is not enough; away it will do.
GamePlan EndgamePlan(float urge, bool atHome, int lead)
{
    // The urge already counts the lead. With equal ratings and a lead of one goal it is about
    // -1.33 away, which is fearful, but -0.33 at home, which is not.
    const bool fearful = urge < (atHome ? -2.0f : -1.0f);
    if (lead > 0)
        return fearful ? GamePlan::VeryDefensive : GamePlan::Cautious;
    if (atHome)
        return lead == 0 ? GamePlan::Attacking : GamePlan::AllOutAttack;
    if (lead == 0)
        return fearful ? GamePlan::Cautious : GamePlan::Normal;
    return lead == -1 ? GamePlan::Attacking : GamePlan::AllOutAttack;
}

} // namespace

FormationID MatchSquad::GetFormation(bool withGamePlan) const
{
    // Only the formation makes this exception for an under-23 manager; the other getters apply the
    // plan to his side too.
    if (!withGamePlan || ignoreGamePlan || (manager && manager->GetStaffRole(true) == StaffType::U23Manager))
        return formation;
    return UnderPlan(kFormationByPlan, Index(formation), gamePlan, formation);
}

PlayStyle MatchSquad::GetPlayStyle(bool withGamePlan) const
{
    if (!withGamePlan || ignoreGamePlan)
        return playStyle;
    // The rows begin with Possession; a style before it gets a negative row and is kept.
    return UnderPlan(kStyleByPlan, Index(playStyle) - Index(Possession), gamePlan, playStyle);
}

DefensiveTactic MatchSquad::GetDefensiveTactic(bool withGamePlan) const
{
    if (!withGamePlan || ignoreGamePlan)
        return defenseTactic;
    return UnderPlan(kBoldnessByPlan, Index(defenseTactic), gamePlan, defenseTactic);
}

Mentality MatchSquad::GetMentality(bool withGamePlan) const
{
    if (!withGamePlan || ignoreGamePlan)
        return mentality;
    return UnderPlan(kBoldnessByPlan, Index(mentality), gamePlan, mentality);
}

void MatchSquad::ResetFormation()
{
    if (manager)
        formation = manager->_preferredFormation;
}

void MatchSquad::SetFormationAndUpdateGamePlan(FormationID newFormation, bool preMatch)
{
    formation = newFormation;
    // Under Normal the formation table gives back the formation itself, so the side lines up as
    // just chosen.
    gamePlan = GamePlan::Normal;
    if (preMatch)
        planAlteredPreMatch = true;
    if (manager && IsMyClub(manager->GetClub()))
        Log::Debug("Changing my formation");
    // The user who manages the side himself sends it out the next time as he did this time.
    if (preMatch && manager && manager->_staffID == ZEFUser::kYourselfAsManagerID)
        manager->_preferredFormation = newFormation;
}

void MatchSquad::PrepareGamePlan(int ourRating, int oppRating, bool atHome)
{
    // At home a side needs 11 points more than its opponent to attack (0.5 + 11/15 = 1.23), but 26
    // fewer to turn cautious.
    const float urge = (atHome ? kHomeUrge : -kHomeUrge) + static_cast<float>(ourRating - oppRating) / 15;
    gamePlan = PlanForUrge(urge, kStrongUrgeBeforeMatch);
}

void MatchSquad::UpdateGamePlan(int ourRating, int oppRating, bool atHome, int ourGoals, int oppGoals, int matchTime,
                                int minutesRemaining)
{
    // Minute 0 lets the plan count again and goes on to choose one; after that nothing changes up
    // to minute 50.
    if (matchTime == 0)
        ignoreGamePlan = false;
    else if (ignoreGamePlan || matchTime <= kLastMinuteOfPatience)
        return;

    // A goal behind weighs as much as 8.3 points of rating, since 1 / 1.2 = 0.83.
    const float urge = (atHome ? kHomeUrge : -kHomeUrge) + static_cast<float>(ourRating - oppRating) / 10 +
                       static_cast<float>(oppGoals - ourGoals) / 1.2f;
    if (matchTime > kLastMinuteBeforeEndgame) {
        // The endgame overrides even a plan set before the match.
        gamePlan = EndgamePlan(urge, atHome, ourGoals - oppGoals);
    } else if (!planAlteredPreMatch) {
        // Grows as time runs out, from 1.11 with 39 minutes left to 1.35 with 10, and strengthens
        // caution as much as attack. At kick-off the formula would damp the urge, to 0.68 with 90
        // left, hence the plain 1.
        const float urgency = matchTime > 0 ? static_cast<float>(100 - minutesRemaining) / 120 + 0.6f : 1;
        gamePlan = PlanForUrge(urge * urgency, kStrongUrgeInMatch);
    }
}
