/*
 * Applies changes to what fans and board think of the user and of his manager, and sets off the
 * consequences when a value falls too low. A change passes through GetAdjustedMoraleChange and is
 * stored in UserMorale; updates that have consequences then read the result back and compare it
 * with a limit. Weeks and warning steps kept in UserMsgData stop the same reaction from coming
 * again too soon. The limits for warnings about the manager and for the user's own sacking come
 * from his club's BoardPatience.
 */
#include "game/calendar/DateManager.h"
#include "game/calendar/FixtureManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Staff.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/calls/PhoneCall.h"
#include "game/messages/mail/MailManager.h"
#include "game/messages/news/Newspaper.h"
#include "game/squad/morale/BoardPatience.h"
#include "game/squad/morale/MoraleManager.h"
#include "text/ScriptLocalization.h"

#include <utility>

namespace {

constexpr float kFansBoo = 24;
constexpr int kWeeksBetweenBoos = 4;
constexpr float kBoardDoubtsYou = 25;
constexpr int kWeeksBetweenDoubts = 6;
constexpr int kDaysOfGrace = 120; // In a new job.

bool WouldFansBooNow(const Club& club)
{
    const int lastBooed = UserMsgData().FansBooManagerHeadline;
    // 0 stands for no booing yet. After booing in week 10 the next can come in week 15, since 14
    // is not below 14.
    return (lastBooed == 0 || lastBooed + kWeeksBetweenBoos < DateManager::GetWeek()) &&
           FixtureManager::AnyRemainingSeasonFixtures() &&
           FixtureManager::MatchPlayedInLastXDaysForClub(2, club._clubID);
}

void WarnAbout(Staff& manager, int standing, MailType mail, PreConferenceType question)
{
    MailManager::AddMail(mail, ScriptLocalization::The_Board(), {.expiry = 7, .staff = &manager});
    UserMsgData().ConfidenceInManagerQuestioned = standing;
    UserMsgData().LastBoardActionOnManager = DateManager::GetWeek();
    SetPendingPreMatchQuestion(question);
}

void ConsiderWarningAboutManager(const Club& club, float newConfidence)
{
    UserMessageData& memory = UserMsgData();
    Staff* manager = club.GetPermanentStaffMember(StaffType::Manager);
    // Warnings need a user who is a director and a permanent manager. ManagerHiredMidSeason, set
    // in UpdateMoraleAfterHiringManager, exempts a man who came after the first weeks.
    if (!User().IsDirector() || !manager || memory.ManagerHiredMidSeason)
        return;

    using namespace ManagerStanding;
    const BoardPatience& patience = BoardPatience::Of(club);
    // At most one step is taken per call. With limits of 26 and 22 a fall from 30 to 21 brings
    // just the first warning; the second needs a further loss in another week, because WarnAbout
    // has stamped the present one.
    if (memory.ConfidenceInManagerQuestioned == kUnquestioned && newConfidence < patience.firstWarning) {
        WarnAbout(*manager, kWarnedOnce, MailType::BoardConfInManager1, PreConferenceType::ManagerNoConfidence1);
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::ManagerSackingRumour);
    } else if (memory.ConfidenceInManagerQuestioned == kWarnedOnce && newConfidence < patience.secondWarning &&
               memory.LastBoardActionOnManager != DateManager::GetWeek()) {
        WarnAbout(*manager, kWarnedTwice, MailType::BoardConfInManager2, PreConferenceType::ManagerNoConfidence2);
        // The exchange sets the flag and returns its old value, so the plea for support is not
        // repeated while the flag stays set.
        if (!std::exchange(memory.ManagerRequestedSupport, true))
            TickerTapeList::NewMessage(manager, MessageType::ManagerRequestsSupport,
                                       {.backBtnText = ScriptLocalization::NotNow(),
                                        .advanceBtnText = ScriptLocalization::SupportManager(),
                                        .delay = 1});
    }
}

void VoiceDoubtsAboutYou(Club& club)
{
    int& lastVoiced = UserMsgData().BoardQuestionConfdenceInYouWeek;
    // -1 means never voiced. Doubts voiced in week 10 can return from week 16 on, but only when
    // confidence crosses the limit downwards again.
    if (lastVoiced != -1 && DateManager::GetWeek() < lastVoiced + kWeeksBetweenDoubts)
        return;
    lastVoiced = DateManager::GetWeek();
    TickerTapeList::NewMessage(club, MessageType::BoardConfidenceInYou);
}

bool CanBeSackedToday(const Club& club)
{
    const bool seasonIsYoung = Today().Month() >= 6 && Today().Month() <= 9;
    return !seasonIsYoung && !club.IsCustomClub() && User().GetTimeInCurrentJob() > kDaysOfGrace;
}

} // namespace

void MoraleManager::UpdateFansConfidenceInYou(float change)
{
    UserMorale().AdjustFansConfidenceInYou(GetAdjustedMoraleChange(UserMorale().fansConfidenceInYou, change));
}

void MoraleManager::UpdateBoardConfidenceInFinances(float change)
{
    UserMorale().AdjustBoardConfidenceInFinances(
        GetAdjustedMoraleChange(UserMorale().boardConfidenceInFinances, change));
}

void MoraleManager::UpdateBoardMorale(float change)
{
    UserMorale().AdjustBoardMorale(GetAdjustedMoraleChange(UserMorale().boardMorale, change));
}

void MoraleManager::UpdateFansConfidenceInManager(float change)
{
    const Club* club = MyClub();
    if (!club)
        return;
    const float before = UserMorale().fansConfidenceInManager;
    UserMorale().AdjustFansConfidenceInManager(GetAdjustedMoraleChange(before, change));
    // Only the crossing counts: 25 to 23 can bring booing, 23 to 20 cannot.
    if (before >= kFansBoo && UserMorale().fansConfidenceInManager < kFansBoo && WouldFansBooNow(*club)) {
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::FansBooManager);
        UserMsgData().FansBooManagerHeadline = DateManager::GetWeek();
    }
}

void MoraleManager::UpdateBoardConfidenceInManager(float change)
{
    const float damped = GetAdjustedMoraleChange(UserMorale().boardConfidenceInManager, change);
    UserMorale().AdjustBoardConfidenceInManager(damped);
    // Only a loss can lead to a warning; a gain that still leaves the value below the limit does
    // not.
    if (damped < 0 && MyClub())
        ConsiderWarningAboutManager(*MyClub(), UserMorale().boardConfidenceInManager);
}

void MoraleManager::UpdateBoardConfidenceInYou(float change)
{
    if (User().IsChairman())
        return;
    const float before = UserMorale().boardConfidenceInYou;
    UserMorale().AdjustBoardConfidenceInYou(GetAdjustedMoraleChange(before, change));
    const float after = UserMorale().boardConfidenceInYou;

    Club* club = MyClub();
    if (!club)
        return;
    if (before >= kBoardDoubtsYou && after < kBoardDoubtsYou)
        VoiceDoubtsAboutYou(*club);
    // Unlike the doubts above, this tests the level and not the crossing. A value that sinks below
    // the limit in September, when sacking is barred, can still cost the job at an update in
    // October, even one that raises it a little.
    if (after < BoardPatience::Of(*club).sacksYou && CanBeSackedToday(*club))
        PhoneCall::SetPendingPhoneCall(PhoneCallType::SackedByBoard);
}
