// The automatic player's answers to pop-ups and mail.

#include "autoplay/AutoPlayer.h"

#include "base/Lists.h"
#include "game/calendar/awards/SeasonAwards.h"
#include "game/clubs/Club.h"
#include "game/core/World.h"
#include "game/messages/RateAppManager.h"
#include "game/messages/WarningPopUpList.h"
#include "game/messages/advisor/AdvisorDialogue.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/calls/PhoneCall.h"
#include "game/messages/mail/MailManager.h"
#include "game/messages/mail/OpenedMail.h"
#include "game/messages/news/Newspaper.h"
#include "game/rewards/RewardsList.h"

// Answers at most one pop-up a call, the first in this order that is showing, and returns false
// when there is none.
bool AutoPlayer::AnswerPopUp()
{
    if (IsShowing(Screen::Warning)) {
        AnswerWarning();
    } else if (IsShowing(Screen::PhoneCall)) {
        AnswerPhone();
    } else if (RewardsList::IsShowingMsg()) {
        RewardsList::OnClaimReward();
    } else if (IsShowing(Screen::Newspaper)) {
        Newspaper::OnDismiss();
        Newspaper::DismissCompleteEvent();
    } else if (IsShowing(Screen::SeasonAwards)) {
        WatchSeasonAwards();
    } else if (IsShowing(Screen::RatingPrompt)) {
        RateAppManager::StopAsking();
        Close(Screen::RatingPrompt);
    } else if (IsShowing(Screen::NewSigning)) {
        Close(Screen::NewSigning);
    } else if (IsShowing(Screen::AdvisorDialogue)) {
        AnswerAdvisor();
    } else {
        return false;
    }
    return true;
}

void AutoPlayer::AnswerAdvisor()
{
    AdvisorDialogue& dialogue = AdvisorDialogue::Instance();
    if (dialogue.IsShowingMsg())
        witness.heard(dialogue.GetEntry());
    // The odds shrink with the choices left. With two buttons, quitting has one chance in four,
    // going back one in three of the remainder, also a quarter, and the buttons share the other
    // half. A way out that is not offered leaves its share to the rest.
    const int buttons = Count(dialogue.GetButtons());
    if (dialogue.CanQuit() && OneIn(buttons + 2))
        dialogue.DismissThisPanel();
    else if (!dialogue.GetBackCaption().empty() && OneIn(buttons + 1))
        dialogue.OnDecline();
    else
        dialogue.OnAccept(_dice.Range(0, buttons));
}

void AutoPlayer::AnswerPhone()
{
    constexpr int kCallsUntilOneIsRefused = 4;

    // The screen can be showing with no call behind it; closing it then keeps the player from
    // coming back to it for ever.
    PhoneCall* call = PhoneCall::Current();
    if (!call)
        return Close(Screen::PhoneCall);
    // Takes one step of the call, so a whole call needs several visits: answer, agree or disagree,
    // then close.
    switch (call->GetPhase()) {
    case PhoneCall::Phase::Ringing: return OneIn(kCallsUntilOneIsRefused) ? call->OnHangUp() : call->OnAnswer();
    case PhoneCall::Phase::Talking: return call->CanDisagree() && OneIn(2) ? call->OnDisagree() : call->OnAgree();
    case PhoneCall::Phase::Ending:
    case PhoneCall::Phase::HungUp: return PhoneCall::Close();
    }
}

void AutoPlayer::AnswerWarning()
{
    // With no current warning, or one that can't be bypassed, this falls through to a plain
    // dismissal.
    const WarningEntry* warning = WarningPopUpList::Current();
    if (warning && warning->CanBypass() && OneIn(2))
        WarningPopUpList::OnWarningBypass();
    else
        WarningPopUpList::OnDismiss();
}

void AutoPlayer::WatchSeasonAwards()
{
    // Without a club, or a club without a league, only the player of the year is looked up.
    if (League* league = MyClub() ? MyClub()->GetCurrentLeague() : nullptr)
        SeasonAwards::GetBestOfLeagueWinners(*league);
    SeasonAwards::GetPlayerOfTheYear();
    SeasonAwards::inAwards = false;
    Close(Screen::SeasonAwards);
}

// Returns true once a mail has been opened, even if it is left unanswered, and false when there
// was none to open. Mail waiting for the user goes before mail that is merely unread.
bool AutoPlayer::ReadMail()
{
    constexpr int kMailsUntilOneIsLeftUnanswered = 6;
    constexpr int kStopsUntilTheInboxIsTidied = 20;

    std::shared_ptr<Mail> mail = MailManager::GetMailWaitingForUser();
    if (!mail)
        mail = FirstWhere(MailManager::GetMail(), &Mail::IsUnread);
    if (!mail) {
        // Tidying is considered only when no mail is left to open, and then one time in twenty.
        if (OneIn(kStopsUntilTheInboxIsTidied))
            MailManager::ClearReadAndActionedEmails();
        return false;
    }

    witness.read(*mail);
    OpenedMail opened(mail);
    // One mail in six with buttons is left as it is. Where there is a left button, the other five
    // sixths split evenly between OnBack and OnAccept; without one they all go to OnAccept.
    if (!opened.card.HasButtons() || OneIn(kMailsUntilOneIsLeftUnanswered))
        return true;
    if (!opened.card.leftButton.empty() && OneIn(2))
        opened.OnBack();
    else
        opened.OnAccept();
    return true;
}
