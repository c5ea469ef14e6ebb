#include "base/Enums.h"
#include "base/Lists.h"
#include "base/Random.h"
#include "game/calendar/FixtureManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/domestic/League.h"
#include "game/core/Fixture.h"
#include "game/core/Staff.h"
#include "game/messages/MessageSubjects.h"
#include "game/messages/advisor/AdvisorDialogue.h"
#include "game/messages/advisor/answers/MessageAnswer.h"
#include "game/squad/morale/MoraleManager.h"
#include "game/squad/staff/ManagerTalks.h"

#include <utility>

namespace {

using enum MessageType;
namespace Terms = ScriptLocalization;

constexpr int kControllingPersonality = 5;
constexpr int kDaysToDigestPhilosophy = 3;
constexpr float kPhilosophyOverruled = -30;
constexpr int kMatchesOnTrial = 6;

void AdjustManagersMorale(float change)
{
    MoraleManager::AdjustStaffMoraleByPercentage(*MyClub(), StaffType::Manager, change);
}

// Philosophy and play style.

/// The club's manager, if he is not a caretaker and likes another style.
Staff* ManagerOpposedTo(int style)
{
    Staff* manager = MyClub()->GetPermanentStaffMember(StaffType::Manager);
    return manager && manager->_preferredPlaystyle() != style ? manager : nullptr;
}

void AdoptPhilosophy(int style)
{
    User().PreferredPlaystyle = static_cast<PlayStyle>(style);
    User().ForceManagerToMatchYourPlayStyle = 0;
    User().ForceCoachToMatchYourPlayStyle = 0;
    if (MyClub()->IsCustomClub())
        MyClub()->_playingStyle = static_cast<PlayStyle>(style);
}

void ChoosePhilosophy(MessageAnswer& answer)
{
    const int style = answer.button + 1;
    if (User()._managerHireConditions <= ManagerControl::Philosophy) {
        Say(ManagerOpposedTo(style), ManagerReactionPhilosophyChange,
            {.back = Terms::Back, .answer = Terms::Change_Philosophy, .param1 = style});
        return;
    }
    AdoptPhilosophy(style);
    if (!MyClub()->IsCustomClub())
        Say(MyClub(), style == Index(MyClub()->_playingStyle) ? BoardPhilosopyResponse1 : BoardPhilosopyResponse2);
    if (Staff* manager = ManagerOpposedTo(style); manager && !User().IsManager())
        ManagerTalks::AskToAdoptStyle(*manager, kDaysToDigestPhilosophy);
}

/// In 100. A manager who is doing well can afford to walk out; in summer the table says nothing yet.
float ChanceToWalkOut(const Staff& manager, int style)
{
    constexpr int kPerPlaceAhead = 3;
    const bool summer = Today().Month() >= 6 && Today().Month() <= 9;
    const int standing = summer ? 0 : kPerPlaceAhead * (MyClub()->_expectedRank - MyClub()->GetCurrentRank());
    return (standing + manager._morale) / std::max(style * 0.5f, 1.0f);
}

void OverruleManager(MessageAnswer& answer)
{
    const int style = answer.entry.param1;
    AdoptPhilosophy(style);
    const Staff* manager = ManagerOpposedTo(style);
    if (!manager || User().IsManager())
        return;
    AdjustManagersMorale(kPhilosophyOverruled);
    if (Random::Range(0.0f, 100.0f) < ChanceToWalkOut(*manager, style))
        LetGo(answer.SpeakingStaff());
}

void ForceStyleOnManager(MessageAnswer& answer)
{
    User().ForceManagerToMatchYourPlayStyle = 1;
    Say(answer.SpeakingStaff(), ManagerAdoptPlaystyleYes);
}

void LeaveManagerHisStyle(MessageAnswer& answer)
{
    Say(answer.SpeakingStaff(), ManagerAdoptPlaystyleNo);
}

void ForceStyleOnCoach(MessageAnswer& answer)
{
    Staff* coach = answer.SpeakingStaff();
    if (!IsUsersStaff(coach))
        return;
    User().ForceCoachToMatchYourPlayStyle = 1;
    MoraleManager::AdjustMoraleAfterForcingPlayStyle(*coach);
    Say(coach, CoachAdoptPlaystyleYes);
}

void LeaveCoachHisStyle(MessageAnswer& answer)
{
    Say(answer.SpeakingStaff(), CoachAdoptPlaystyleNo);
}

// Tactics. The parameters are the mentality, the tactic and the formation asked for.

void PressTactics(MessageAnswer& answer)
{
    const TickerTapeEntry& asked = answer.entry;
    if (Staff* manager = answer.SpeakingStaff(); manager && manager->_personality < kControllingPersonality)
        Say(manager, ManagerTacticsChangeAccept,
            {.back = Terms::Cancel, .param1 = asked.param1, .param2 = asked.param2, .param3 = asked.param3});
}

void ForceTactics(MessageAnswer& answer)
{
    Staff* manager = answer.SpeakingStaff();
    if (!IsUsersStaff(manager) || !answer.PayDP(StoreManager::GetPersuadeManagerChangeTacticsCost()))
        return;
    UserMessageData& memory = UserMsgData();
    memory.ManagerMentalityBeforeForceChange = std::exchange(manager->_mentality, answer.entry.param1);
    memory.ManagerTacticBeforeForceChange = std::exchange(manager->_tactic, answer.entry.param2);
    memory.ManagerPreferredFormationBeforeForceChange =
        std::exchange(manager->_preferredFormation, static_cast<FormationID>(answer.entry.param3));
    memory.MatchesRemainingForManagersForcedChange = kMatchesOnTrial;
}

// Talks.

void MeetManager(MessageAnswer&)
{
    Say(MyClub()->GetManager(), TalkToManagerIntro, {.showInstQuit = true});
}

void RaiseTopic(MessageAnswer& answer)
{
    Staff* manager = answer.SpeakingStaff();
    if (!IsUsersStaff(manager))
        return;
    if (answer.Chose(Terms::Suggest_Tactics))
        answer.Open({.screen = Screen::ForceTactics, .staff = manager});
    else if (answer.Chose(Terms::TM_ForcePlaystyle))
        ManagerTalks::RaisePlayStyle(*manager);
    else if (answer.Chose(Terms::TM_Performance))
        Say(manager, TalkToManagerPerformance);
    else if (answer.Chose(Terms::TM_PoorDiscipline))
        Say(manager, TalkToManagerDiscipline);
    else if (answer.Chose(Terms::TM_PraisePerformance))
        ManagerTalks::Praise(manager);
    else if (answer.Chose(Terms::TM_DemandImprovements))
        ManagerTalks::DemandImprovements(manager);
    else
        Say(manager, ManagerNothing);
}

// The six-game target.

struct TargetVerdict {
    int difficulty;
    float moraleChange;
    MessageType reply;
};

std::optional<float> RecentPointsPerGame(const Club& club)
{
    if (!club.GetCurrentLeague())
        return std::nullopt;
    const auto recent = FixtureManager::GetLastXFixturesForClubAndCompetition(
        club._clubID, club.GetCurrentLeague()->_compID, kMatchesOnTrial);
    if (recent.empty())
        return std::nullopt;
    float points = 0;
    for (const Fixture* fixture : recent)
        points += fixture->GetWinner() == &club ? 3 : fixture->GetWinner() ? 0 : 1;
    return points / Count(recent);
}

TargetVerdict JudgeTarget(float target, std::optional<float> form)
{
    constexpr float kFairStretch = 1.5f;
    constexpr float kBigStretch = 1.7f;
    if (!form || target <= kFairStretch * *form)
        return {1, 5, SixGameTargetGood};
    if (target <= kBigStretch * *form)
        return {2, -5, SixGameTargetMed};
    return {3, -20, SixGameTargetHard};
}

void SetSixGameTarget(MessageAnswer& answer)
{
    if (answer.Chose(Terms::BACK) || !answer.PayDP(StoreManager::GetStandardDirectorsActionCost()))
        return;
    const float target = kSixGameTargets[answer.button - 1];
    const TargetVerdict verdict = JudgeTarget(target, RecentPointsPerGame(*MyClub()));
    for (const StaffType role :
         {StaffType::Manager, StaffType::AssistantManager1, StaffType::AssistantManager2, StaffType::HeadCoach})
        MoraleManager::AdjustStaffMoraleByPercentage(*MyClub(), role, verdict.moraleChange);

    UserMsgData().SetTargetDifficulty = verdict.difficulty;
    UserMsgData().MatchesRemainingForSetTarget = kMatchesOnTrial;
    UserMsgData().PtsPerGameSetTarget = target;
    Say(answer.SpeakingStaff(), verdict.reply);
    AdvisorDialogue::OnStaffDataChange();
}

// The squad.

void SetSquadBonus(MessageAnswer& answer)
{
    struct Bonus {
        float shareOfWages;
        float moraleAdjustment;
        MessageType reply;
        int replyDelay;
    };
    constexpr Bonus kBonuses[] = {
        {0, -0.15f, ManagerNotHappyNoBonus, 0},
        {0.05f, 0.02f, ManagerThanksSupport, kFrontOfQueue},
        {0.1f, 0.06f, ManagerThanksSupport, kFrontOfQueue},
    };
    const Bonus& bonus = kBonuses[answer.button];
    User().hittingTargetBonus = bonus.shareOfWages;
    if (!User().IsManager())
        TickerTapeList::NewMessage(MyClub()->GetManager(), bonus.reply, {.delay = bonus.replyDelay});
    MoraleManager::UpdateMoraleAfterBonusRequest(bonus.moraleAdjustment);
}

void RestPlayers(MessageAnswer&)
{
    UserMsgData().OverrideSelectionPref = SelectionPreference::RestPlayers;
}

void SetTrainingFocus(MessageAnswer& answer)
{
    User().TrainingFocus = answer.button;
}

constexpr AnswerRule kRules[] = {
    {{BoardSetPhilosophy, BoardSetPhilosophyForCustom}, ChoosePhilosophy},
    {{ManagerReactionPhilosophyChange}, OverruleManager},
    {{ManagerAdoptPlaystyle}, ForceStyleOnManager, LeaveManagerHisStyle},
    {{CoachAdoptPlaystyle}, ForceStyleOnCoach, LeaveCoachHisStyle},
    {{ManagerForceTacticsDisagree}, PressTactics},
    {{ManagerTacticsChangeAccept}, ForceTactics},
    {{ManagerNotHappyWithPerformance}, MeetManager},
    {{TalkToManagerIntro, TalkToManagerPerformance, TalkToManagerMonthly}, RaiseTopic},
    {{SixGameTargetSet}, SetSixGameTarget},
    {{ManagerRequestsBonus}, SetSquadBonus},
    {{ManagerSelectionChoice, ManagerSelectionQ}, RestPlayers},
    {{ManagerFocusTraining}, SetTrainingFocus},
};

} // namespace

std::span<const AnswerRule> ManagerAnswers()
{
    return kRules;
}
