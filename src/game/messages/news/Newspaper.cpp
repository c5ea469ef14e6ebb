/*
 * Keeps the queue of coming headlines and runs the newspaper screen. A story waits in the queue
 * until AdvanceDay has counted its delay down, then ShowHeadline takes it out and builds the page.
 * OnDismiss applies the story's effects and closes the screen, and DismissCompleteEvent clears the
 * page and goes on to a second headline or the ticker. The page and the day's quotes live in this
 * file, while the queue belongs to the user's message data.
 */
#include "game/messages/news/Newspaper.h"

#include "base/Lists.h"
#include "base/Random.h"
#include "game/Presenter.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/news/NewspaperPage.h"
#include "game/squad/SquadController.h"
#include "game/squad/morale/MoraleManager.h"

#include <optional>
#include <utility>

namespace {

constexpr std::size_t kQueueLength = 3;
constexpr int kPapers = 2;
constexpr int kPaperDraws = 100; // The first paper is drawn from a hundred numbers a paper, modulo their count.
constexpr int kMostDemandingManager = 87; // Anybody better knows to keep his thoughts on the squad to himself.
constexpr float kThinSkinned = 50;

std::optional<NewspaperPage> page;
// Set by the first OnDismiss of a page, so that its effects on morale are applied once.
bool pageHasHadEffect = false;
Date quotesOf;
// Views, not copies: the texts behind them must outlive the page they came from, because the next
// headline of the day replaces it.
std::vector<std::string_view> quotedToday;

// Without a career callers get a spare list that is emptied on each call, so they need no check
// and whatever they add is gone by the next call.
std::vector<NewspaperData>& Queue()
{
    static std::vector<NewspaperData> withoutACareer;
    withoutACareer.clear();
    return HasUser() ? UserMsgData().newspaperData : withoutACareer;
}

// Reads the first parameter as a player id; nothing happens if he can't be found.
void MoveSubject(const NewspaperData& story, float change)
{
    if (Player* player = FindPlayer(story.PendingNewsIntPaperParam1))
        MoraleManager::AdjustPlayersMorale(*player, change);
}

void MoveWholeClub(Club& club, float change)
{
    MoraleManager::AdjustAllPlayersMoraleByPrecentage(club, change);
    MoraleManager::AdjustAllStaffMoraleByPercentage(club, change);
}

void LetNewManagerJudgeSquad(const Club& club)
{
    const Staff* manager = club.GetManager();
    // For a club rated 70 the new manager complains if he is rated above 73 and at most 87. From a
    // club rating of 84 upwards no manager fits both limits.
    if (manager && !User().IsManager() && manager->GetRating() > club.GetClubRating() + 3 &&
        manager->GetRating() <= kMostDemandingManager)
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::Squadnotgoodenough, {.delay = 2});
}

// Kinds not listed here have no effect when the paper is put down.
void OnDismissHeadline(const NewspaperData& story, Club& club)
{
    using enum NewsPaperHeadline;
    switch (story.PendingNewsPaperHeadline) {
    case NewManagerAppointment1: LetNewManagerJudgeSquad(club); break;
    case FansWantYouSacked: UserMorale().AdjustBoardConfidenceInYou(-1); break;
    case FansTurnOn:
        MoveSubject(story, -3);
        MoraleManager::UpdateFansConfidenceInManager(-2);
        break;
    case NewStadiumPlanned:
        MoveWholeClub(club, 4);
        MoraleManager::UpdateFansConfidenceInYou(5);
        MoraleManager::UpdateBoardConfidenceInYou(5);
        break;
    case CriticisesTeammates: MoveWholeClub(club, -4); break;
    case PlayersPraiseManager:
        MoraleManager::AdjustStaffMoraleByPercentage(club, StaffType::Manager, 3);
        MoraleManager::UpdateBoardConfidenceInManager(2);
        break;
    case ManagerPraisesImpressive: MoveSubject(story, 3); break;
    case FansUnhappyWithLazy: MoveSubject(story, -2); break;
    case SlamsHisPlayersForLackOfEffort:
        for (Player* player : club.Squad().allPlayers)
            if (player->_personality < kThinSkinned)
                MoraleManager::AdjustPlayersMorale(*player, -3);
        break;
    default: break;
    }
}

} // namespace

void Newspaper::SetPendingNewspaper(NewsPaperHeadline pendingHeadline, HeadlineOptions options)
{
    // Duplicates are not turned away; a caller who wants a kind only once asks
    // IsNewspaperHeadlinePending first.
    if (std::vector<NewspaperData>& queue = Queue(); queue.size() < kQueueLength)
        queue.push_back(
            {pendingHeadline, options.param1, options.param2, options.param3, std::move(options.text), options.delay});
}

