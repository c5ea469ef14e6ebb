/*
 * Runs the user's talks with his club's manager. OpenTopics lists the topics that IsOpen allows,
 * PriceOf quotes each one, and Raise carries it out and has the manager reply. What has been said
 * is remembered in UserMsgData as week stamps, once-a-season flags and a selection override; Raise
 * and its helpers write them and IsOpen reads them back. Raise does not consult IsOpen itself, so
 * a caller should pick from OpenTopics. The manager's personality decides how he takes new
 * tactics, a new selection policy or a new playing style.
 */
#include "game/squad/staff/ManagerTalks.h"

#include "base/Enums.h"
#include "base/Lists.h"
#include "game/calendar/DateManager.h"
#include "game/calendar/FixtureManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Fixture.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/messages/advisor/answers/MessageAnswer.h"
#include "game/messages/generators/Captions.h"
#include "game/messages/news/Newspaper.h"
#include "game/rewards/StoreManager.h"
#include "game/squad/SquadController.h"
#include "game/squad/morale/MoraleManager.h"

namespace {

using enum MessageType;
using ManagerTalks::Topic;

// A manager of this personality turns down selection changes, suggested tactics and a new playing
// style alike.
constexpr int kControllingPersonality = 5;
constexpr int kWeeksBetweenTalks = 2;
constexpr int kWeeksBetweenTactics = 6;
constexpr int kMatchesOfForm = 4, kPointsOfGoodForm = 6;
constexpr int kMostYellowCardsToOverlook = 4;
constexpr int kMatchesBeforeATarget = 6;
constexpr float kConfidenceThatNeedsAVote = 25;
constexpr float kSelectionOverruled = -5, kSelectionRefused = -15; // The manager's morale.

// Ties a selection topic to the preference it asks the manager to follow.
struct Policy {
    Topic topic;
    SelectionPreference preference;
};
// The default branches of IsOpen and Raise look a topic up here and use the row without a null
// test. A topic that has no case of its own in those switches therefore needs a row in this table.
constexpr Policy kPolicies[] = {
    {Topic::PlayStrongestTeam, SelectionPreference::Default},
    {Topic::PlayYoungPlayers, SelectionPreference::RaiseSharpness},
    {Topic::RestKeyPlayers, SelectionPreference::RestPlayers},
};

// Dereferences at once, so the user must have a club and that club a manager.
Staff& Manager()
{
    return *MyClub()->GetManager();
}

// Finds its target by club and post, not by a Staff reference, so the change goes to whoever holds
// the manager's job.
void AdjustManagersMorale(float change)
{
    MoraleManager::AdjustStaffMoraleByPercentage(*MyClub(), StaffType::Manager, change);
}

/// Argues, but can be brought round.
bool IsHeadstrong(const Staff& manager)
{
    // Personality 5 is not included: both callers deal with it first, because it refuses outright.
    return IsOneOf(manager._personality, 3, 4);
}

// Week 0 means the subject has not been raised. With week 10 stored, weeks 10 and 11 still count
// as lately, and from week 12 the topic can open again.
bool WasRaisedLately(int week)
{
    return week != 0 && DateManager::GetWeek() < week + kWeeksBetweenTalks;
}

/// Praise or a demand, whichever the recent results call for.
std::optional<Topic> TopicOfForm()
{
    const auto recent = FixtureManager::GetLastXFixturesForClub(MyClub()->_clubID, kMatchesOfForm);
    // Too few matches give no verdict at all, so neither praise nor a demand is open early on.
    // Both topics share this one week stamp, and raising either closes both.
    if (Count(recent) < kMatchesOfForm || WasRaisedLately(UserMsgData().ManagerDemandImprovementWeek))
        return std::nullopt;
    int points = 0;
    // A null winner is a draw and earns 1 point; another club's win earns 0.
    for (const Fixture* fixture : recent)
        points += fixture->GetWinner() == MyClub() ? 3 : fixture->GetWinner() ? 0 : 1;
    // One win and three draws make 6 points and earn praise; one win, two draws and a defeat make
    // 5 and call for improvement.
    return points >= kPointsOfGoodForm ? Topic::PraisePerformance : Topic::DemandImprovements;
}

// Adds up the cards of the last starters and substitutes together. One red is enough on its own;
// yellows need to reach five, since four are overlooked.
bool WasLastMatchIllDisciplined()
{
    std::vector<Player*> players = MyClub()->Squad().GetLastStartingEleven();
    Append(players, MyClub()->Squad().GetLastStartingSubs());
    int yellows = 0, reds = 0;
    for (const Player* player : players) {
        // The line-up can hold empty slots, which add nothing.
        yellows += player ? player->_lastMatchStats._yellowCards : 0;
        reds += player ? player->_lastMatchStats._redCards : 0;
    }
    return (reds > 0 || yellows > kMostYellowCardsToOverlook) &&
           !FixtureManager::GetLastXFixturesForClub(MyClub()->_clubID, 1).empty();
}

// Decides from remembered talks and the club's present state whether a topic can be raised.
// Nothing is changed here, so it can be called for every topic in turn.
bool IsOpen(Topic topic)
{
    const UserMessageData& memory = UserMsgData();
    switch (topic) {
    case Topic::DemandImprovements:
    // TopicOfForm yields at most one of the two, so praise and a demand are never open together.
    case Topic::PraisePerformance: return TopicOfForm() == topic;
    case Topic::PoorDiscipline:
        return !WasRaisedLately(memory.ManagerQuestionDisciplineWeek) && WasLastMatchIllDisciplined();
    case Topic::SuggestTactics:
        // -1 marks tactics as never suggested. After a suggestion in week 10 the topic opens again
        // in week 16.
        return memory.WeekSuggestTacticsUsed == -1 ||
               DateManager::GetWeek() >= memory.WeekSuggestTacticsUsed + kWeeksBetweenTactics;
    case Topic::SetTarget:
        return memory.MatchesRemainingForSetTarget == 0 && MyClub()->GetLeagueInfo().played >= kMatchesBeforeATarget;
    case Topic::VoteOfConfidence:
        return !memory.VoteOfConfidenceInManagerThisSeason &&
               UserMorale().boardConfidenceInManager < kConfidenceThatNeedsAVote;
    // The interview in StaffApproach has a candidate demand an area when his control is at or
    // below it. By that order, only a value past Philosophy leaves playing style for the user to
    // raise.
    case Topic::ChangePhilosophy: return User()._managerHireConditions > ManagerControl::Philosophy;
    case Topic::RestSquad:
        return !Today().IsBetween(5, 26, 31) && Today().Month() != 6 &&
               User().diary.CanAddSquadDayOffToday(User().diary.GetThisMonthsDiary());
    default:
        // The override, when set, is the policy in force; otherwise the manager's own choice is.
        // The topic that matches the policy in force is closed, since raising it would change
        // nothing.
        const bool overridden = memory.OverrideSelectionPref != SelectionPreference::None;
        return FindRow(kPolicies, &Policy::topic, topic)->preference !=
               (overridden ? memory.OverrideSelectionPref : Manager()._selection);
    }
}

// Rank 1 is the top, so a smaller number is better: with a lower bound of 8, eighth place is on
// target and ninth is not.
bool IsOnTarget(const Club& club)
{
    return club.GetCurrentRank() <= club.GetExpectedFinishLowerBound();
}

/// Each kind of talk moves the manager only once a season.
void HaveTalk(Staff* manager, MessageType reply, float moraleChange, bool& hadThisSeason)
{
    Say(manager, reply);
    // The exchange sets the flag and tests its old value in one step. The flag is a reference into
    // the stored user data, so it outlasts the call. A repeated talk still gets its reply but
    // leaves morale alone.
    if (!std::exchange(hadThisSeason, true))
        AdjustManagersMorale(moraleChange);
}

void GiveVoteOfConfidence(Staff& manager)
{
    // Closes the topic for the season, even if the board's confidence stays below the threshold
    // after the boost.
    UserMsgData().VoteOfConfidenceInManagerThisSeason = true;
    UserMorale().AdjustBoardConfidenceInManager(5);
    MoraleManager::AdjustSTaffMorale(manager, 10);
    UserMorale().AdjustFansConfidenceInYou(-5);
    Newspaper::SetPendingNewspaper(NewsPaperHeadline::VoteConfidence, {.param1 = manager._staffID});
    Say(manager, ManagerThanksSupport);
}

// Returns false only when the points cannot be spent. A manager's refusal still returns true,
// because the talk took place.
bool OnChangeSelectionPolicy(Staff& manager, SelectionPreference policy)
{
    // Going back to what the manager prefers anyway just lifts the override, so it costs nothing
    // and nobody objects.
    if (policy == manager._selection) {
        UserMsgData().OverrideSelectionPref = SelectionPreference::None;
        return true;
    }
    // Comes before the payment, so a controlling manager's refusal costs morale but no points.
    if (manager._personality == kControllingPersonality) {
        AdjustManagersMorale(kSelectionRefused);
        Say(manager, SelectionChangeNo);
        return true;
    }
    // Must succeed before the override is written, or an unpaid request would take effect.
    if (!User().SpendDP(StoreManager::GetStandardDirectorsActionCost()))
        return false;
    UserMsgData().OverrideSelectionPref = policy;
    if (IsHeadstrong(manager)) {
        AdjustManagersMorale(kSelectionOverruled);
        Say(manager, SelectionChangeNotHappy);
    } else if (IsOneOf(manager._personality, 1, 2)) {
        Say(manager, SelectionChangeOkay);
    }
    return true;
}

bool OnRestSquad()
{
    if (!User().SpendDP(StoreManager::GetSquadDayOffCost()))
        return false;
    // The day off goes into the diary as a training event of the dayOff intensity, replacing what
    // today's entry says.
    User().diary.SetTodaysEvent(DiaryEvent::training, Index(TrainingIntensity::dayOff));
    Say(MyClub()->Squad().GetCaptain(), SquadRested);
    return true;
}

} // namespace

