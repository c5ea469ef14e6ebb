/*
 * Plays a `BoardInterview` one page at a time, typing out its words. Each way in replaces
 * `_interview`; Refresh then dresses the panel for it, and ShowPage sets up the text and the
 * answers of the current page. The frame update adds to `timeOnScreen`, the one value from which
 * UpdateDisplayedText works out how many letters show. Answer moves the interview on, then shows
 * the next page or closes the panel.
 */
#include "screens/career/InterviewPanel.h"

#include "base/Random.h"
#include "base/Utf8.h"
#include "game/career/ZEFUser.h"
#include "game/career/jobs/JobProspect.h"
#include "game/clubs/Club.h"
#include "game/core/World.h"
#include "screens/career/CareerOptionsPanel.h"
#include "text/Localization.h"
#include "ui/ClubBadge.h"
#include "ui/PanelManager.h"

namespace {

constexpr float timeToNextLetter = 0.015f;
// In seconds: 1000 / 0.015 is room for some 66,000 letters.
constexpr float kLongEnoughForAnyPage = 1000;
constexpr int kBoardsToDrawFrom = 99'999'999;

} // namespace

InterviewPanel::InterviewPanel() : BasePanel("career/Interview")
{
    _accept.OnClick([this] { Answer(&BoardInterview::OnAccept); });
    _decline.OnClick([this] { Answer(&BoardInterview::OnDecline); });
    // Only the clock is moved here; the next frame update turns it into letters.
    Root().On("hurried", [this] { timeOnScreen = kLongEnoughForAnyPage; });
}

void InterviewPanel::StartInterview(Club& club, InterviewType jobInterviewType, int termOffered)
{
    Begin({club, jobInterviewType, termOffered});
}

void InterviewPanel::StartGameIntroduction()
{
    Begin({});
}

void InterviewPanel::BringInBadgeWarning(Club& club, InterviewType jobInterviewType, int termOffered)
{
    Begin(BoardInterview::BadgeWarning(club, jobInterviewType, termOffered));
}

void InterviewPanel::Begin(const BoardInterview& interview)
{
    // The interview has to be replaced before the refresh, which reads the club, the page and the
    // captions from it.
    _interview = interview;
    RefreshIfOpen();
    BringIn();
}

void InterviewPanel::Prepare(const ScreenRequest& request)
{
    // A request without a club stands for the introduction to the game, just as the empty
    // interview of StartGameIntroduction does.
    _interview = request.club ? BoardInterview(*request.club, static_cast<InterviewType>(request.value), request.value2)
                              : BoardInterview();
}

void InterviewPanel::Refresh()
{
    const Club* club = _interview.interviewingForClub;
    // With no club to take a face from, the guide's is drawn anew at each Refresh.
    avatar.SetFromSeed(club ? AvatarSeed::GetSeedForBoard(club)
                            : AvatarSeed::GetSeedForBoard(Random::Range(0, kBoardsToDrawFrom)));
    Text(Find("role")).SetText(club ? club->_clubName : Localization::Text("Interview.Guide"));
    Text(Find("name")).SetText(Localization::Text(club ? "Interview.Board" : "Interview.Welcome"));
    // ShowPage keeps the old words when a page has none, so without this the last interview's
    // could show up in a new one.
    displayText.clear();
    ShowPage();
}

void InterviewPanel::ShowPage()
{
    // A page without words of its own leaves those of the page before standing, and its typing is
    // not started again.
    if (std::string text = _interview.GetDisplayText(); !text.empty()) {
        displayText = std::move(text);
        timeOnScreen = 0;
    }
    // The first tap on a page that is still being typed out shows it whole; the next reads on.
    TapGuard::WhileTyping(
        messageText, [this] { return messageText.IsRevealing(); },
        [this] {
            // One letter more than the text holds, so that rounding in the division cannot leave
            // the last one out. The maximum keeps the clock from going back.
            timeOnScreen = std::max(timeOnScreen, static_cast<float>(Utf8::Length(displayText) + 1) * timeToNextLetter);
            UpdateDisplayedText();
        });
    _decline.SetTextOrHide(_interview.DeclineCaption());
    _accept.SetTextOrHide(_interview.AcceptCaption());
    // The board's pages come one after another in one place, and the last asks whether the job is taken.
    const bool choice = !_interview.DeclineCaption().empty() && !_interview.AcceptCaption().empty();
    TapGuard::Hold(kSecondsToReadBeforeTaps, choice);
    // Only the offer commits: the pages before it are read on, or skipped to it, from one place.
    Root().Set("asks", _interview.IsOffer());
    TapGuard::KeepAnswersClear(Root());
    _accept.SetEnabled(_interview.CanAccept());
    Root().Set("page", _interview.Page());
    Root().Set("pages", _interview.PageCount());
    Find("offer").SetVisible(_interview.IsOffer());
    if (_interview.IsOffer())
        ShowOffer(*_interview.interviewingForClub);
    UpdateDisplayedText();
}

void InterviewPanel::ShowOffer(Club& club)
{
    ClubBadge(Find("crest")).SetBadge(&club);
    if (_interview.interviewType != InterviewType::PurchaseClub)
        return _terms.SetFacts(Facts::OfPay(JobProspect::At(club, _interview.interviewType)));
    // A purchase has no pay to show, so the price is set against the user's coins, coloured by
    // whether the interview lets him accept.
    _terms.SetFacts(
        {{"Interview.Price", Facts::Coins(club.GetTakoverCost())},
         {"Interview.Purse", Facts::Coins(User().GetCoinBalance()), _interview.CanAccept() ? Tone::Good : Tone::Bad}});
}

void InterviewPanel::ActivePanelUpdate()
{
    timeOnScreen += Scheduler::FrameTime();
    UpdateDisplayedText();
}

void InterviewPanel::UpdateDisplayedText()
{
    const int length = Utf8::Length(displayText);
    // Forty letters take 40 x 0.015 = 0.6 seconds; after that the count stays at the length and
    // the portrait stops speaking.
    const int letters = std::min(ToInt(timeOnScreen / timeToNextLetter), length);
    avatar.Speak(letters < length);
    messageText.Reveal(displayText, letters);
}

void InterviewPanel::OnBack()
{
    // Going back counts as declining, so it does nothing on a page that offers no such answer.
    if (_decline.IsVisible())
        Answer(&BoardInterview::OnDecline);
}

void InterviewPanel::Answer(void (BoardInterview::*answer)())
{
    (_interview.*answer)();
    if (!_interview.IsOver())
        return ShowPage();
    Dismiss();
    auto* options = PanelManager::Instance().Find<CareerOptionsPanel>();
    if (options && _interview.interviewType == InterviewType::GameIntroduction)
        options->BringIn();
}