void Newspaper::ClearNewspaperHeadlines()
{
    Queue().clear();
}

void Newspaper::ClearNewspaperHeadline(NewsPaperHeadline headline)
{
    std::vector<NewspaperData>& queue = Queue();
    const auto found = std::ranges::find(queue, headline, &NewspaperData::PendingNewsPaperHeadline);
    // Only the first headline of that kind goes; a second one stays queued.
    if (found != queue.end())
        queue.erase(found);
}

bool Newspaper::IsNewspaperHeadlinePending(NewsPaperHeadline headline)
{
    return FindRow(Queue(), &NewspaperData::PendingNewsPaperHeadline, headline) != nullptr;
}

const NewspaperData* Newspaper::GetNextNewspaperHeadline()
{
    // Order in the queue decides, not how long a story has been due. The pointer returned is into
    // the queue and is good only until the queue changes.
    for (const NewspaperData& story : Queue())
        if (story.PendingNewsPaperHeadline != NewsPaperHeadline::None && story.PendingNewsDayIdx < 1)
            return &story;
    return nullptr;
}

bool Newspaper::IsPendingNewsPaperHeadline()
{
    return headlineNum < 1 && GetNextNewspaperHeadline();
}

void Newspaper::AdvanceDay()
{
    // The delay stops at 0, so a story that wasn't shown stays due. One queued with a delay of 1
    // can be printed after the next call.
    for (NewspaperData& story : Queue())
        if (story.PendingNewsDayIdx > 0)
            --story.PendingNewsDayIdx;
    headlineNum = 0;
}

void Newspaper::ShowHeadline(bool firstHeadline)
{
    Presenter& presenter = Presenter::Current();
    const NewspaperData* next = GetNextNewspaperHeadline();
    if (!next || !presenter.Has(Screen::Newspaper))
        return;
    // The first paper is drawn at random and the following one is the other of the two: 0 is
    // followed by 1, and 1 by 0.
    paperUsed = firstHeadline ? Random::Range(0, kPaperDraws * kPapers) % kPapers : (paperUsed + 1) % kPapers;
    headlineNum = firstHeadline ? 0 : headlineNum + 1;

    // Copied before the erase, because next points into the queue. Its distance from the start of
    // the data gives the element to remove.
    NewspaperData story = *next;
    Queue().erase(Queue().begin() + (next - Queue().data()));
    if (story.PendingNewsPaperHeadline == NewsPaperHeadline::ManagerAdmitsRelegationFears)
        UserMsgData().RelegationFearsAdmitted = true;
    // The quotes are forgotten on the first headline of a new day, so repeats are only avoided
    // within one day.
    if (quotesOf != Today()) {
        quotesOf = Today();
        quotedToday.clear();
    }
    // The page gets the quotes of earlier papers; its own is added afterwards. The story is moved
    // away here, so its kind has to be read before this.
    page.emplace(std::move(story), Random::Range(0, NewspaperPage::kVariantRange), quotedToday);
    if (!page->quote.empty())
        quotedToday.push_back(page->quoteKey);
    pageHasHadEffect = false;
    showingHeadline = true;

    presenter.EnableNavButtons(false);
    presenter.PlaySound(SFX::newshit);
    presenter.Open({.screen = Screen::Newspaper, .value = paperUsed});
}

const NewspaperPage* Newspaper::CurrentPage()
{
    return page ? &*page : nullptr;
}

void Newspaper::OnDismiss()
{
    // The exchange returns the old flag and sets it in one step: the first call goes on, and a
    // second for the same page returns here.
    if (!page || std::exchange(pageHasHadEffect, true))
        return;
    // Without a club the effects are skipped, but the screen still closes.
    if (Club* club = MyClub())
        OnDismissHeadline(page->headlineData, *club);
    Presenter::Current().Close(Screen::Newspaper);
}

void Newspaper::DismissCompleteEvent()
{
    Presenter::Current().EnableNavButtons(true);
    // Must come before ShowHeadline, which sets up the next page; afterwards it would wipe that
    // page.
    StopShowing();
    if (IsPendingNewsPaperHeadline())
        ShowHeadline(false);
    else
        TickerTapeList::ShowNextMessage();
}

void Newspaper::StopShowing()
{
    // Pointers from CurrentPage are no longer valid after this.
    page.reset();
    showingHeadline = false;
}

// Resets what is on show and the day's counters; queued headlines stay where they are.
void Newspaper::HardReset()
{
    StopShowing();
    headlineNum = 0;
    paperUsed = 0;
}