std::vector<Topic> ManagerTalks::OpenTopics()
{
    std::vector<Topic> topics;
    // Walks the enum by number, so Topic must run from 0 without gaps and RestSquad must stay
    // last; a topic added after it would not be offered.
    for (int topic = 0; topic <= Index(Topic::RestSquad); ++topic)
        topics.push_back(static_cast<Topic>(topic));
    return Filter(topics, IsOpen);
}

int ManagerTalks::PriceOf(Topic topic)
{
    if (topic == Topic::RestSquad)
        return StoreManager::GetSquadDayOffCost();
    const Policy* policy = FindRow(kPolicies, &Policy::topic, topic);
    // Compares with the manager's own selection and not with the override, which matches
    // OnChangeSelectionPolicy: returning to his preference is free.
    const bool costs = topic == Topic::SetTarget || (policy && policy->preference != Manager()._selection);
    return costs ? StoreManager::GetStandardDirectorsActionCost() : 0;
}

// Stamps the week or flag that IsOpen reads, then hands over to the reply. False can come only
// from the two paths that spend points, resting the squad and changing selection policy.
bool ManagerTalks::Raise(Topic topic)
{
    Staff& manager = Manager();
    switch (topic) {
    case Topic::DemandImprovements:
    case Topic::PraisePerformance:
        UserMsgData().ManagerDemandImprovementWeek = DateManager::GetWeek();
        topic == Topic::PraisePerformance ? Praise(&manager) : DemandImprovements(&manager);
        break;
    case Topic::PoorDiscipline:
        UserMsgData().ManagerQuestionDisciplineWeek = DateManager::GetWeek();
        Say(manager, TalkToManagerDiscipline);
        break;
    // Only opens the screen. The six-week wait starts in ForceTactics, so leaving the screen
    // without a proposal does not use it up.
    case Topic::SuggestTactics: Presenter::Current().Open({.screen = Screen::ForceTactics, .staff = &manager}); break;
    case Topic::SetTarget: Say(manager, SixGameTargetSet); break;
    case Topic::VoteOfConfidence: GiveVoteOfConfidence(manager); break;
    case Topic::ChangePhilosophy: RaisePlayStyle(manager); break;
    case Topic::RestSquad: return OnRestSquad();
    default: return OnChangeSelectionPolicy(manager, FindRow(kPolicies, &Policy::topic, topic)->preference);
    }
    return true;
}

