/*
 * Holds what the two buttons do for mails about jobs, the under-23 side, the academy and club
 * news. Each table row ties mail kinds to a step and an ending, and ClubMailAnswers hands both
 * tables to the code that runs them. Steps that open another screen mostly use Ending::Keep, so
 * the mail is still there when the user comes back.
 */
#include "base/Enums.h"
#include "base/Lists.h"
#include "game/calendar/GameController.h"
#include "game/career/UserMessageData.h"
#include "game/clubs/Club.h"
#include "game/core/Fixture.h"
#include "game/core/LoadingScene.h"
#include "game/messages/generators/Captions.h"
#include "game/messages/mail/answers/MailAnswers.h"
#include "game/messages/news/Newspaper.h"

namespace {

using enum MailType;

void BackManager(Mail&)
{
    // Without a club there is no board to address, yet the rule's ending still closes the mail.
    if (!MyClub())
        return;
    TickerTapeList::NewMessage(
        MyClub(), MessageType::BackManagerBoard,
        TwoButtons(ScriptLocalization::Decline, ScriptLocalization::BackManager, {.delay = kFrontOfQueue}));
}

// Job offers.

InterviewType InterviewFor(const Mail& offer)
{
    struct Row {
        MailType kind;
        InterviewType interview;
    };
    // Every kind that the right-hand table sends to GoToInterview needs a row here.
    constexpr Row kInterviews[] = {
        {JobEmail1, InterviewType::EmailJob1},         {JobEmail2, InterviewType::EmailJob2},
        {JobEmail3, InterviewType::EmailJob3PlusFive}, {JobEmail4, InterviewType::EmailJob4},
        {JobEmail5, InterviewType::EmailJob5},         {AgentJobOffer, InterviewType::EmailJob3PlusFive},
    };
    // JobEmail3 has two interviews: a first value of 1 leads to this one, and other values use the
    // table.
    if (offer._mailType == JobEmail3 && offer._value1 == 1)
        return InterviewType::EmailJob3BestInLeague;
    // The result is used without a check, so a kind missing from the table would dereference null.
    return FindRow(kInterviews, &Row::kind, offer._mailType)->interview;
}

void GoToInterview(Mail& offer)
{
    // An offer whose club cannot be found opens nothing, and the mail stays because its rule is
    // Ending::Keep.
    if (offer.GetClub())
        Presenter::Current().Open({.screen = Screen::Interview,
                                   .club = offer.GetClub(),
                                   .value = Index(InterviewFor(offer)),
                                   .value2 = offer._value2});
}

/// The papers praise the user's loyalty, so there is no story while he is out of work.
void TurnJobDown(Mail& offer)
{
    // A story of this kind that is already waiting is left alone, so turning down several jobs in
    // a row does not replace the first club with a later one.
    if (MyClub() && offer.GetClub() && !Newspaper::IsNewspaperHeadlinePending(NewsPaperHeadline::YouJobReject))
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::YouJobReject, {.param1 = offer._clubID});
}

void ViewJobs(Mail& mail)
{
    Presenter::Current().Open({.screen = Screen::AgentJobSearch, .value = mail._value1, .value2 = mail._value2});
}

// The under-23 side and the academy.

template <bool Approved>
void LendSeniors(Mail&)
{
    // Both answers write the flag, so a refusal also clears an approval given for an earlier
    // match.
    UserMsgData().FirstTeamPlayersApprovedForNextU23Match = Approved;
}

void SkipU23Match(Mail&)
{
    // Declining to watch does not cancel the match: it is simulated instead.
    if (MyClub())
        MyClub()->QuickSimU23Match();
}

void WatchU23s(Mail& invitation)
{
    // Destroyed here because the rule is Ending::Keep and the step may leave for another scene.
    // The caller's shared pointer keeps the object alive until the step returns.
    MailManager::DestroyMail(invitation);
    const auto fixture = MyClub() ? MyClub()->GetU23MatchFixture() : std::nullopt;
    // With no fixture to play, the step has to close the screen itself, as its ending will not.
    if (!fixture)
        return Presenter::Current().Close(Screen::Mail);
    // The fixture is set before the scene change, so that it is in place when the match day loads.
    GameController::Instance().SetTodaysU23Fixture(*fixture);
    LoadingScene::GoTo(SceneID::MatchDay);
}

void VisitAcademy(Mail& mail)
{
    // If the academy screen does not open, the staff member's card is shown in its place.
    if (!Presenter::Current().Open({.screen = Screen::YouthAcademy}))
        ShowStaffCard(mail);
}

// News.

void ViewNationalSquad(Mail& mail)
{
    Presenter::Current().Open({.screen = Screen::NationalSquad, .value = mail._value1});
}

void ViewTeamOfTheWeek(Mail& mail)
{
    // The mail goes along as a shared pointer, so it has to be owned by one already.
    Presenter::Current().Open({.screen = Screen::TeamOfTheWeek,
                               .value = mail._value1,
                               .value2 = mail._value2,
                               .text = mail._fixedString1.value_or(""),
                               .mail = mail.shared_from_this()});
}

void ViewSuspendedPlayer(Mail& mail)
{
    // The mail leaves the inbox before the card opens. Reading it afterwards relies on the caller
    // still holding it.
    MailManager::DestroyMail(mail);
    ShowPlayerCard(mail);
}

// A null step, as for Fixtures, means that the ending is the whole answer.
constexpr MailAnswerRule kLeft[] = {
    {{JobEmail1, JobEmail2, JobEmail3, JobEmail4, JobEmail5, AgentJobOffer}, TurnJobDown, Ending::CloseAndReturn},
    {{U23GameThisWeekToManager}, LendSeniors<false>, Ending::CloseAndReturn},
    {{WatchU23Match}, SkipU23Match, Ending::CloseAndReturn},
    {{Fixtures}, nullptr, Ending::CloseAndReturn},
};

// A kind may appear here without a partner on the left; the left button then falls back to its
// default ending.
constexpr MailAnswerRule kRight[] = {
    {{BoardConfInManager1, BoardConfInManager2}, BackManager, Ending::Close},
    {{JobEmail1, JobEmail2, JobEmail3, JobEmail4, JobEmail5, AgentJobOffer}, GoToInterview, Ending::Keep},
    {{AgentJobFind}, ViewJobs, Ending::Keep},
    {{U23GameThisWeekToManager}, LendSeniors<true>, Ending::Close},
    {{WatchU23Match}, WatchU23s, Ending::Keep},
    {{AcademyRecommends}, VisitAcademy, Ending::Keep},
    {{Fixtures}, Show<Screen::Fixtures>, Ending::Keep},
    {{SquadAnnounced, SquadAnnouncedQ}, ViewNationalSquad, Ending::Keep},
    {{MonthlyAwards}, Show<Screen::MonthlyAwards>, Ending::Keep},
    {{TeamOfTheWeek}, ViewTeamOfTheWeek, Ending::Keep},
    {{PlayerSuspended, PlayerSuspendedManyYellows}, ViewSuspendedPlayer, Ending::Keep},
};

} // namespace

MailAnswerRules ClubMailAnswers()
{
    // The result refers to the two tables, which are constants that outlive any caller.
    return {kLeft, kRight};
}
