// The questions that commit the club, and a finger that taps on through them without reading.

#include "base/Enums.h"
#include "engine/Robot.h"
#include "engine/Widgets.h"
#include "game/calendar/GameController.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/messages/advisor/AdvisorDialogue.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/calls/PhoneCall.h"
#include "game/rewards/StoreManager.h"
#include "game/squad/SquadController.h"
#include "screens/career/InterviewPanel.h"
#include "screens/career/JobsScreen_Panel.h"
#include "screens/messages/MailDisplay_Panel.h"
#include "screens/messages/PhoneCallPopUp.h"
#include "screens/messages/TickerTapePopUp.h"
#include "text/Localization.h"
#include "text/ScriptLocalization.h"
#include "tour/Tour.h"

#include <functional>
#include <string>
#include <vector>

namespace {

/// A tap a second, as a player taps a run of pages through: each tap as he would tap the next page's button.
constexpr int kFramesBetweenTaps = 60;
constexpr int kBlindTaps = 4;

std::optional<MessageType> Said()
{
    const AdvisorDialogue& dialogue = AdvisorDialogue::Instance();
    return dialogue.IsShowingMsg() ? std::optional(dialogue.GetEntry().panelType) : std::nullopt;
}

std::function<bool()> Saying(MessageType type)
{
    return [type] { return Said() == type; };
}

Vec2 Middle(const Node& control)
{
    const Vec2 corner = control.PositionInWindow(), size = control.Size();
    return {corner.x + size.x / 2, corner.y + size.y / 2};
}

bool Covers(const Node& control, Vec2 at)
{
    const Vec2 corner = control.PositionInWindow(), size = control.Size();
    return control.IsVisible() && at.x >= corner.x && at.x <= corner.x + size.x && at.y >= corner.y &&
           at.y <= corner.y + size.y;
}

/// The page that has come in asks a choice, and the finger goes on tapping where the button that led to it was, a
/// tap a second: none of those taps may answer it, and none of its answers stands there.
void TapOnWhereItWas(Tour& tour, Vec2 spot, const std::function<bool()>& asking,
                     const std::vector<std::string_view>& answers, const std::string& page)
{
    tour.Require(asking(), page + " comes in");
    // The player's tap has been settled on for a moment already.
    tour.Hurry(kFramesBetweenTaps / 2);
    for (int tap = 0; tap < kBlindTaps; ++tap) {
        for (const std::string_view answer : answers) {
            const Node node = tour.FindOptional(answer);
            tour.Require(!node || !Covers(node, spot),
                         "\"" + std::string(answer) + "\" of " + page + " stands clear of the button that led to it");
        }
        Robot::TapInWindow(spot);
        tour.Hurry(kFramesBetweenTaps);
    }
    tour.Settle();
    tour.Require(asking(), "taps a second apart where the last button was leave " + page + " unanswered");
    tour.Picture("Choices-" + page);
}

/// The player answers the page with that control, and the next asks a choice.
void AnswerAndTapOn(Tour& tour, std::string_view control, const std::function<bool()>& asking,
                    const std::vector<std::string_view>& answers, const std::string& page)
{
    const Vec2 spot = Middle(tour.Find(control));
    tour.Tap(control);
    TapOnWhereItWas(tour, spot, asking, answers, page);
}

const std::vector<std::string_view> kAnswers = {"answer0", "answer1", "answer2", "answer3", "decline"};

/// The board sets out the season's targets a page at a time, each with its one answer, and asks at the end.
void TheSeasonsTargets(Tour& tour)
{
    MyClub()->ShowNewSeasonMessages(0);
    tour.Settle();
    Vec2 spot{};
    while (tour.Showing<TickerTapePopUp>() && Said() != MessageType::BoardBudgetsSet) {
        const AdvisorDialogue& dialogue = AdvisorDialogue::Instance();
        tour.Require(dialogue.GetButtons().size() == 1 && dialogue.GetBackCaption().empty(),
                     "the board's pages before its question have one answer each");
        spot = Middle(tour.Find("answer0"));
        tour.Tap("answer0");
    }
    TapOnWhereItWas(tour, spot, Saying(MessageType::BoardBudgetsSet), kAnswers, "targets");
    tour.Require(Said() == MessageType::BoardBudgetsSet, "the board asks whether its targets are agreed");
    tour.Tap("answer0");
    tour.AnswerInterruptions();
}

/// A one-answer page from the man who reports to the user, and then his question in the same pop-up.
void AfterAWord(Tour& tour, MessageType question, const MessageOptions& options, const std::string& page,
                std::string_view reply)
{
    Staff* speaker = MyClub()->GetStaffWhoReportsToUser();
    tour.Require(speaker != nullptr, "somebody reports to the user");
    TickerTapeList::NewMessage(speaker, MessageType::TeamBuildingBreakReturn);
    TickerTapeList::NewMessage(speaker, question, options);
    tour.Expect<TickerTapePopUp>();
    tour.Require(Said() == MessageType::TeamBuildingBreakReturn, "the first word has one answer");
    AnswerAndTapOn(tour, "answer0", Saying(question), kAnswers, page);
    tour.Tap(reply);
    tour.AnswerInterruptions();
}

/// Days read on as a player reads them: the advance button, then the physio's word on a player back in training,
/// answered with its OK, day after day. The head coach's question of the week's work then comes after the advance
/// button, and the finger is on its way to where the OK was: its answers stand clear of both.
void TheWeeksWork(Tour& tour)
{
    Staff* physio = MyClub()->GetStaffMember(StaffType::Physiotherapist);
    Staff* coach = MyClub()->GetStaffMember(StaffType::HeadCoach);
    tour.Require(physio && coach, "the club has a physio and a head coach");
    tour.OpenTab("Area.Home");
    const MessageOptions word{.backBtnText = ScriptLocalization::ButtonOkay(),
                              .advanceBtnText = ScriptLocalization::ViewInjuredPlayers(),
                              .param1 = MyClub()->Squad().GetPlayers().front()->_pID};
    TickerTapeList::NewMessage(physio, MessageType::PhysioPlayerReturn, word);
    tour.Expect<TickerTapePopUp>();
    tour.Require(Said() == MessageType::PhysioPlayerReturn, "the physio speaks");
    const Vec2 ok = Middle(tour.Find("decline"));
    tour.Tap("decline");
    tour.AnswerInterruptions();
    TickerTapeList::NewMessage(coach, MessageType::ManagerFocusTraining, {.delay = 1});
    tour.Tap("advance");
    tour.WaitUntil(Saying(MessageType::ManagerFocusTraining), "the head coach's question the next day");
    TapOnWhereItWas(tour, ok, Saying(MessageType::ManagerFocusTraining), kAnswers, "training");
    tour.Tap("answer1");
    tour.AnswerInterruptions();
}

/// A word still being typed out when the pop-up first takes a tap: that tap shows it whole, and only the next answers.
void AWordStillBeingTyped(Tour& tour)
{
    TickerTapeList::NewMessage(MyClub()->GetStaffWhoReportsToUser(), MessageType::TeamBuildingBreakReturn);
    tour.Expect<TickerTapePopUp>();
    for (int frame = 0; frame < 120 && !TapGuard::Open(); ++frame)
        tour.Hurry(1);
    tour.Require(TapGuard::StillTyping(), "the word is still being typed out when the pop-up first takes a tap");
    Robot::Tap(tour.Find("answer0"));
    tour.Hurry(2);
    tour.Require(Said() == MessageType::TeamBuildingBreakReturn, "a tap on words still being typed answers nothing");
    tour.Require(!TapGuard::StillTyping(), "a tap on words still being typed shows them whole");
    tour.Picture("Choices-typed");
    tour.Tap("answer0");
    tour.Require(Said() != MessageType::TeamBuildingBreakReturn, "the next tap reads on");
    tour.AnswerInterruptions();
}

/// The board meeting goes from question to question in one pop-up.
void TheBoardMeeting(Tour& tour)
{
    // The board hears no request for money in the days before the new season.
    tour.SkipTo(Date(2022, 6, 8));
    tour.OpenTab("Budgets");
    AnswerAndTapOn(tour, "meetBoard", Saying(MessageType::TalkToBoardIntro), kAnswers, "meeting");
    AnswerAndTapOn(tour, "answer0", Saying(MessageType::TalkToBoardIncreaseFunds), kAnswers, "meeting-money");
    AnswerAndTapOn(tour, "answer1", Saying(MessageType::TalkToBoardAvailableFundsQ1), kAnswers, "meeting-purpose");
    tour.Tap("answer0");
    tour.AnswerInterruptions();
}

/// The board's offer comes as a mail, and the advance button opens it. That button, which says "Read mail" now, stands
/// where it stood when it said "Advance", as wide.
void TheBoardsOffer(Tour& tour, const std::pair<Vec2, Vec2>& advanceAsItWas)
{
    tour.OpenTab("Area.Home");
    const Node advance = tour.Find("advance");
    tour.Require(advance.GetText("text") == Localization::Text("Hub.ReadMail"), "the advance button says Read mail");
    tour.Require(advance.PositionInWindow().x == advanceAsItWas.first.x && advance.Size().x == advanceAsItWas.second.x,
                 "the advance button keeps its place and width whatever it says");
    const auto reading = [&] {
        const Node offer = tour.FindOptional("right");
        return tour.Showing<MailDisplay_Panel>() && offer && offer.IsVisible();
    };
    AnswerAndTapOn(tour, "advance", reading, {"left", "right"}, "offer");
    tour.Tap("left");
    tour.AnswerInterruptions();
}

/// A sponsor rings, and once the call is answered he asks for a yes.
void ASponsorsCall(Tour& tour)
{
    PhoneCall::StartSponsorCall({.sponsor = 5, .weeklyAmount = 400, .years = 2, .remainingOffers = 1});
    tour.Expect<PhoneCallPopUp>();
    const auto talking = [] {
        return PhoneCall::Current() && PhoneCall::Current()->GetPhase() == PhoneCall::Phase::Talking;
    };
    AnswerAndTapOn(tour, "answer", talking, {"agree", "disagree"}, "call");
    // He raises his offer when he is turned down, and asks again.
    AnswerAndTapOn(tour, "disagree", talking, {"agree", "disagree"}, "call-raised");
    for (int refusals = 0; talking() && refusals < 5; ++refusals)
        tour.Tap("disagree");
    tour.WaitUntil([] { return !PhoneCall::inPhoneCall(); }, "the sponsor to give up");
    tour.AnswerInterruptions();
}

/// Out of work, he applies for a job: the board's pages come one after another in one place, each read on with
/// its one answer, and the last offers the job.
void AJobOffer(Tour& tour)
{
    GameController::Instance().SetClub(nullptr, -1, false, false, ZEFUser::UserRole::Director);
    tour.Wait(2);
    tour.AnswerInterruptions();
    tour.Expect<JobsScreen_Panel>();
    tour.TapRow("jobs", 0);
    tour.Tap("seeMore");
    tour.Tap("apply");
    tour.Expect<InterviewPanel>();
    const auto offered = [&] {
        const Node offer = tour.FindOptional("offer");
        return tour.Showing<InterviewPanel>() && offer && offer.IsVisible();
    };
    Vec2 spot{};
    for (int page = 0; page < 12 && !offered(); ++page) {
        spot = Middle(tour.Find("accept"));
        tour.Tap("accept");
    }
    TapOnWhereItWas(tour, spot, offered, {"accept", "decline"}, "job");
    tour.Tap("decline");
}

/// A club of England's fourth tier whose board would hear a request for more money: one in sound health that does not
/// aim for the top.
Club* AClubThatMayAskForMoney()
{
    for (Club* club : AllClubs()) {
        if (club->_countryID == Country::England && club->_tier == 4 && club->Finances()._financialHealth <= 3 &&
            !IsOneOf(club->GetExpectedFinish(), ExpectedFinish::Win, ExpectedFinish::Promotion))
            return club;
    }
    return nullptr;
}

const Journey kChoices([](Tour& tour) {
    tour.StartCareer(ZEFUser::UserRole::Director, [] { return AClubThatMayAskForMoney(); });
    tour.Require(MyClub() != nullptr, "a club of the fourth tier may ask its board for money");
    const Node advance = tour.Find("advance");
    tour.Require(advance.GetText("text") == Localization::Text("Hub.Advance"), "the advance button says Advance");
    const std::pair advanceAsItWas(advance.PositionInWindow(), advance.Size());
    TheSeasonsTargets(tour);
    AfterAWord(tour, MessageType::ManagerRequestsBonus, {.param1 = Index(MyClub()->GetExpectedFinish())}, "bonus",
               "answer0");
    AfterAWord(tour, MessageType::ManagerRequestMoraleCamp,
               {.backBtnText = ScriptLocalization::BtnNo(),
                .advanceBtnText = ScriptLocalization::BtnYes(),
                .param1 = StoreManager::GetBasePrice(StoreManager::PurchaseID::MoraleCamp)},
               "trip", "decline");
    AWordStillBeingTyped(tour);
    TheWeeksWork(tour);
    TheBoardMeeting(tour);
    TheBoardsOffer(tour, advanceAsItWas);
    ASponsorsCall(tour);
    AJobOffer(tour);
});

} // namespace