void ManagerTalks::OnMeetManager()
{
    // Without this test, asking again before the first introduction has been shown would add a
    // second one.
    if (!TickerTapeList::IsTickerTapePending(TalkToManagerIntro))
        Say(Manager(), TalkToManagerIntro, {.showInstQuit = true});
}

void ManagerTalks::ForceTactics(Staff& manager, FormationID formation, int mentality, int tactic)
{
    // Stamped before any answer, so a refusal uses up the wait just as agreement does.
    UserMsgData().WeekSuggestTacticsUsed = DateManager::GetWeek();
    if (manager._personality == kControllingPersonality)
        return Say(manager, ManagerForceTacticsDisagree);
    if (IsHeadstrong(manager))
        return Say(manager, ManagerForceTacticsDisagree,
                   {.back = ScriptLocalization::ButtonOkay,
                    .answer = ScriptLocalization::ConvinceManager,
                    .param1 = mentality,
                    .param2 = tactic,
                    .param3 = Index(formation)});

    Say(manager, ManagerForceTacticsAgree);
    manager._mentality = mentality;
    manager._tactic = tactic;
    manager._preferredFormation = formation;
    MoraleManager::AdjustMoraleAfterForcingTactics(manager);
}

void ManagerTalks::Praise(Staff* manager)
{
    bool& praised = UserMsgData().ManagerPerfomancePraised;
    if (IsOnTarget(*MyClub()))
        HaveTalk(manager, TalkToManagerPraisePerformanceAbove, 5, praised);
    else
        HaveTalk(manager, TalkToManagerPraisePerformanceBelow, 10, praised);
}

