/*
 * Plays out what follows when the user overrules his manager. CountDownTrials takes a match off
 * two independent counters and, when one reaches zero, judges that trial by recent form, shifting
 * morale and posting the verdict. ResentMeddling keeps a running total of meddling that drives
 * first a threat to quit and then the quitting. The counters and totals live in the memory and
 * user that the const ClubSituation refers to, so both functions change lasting state and should
 * run once per match.
 */
#include "game/messages/generators/ManagersLot.h"

#include "base/Lists.h"
#include "game/clubs/RecentForm.h"
#include "game/messages/generators/ClubSituation.h"
#include "game/squad/morale/MoraleManager.h"

namespace {

constexpr int kTrialGames = 6;
constexpr float kImprovementThatConvinces = 1.2f;
constexpr float kMoraleAtStakeInTrial = 15;
constexpr int kMeddlingForgivenPerMatch = 5;

struct TargetStakes {
    int difficulty;
    float moraleIfMet;
    float moraleIfMissed;
};
constexpr TargetStakes kTargetStakes[] = {{1, 10, -40}, {2, 25, -20}, {3, 40, -10}};
constexpr StaffType kRolesWithAStake[] = {StaffType::Manager, StaffType::AssistantManager1,
                                          StaffType::AssistantManager2, StaffType::HeadCoach};

// The call itself uses up a match, through the reference. Only the step from 1 to 0 returns true;
// a counter already at 0 means no trial is running and stays there, so a verdict falls once.
bool EndsWithThisMatch(int& matchesRemaining)
{
    return matchesRemaining > 0 && --matchesRemaining == 0;
}

bool HaveForcedTacticsWorked(const ClubSituation& now)
{
    const RecentForm form(now.club, 2 * kTrialGames);
    // The comparison needs two full blocks of six games. Until twelve have been played, league
    // position decides instead, and the club must be strictly ahead of where it should be.
    if (form.Games() < 2 * kTrialGames)
        return now.PlacesBehind() < 0;
    const int since = form.PointsInLast(kTrialGames);
    // The six games before the change are the total less the latest six. With 5 points before, the
    // bar is 6, and as it must be beaten, 7 are needed.
    return since > kImprovementThatConvinces * (form.Points() - since);
}

void JudgeForcedTactics(const ClubSituation& now, Staff& manager)
{
    if (HaveForcedTacticsWorked(now)) {
        Post(manager, MessageType::ManagerTacticsChangeWorked);
        manager.AdjustMorale(kMoraleAtStakeInTrial);
        return;
    }
    Post(manager, MessageType::ManagerTacticsChangeNotWorked);
    // Only a failed trial hands the manager back his own mentality, tactic and formation; after a
    // success the forced ones stay.
    manager._mentality = now.memory.ManagerMentalityBeforeForceChange;
    manager._tactic = now.memory.ManagerTacticBeforeForceChange;
    manager._preferredFormation = now.memory.ManagerPreferredFormationBeforeForceChange;
    manager.AdjustMorale(-kMoraleAtStakeInTrial);
}

void JudgeTarget(const ClubSituation& now, Staff& manager)
{
    const RecentForm form = RecentForm::InLeague(now.club, kTrialGames);
    // The check on games comes first because there is no average without any; a trial with no
    // league games counts as missed.
    const bool met = form.Games() > 0 && form.PointsPerGame() >= now.memory.PtsPerGameSetTarget;
    // A difficulty outside the table finds no row, so morale stays put but the verdict is still
    // posted. Difficulty 1 gives 10 if met and -40 if missed, difficulty 3 gives 40 and -10.
    if (const TargetStakes* stakes =
            FindRow(kTargetStakes, &TargetStakes::difficulty, now.memory.SetTargetDifficulty)) {
        for (StaffType role : kRolesWithAStake)
            MoraleManager::AdjustStaffMoraleByPercentage(now.club, role,
                                                         met ? stakes->moraleIfMet : stakes->moraleIfMissed);
    }
    Post(manager, met ? MessageType::SixGameTargetAchieved : MessageType::SixGameTargetFailed);
}

} // namespace

void ManagersLot::CountDownTrials(const ClubSituation& now)
{
    Staff* manager = now.Manager();
    // Without a manager neither counter moves, so a trial waits until there is somebody to judge.
    if (!manager)
        return;
    if (EndsWithThisMatch(now.memory.MatchesRemainingForManagersForcedChange))
        JudgeForcedTactics(now, *manager);
    if (EndsWithThisMatch(now.memory.MatchesRemainingForSetTarget))
        JudgeTarget(now, *manager);
}

void ManagersLot::ResentMeddling(const ClubSituation& now, int meddlingCost)
{
    if (now.user.IsManager())
        return;
    now.memory.LastMatchMeddlingCost = meddlingCost;
    int& total = now.user.TeamMeddlingCostToDate;
    // A match without meddling wears the total down by 5, never below zero: 12 becomes 7, then 2,
    // then 0. It returns here, so only a match that added to the total can bring a threat or a
    // resignation.
    if (meddlingCost <= 0) {
        total = std::max(total - kMeddlingForgivenPerMatch, 0);
        return;
    }
    total += meddlingCost;

    Staff* manager = now.Manager();
    if (!manager)
        return;
    // A personality of 3 gives a patience of 50: the threat comes above 50 and the resignation
    // above 100. However high the total, the threat has to be on record before he can quit.
    const int patience = 80 - 10 * manager->_personality;
    const bool hasThreatened = now.memory.ManagerQuitThreatInterferenceIssued;
    if (hasThreatened && total > 2 * patience)
        Post(manager, MessageType::ManagerQuitsInterference);
    else if (!hasThreatened && total > patience)
        Post(manager, MessageType::ManagerQuitThreatInterference);
}
