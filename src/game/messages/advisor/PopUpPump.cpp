#include "game/Presenter.h"
#include "game/calendar/GameController.h"
#include "game/calendar/awards/SeasonAwards.h"
#include "game/career/UserMessageData.h"
#include "game/core/World.h"
#include "game/messages/RateAppManager.h"
#include "game/messages/WarningPopUpList.h"
#include "game/messages/advisor/AdvisorDialogue.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/calls/PhoneCall.h"
#include "game/messages/news/Newspaper.h"
#include "game/rewards/RewardsList.h"

#include <utility>

// Each `Present...` brings its pop-up in if one waits, and says whether that pop-up now has the user's attention.
namespace {

bool MustHoldBack()
{
    return !HasUser() || GameController::pauseMessagesWhileNewClubSetUp ||
           Presenter::Current().IsShowing(Screen::CalendarStrip) ||
           (GameController::Exists() && GameController::Instance().IsAdvancing());
}

/// A warning posted where no scene could show it, or whose scene ended before it was answered, such as while a
/// career was loading.
bool PresentWaitingWarning()
{
    return WarningPopUpList::ShowWaiting();
}

bool PresentNewSigning()
{
    // The presentation holds the pump like every other interrupting screen, so that no call rings behind it.
    if (Presenter::Current().IsShowing(Screen::NewSigning))
        return true;
    int& playerID = UserMsgData().ShowNewSigningPlayerID;
    if (playerID == 0 || !Presenter::Current().Has(Screen::NewSigning))
        return false;
    // A signing who has left the world since is not presented: the screen would only show the last one again.
    Player* signing = FindPlayer(std::exchange(playerID, 0));
    return signing && Presenter::Current().Open({.screen = Screen::NewSigning, .player = signing});
}

bool PresentPhoneCall()
{
    if (PhoneCall::IsPendingPhoneCall())
        PhoneCall::MakePendingCall();
    return PhoneCall::inPhoneCall();
}

bool PresentRatingPrompt()
{
    if (RateAppManager::IsRatingPending() && !RateAppManager::IsShowingRatingPopUp())
        RateAppManager::DoRateOurApp();
    return RateAppManager::IsShowingRatingPopUp();
}

bool PresentHeadline()
{
    if (Newspaper::IsPendingNewsPaperHeadline() && !Newspaper::showingHeadline)
        Newspaper::ShowHeadline(true);
    return Newspaper::showingHeadline;
}

bool PresentReward()
{
    if (RewardsList::IsPendingReward() && !RewardsList::IsShowingMsg())
        RewardsList::ShowNextReward();
    return RewardsList::IsShowingMsg();
}

bool PresentSeasonAwards()
{
    if (SeasonAwards::AreAwardsPending() && !SeasonAwards::inAwards && Presenter::Current().Has(Screen::SeasonAwards)) {
        SeasonAwards::awardsPending = false;
        SeasonAwards::inAwards = true;
        Presenter::Current().Open({.screen = Screen::SeasonAwards});
    }
    return SeasonAwards::inAwards;
}

void PresentAdvisorMessage()
{
    AdvisorDialogue& dialogue = AdvisorDialogue::Instance();
    while (const auto entry = TickerTapeList::GetNextEntry()) {
        if (!Presenter::Current().Has(Screen::AdvisorDialogue) || dialogue.IsShowingMsg())
            return;
        TickerTapeList::RemoveEntry(*entry);
        if (dialogue.ShowMessage(entry))
            return;
    }
}

} // namespace

void TickerTapeList::ShowNextMessage()
{
    if (MustHoldBack() || PresentWaitingWarning() || PresentNewSigning() || PresentPhoneCall() ||
        PresentRatingPrompt() || PresentHeadline() || PresentReward() || PresentSeasonAwards())
        return;
    PresentAdvisorMessage();
}