void ManagerTalks::DemandImprovements(Staff* manager)
{
    // This flag is separate from the one for praise, so each kind of talk can move morale once in
    // the same season.
    bool& demanded = UserMsgData().ManagerImprovementDemanded;
    if (IsOnTarget(*MyClub()))
        HaveTalk(manager, TalkToManagerPraiseDemandImprovementsAbove, -5, demanded);
    else if (WageBudgetRank(*MyClub()) <= MyClub()->_expectedRank)
        HaveTalk(manager, TalkToManagerPraiseDemandImprovementsBelowWageHigher, 10, demanded);
    else
        HaveTalk(manager, TalkToManagerPraiseDemandImprovementsBelowWageLower, -10, demanded);
}

void ManagerTalks::RaisePlayStyle(Staff& manager)
{
    if (manager.IsCaretaker())
        return;
    // Cleared before the styles are compared, so it is reset even when the manager already plays
    // the user's way.
    User().ForceManagerToMatchYourPlayStyle = 0;
    if (manager._preferredPlaystyle() == Index(User().PreferredPlaystyle))
        Say(manager, TalkToManagerMatchPlaystyle);
    else
        AskToAdoptStyle(manager, kFrontOfQueue);
}

// Takes the delay from the caller so that the question can be put at once, as RaisePlayStyle does,
// or later. The manager's style is not altered here; only the question or his refusal is sent.
void ManagerTalks::AskToAdoptStyle(Staff& manager, int delay)
{
    if (manager._personality == kControllingPersonality)
        TickerTapeList::NewMessage(manager, ManagerWontAdoptPlaystyle, {.delay = delay});
    else
        TickerTapeList::NewMessage(manager, ManagerAdoptPlaystyle,
                                   {.backBtnText = ScriptLocalization::BtnNo(),
                                    .advanceBtnText = ScriptLocalization::BtnYes(),
                                    .delay = delay});
}
