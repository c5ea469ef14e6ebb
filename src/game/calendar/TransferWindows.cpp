/*
 * Runs the transfer windows one day at a time, and spreads rumours in March and April.
 * RunTransferWindows opens a window on the day before its first, trades on the open days before
 * the deadline, and closes it on deadline day. Opening stores the club's rating in UserMsgData;
 * closing compares the rating of that day with it to decide what the user's manager thinks of the
 * business done. The methods for the summer and winter verdicts rely on the caller having checked
 * that the user has a club.
 */
#include "base/Lists.h"
#include "base/Random.h"
#include "game/calendar/GameController.h"
#include "game/calendar/Months.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/domestic/League.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/Utils.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/messages/news/Newspaper.h"
#include "game/squad/SquadController.h"
#include "game/squad/market/TransferMarket.h"

#include <cstdlib>

namespace {

constexpr int kDaysOfOpeningRush = 7;
constexpr int kDaysOfClosingWarning = 2;
constexpr int kRatingGapThatTells = 3;
constexpr int kBestManagerWhoGrumbles = 87;
constexpr int kManySignings = 5;
constexpr int kPlacesBehindToQuit = 6;
constexpr int kMonthsLeftForRumours = 5;
constexpr int kLeastRatingForRumours = 81;
constexpr int kSuitorsRatingRange = 5;

void PostWindowMail(MailType type, int expiry)
{
    MailManager::AddMail(type, MailManager::GetFromMyClubAddress(), {.expiry = expiry, .answer = MailAnswer::MustOpen});
}

/// Null when the user manages the team, or has no club.
Staff* UsersManager()
{
    return MyClub() && !User().IsManager() ? MyClub()->GetManager() : nullptr;
}

// Looks at no dates, so it counts all that the history holds. PrepareNewSeason empties that
// history.
int CountSignings(const Club& club)
{
    return CountIf(TransferMarket::GetTransferHistory(),
                   [&](const TransferHistory& transfer) { return transfer.toClubID == club._clubID; });
}

void PraiseGoodBusiness(const Club& club, Staff& manager)
{
    // A squad rated 75 at the opening has to reach 79 to earn praise, as a gain of 3 is not
    // enough. Five signings earn it whatever the rating.
    const int gain = club.GetClubRating() - UserMsgData().SquadRatingAtStartOfTransferWindow;
    if (CountSignings(club) >= kManySignings || gain > kRatingGapThatTells)
        TickerTapeList::NewMessage(manager, MessageType::ManagerImpressedWithRecruitment);
}

void LoanOutAProspect(const Club& club)
{
    const std::vector<Player*> prospects = club.Squad().GetProspectPlayers();
    // Asks for at least two prospects, so that the club keeps one when the first goes out on loan.
    if (prospects.size() > 1 && club.Squad().CanLoanOutPlayer(*prospects.front()))
        TransferMarket::QuickLoanPlayer(*prospects.front());
}

void ResetTransferStates()
{
    for (const Club* club : AllClubs())
        club->Squad().ResetTransferStates();
}

/// The best (for place 0) or next best of those who are running down a contract at a rival in the top flight.
template <class Person>
Person* TalkOfTheTown(const std::vector<Person*>& people, int (Person::*rating)() const, int place)
{
    // Uses MyClub() without a check, so the user must have a club. CheckForStaffAndPlayerRumours
    // returns early when there is none.
    std::vector<Person*> leaving = Filter(people, [](const Person* person) {
        const Club* club = person->GetClub();
        return club && !IsMyClub(club) && club->GetCountry() == MyClub()->GetCountry() && club->GetTier(false) == 1 &&
               person->GetRemainingContractMonths() <= kMonthsLeftForRumours;
    });
    SortByDescending(leaving, rating);
    // The rating limit applies to the person in the chosen place. If the best is rated 85 and the
    // next 80, place 0 gives the first and place 1 gives null.
    return place < Count(leaving) && (leaving[place]->*rating)() >= kLeastRatingForRumours ? leaving[place] : nullptr;
}

void SpreadManagerRumour(int place)
{
    const auto managers = Filter(AllStaff(), [](const Staff* staff) { return staff->_position == StaffType::Manager; });
    if (const Staff* manager = TalkOfTheTown(managers, &Staff::GetRating, place))
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::ManagertoLeave, {.param1 = manager->_staffID});
}

void SpreadPlayerRumour(int place)
{
    const Player* player = TalkOfTheTown(AllPlayers(), &Player::GetRoundedOverallRating, place);
    if (!player)
        return;
    const std::vector<Club*> suitors = Filter(AllClubs(), [&](const Club* club) {
        return !IsMyClub(club) &&
               std::abs(club->GetClubRating() - player->GetRoundedOverallRating()) <= kSuitorsRatingRange;
    });
    // When no club's rating is close enough to the player's there is nobody to name as a suitor,
    // and no headline is set.
    if (!suitors.empty()) {
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::PlayerRumour,
                                       {.param1 = player->_pID, .param2 = Random::Pick(suitors)->_clubID});
    }
}

void TradeForADay(Date date)
{
    // Compares days of the year, so the year in the opening date does not matter. For a window
    // opening on day 182, days 182 to 188 get three sessions each and day 189 gets one.
    const auto isNear = [date](Date opening) {
        return std::abs(date.DayOfYear() - opening.DayOfYear()) < kDaysOfOpeningRush;
    };
    const bool openingRush =
        isNear(TransferMarket::GetSummerWindowStartDate()) || isNear(TransferMarket::GetWinterWindowStartDate());
    for (int session = 0; session < (openingRush ? 3 : 1); ++session)
        TransferMarket::TransferWindowUpdate();
}

bool IsDeadlineDay(Date date)
{
    return IsOneOf(date, TransferMarket::GetSummerWindowEndDate(), TransferMarket::GetWinterWindowEndDate());
}

} // namespace

// The opening work is done a day early, so that the window is ready when its first day begins. The
// caller is expected to come here once for each day, since a skipped day could miss an opening or
// a deadline.
void GameController::RunTransferWindows(Date date)
{
    const Date tomorrow = date.AddDays(1);
    const bool summerOpens = tomorrow.DayOfYear() == TransferMarket::GetSummerWindowStartDate().DayOfYear();
    const bool opens = summerOpens || tomorrow.DayOfYear() == TransferMarket::GetWinterWindowStartDate().DayOfYear();
    if (opens)
        OpenTransferWindow(tomorrow);
    if (summerOpens && _myClub)
        _myClub->TransferWindowOpenCheckManagersThoughts();

    // Deadline day does not count as trading, even while the market still says that it is open; it
    // goes to the closing branch instead.
    const bool trading = TransferMarket::IsOpen() && !IsDeadlineDay(date);
    if (trading) {
        TradeForADay(date);
        // With a deadline on the 31st, the warning goes out on the 29th, after that day's trading.
        if (IsDeadlineDay(date.AddDays(kDaysOfClosingWarning)))
            WarnAboutClosingTransferWindow();
    } else if (IsDeadlineDay(date)) {
        CloseTransferWindow();
    }

    Utils::UpdateAllAgentsConfidenceInYou();
    // On the day before an opening, trading may still be false, so opens is tested as well.
    // Deadline day takes the other branch.
    if (opens || trading)
        TransferMarket::RecommendOverseasPlayer();
    else
        TransferMarket::OutOfTransferWindowUpdate();
}

void GameController::OpenTransferWindow(Date tomorrowDate)
{
    // Old bids and transfer states go first, because the offers and the clubs' updates further
    // down belong to the new window.
    TransferMarket::Reset();
    TransferMarket::ClearPlayerBids();
    ResetTransferStates();

    if (_myClub) {
        const Staff* manager = UsersManager();
        // At a club rated 80, a manager rated 84 to 87 complains. One rated 83 is too close to the
        // squad, and one rated 88 is above the limit.
        if (manager && manager->GetRating() > _myClub->GetClubRating() + kRatingGapThatTells &&
            manager->GetRating() <= kBestManagerWhoGrumbles)
            Newspaper::SetPendingNewspaper(NewsPaperHeadline::Squadnotgoodenough);

        const bool summer = tomorrowDate == TransferMarket::GetSummerWindowStartDate();
        PostWindowMail(summer ? MailType::TransferWindowOpenSummer : MailType::TransferWindowOpenWinter, 3);
        if (!summer)
            _myClub->TransferWindowOpenCheckSquad();
        // The starting point for PraiseGoodBusiness when the window closes. It is taken before the
        // early offers are looked at, so that whatever they change counts as a gain.
        UserMsgData().SquadRatingAtStartOfTransferWindow = _myClub->GetClubRating();
        TransferMarket::CheckPreOffersOnWIndowOpening();
    }

    for (const Club* club : AllClubs())
        club->Squad().TransferWindowUpdate(WindowState::Opening);
    TransferMarket::ExpediteSearches();
}

void GameController::WarnAboutClosingTransferWindow()
{
    if (_myClub)
        PostWindowMail(MailType::TransferWindowClosing, 2); // The first of its days ends tonight.
}

void GameController::CloseTransferWindow()
{
    // The loans come before the last offers are processed and before the transfer states are
    // reset.
    for (const Club* club : AllClubs()) {
        if (club->GetTier(false) == 1)
            LoanOutAProspect(*club);
    }
    TransferMarket::ProcessOffers(true);
    TransferMarket::WipeSearches();
    for (const Club* club : AllClubs())
        club->Squad().ClearActiveSearch();
    TransferMarket::DistributeFreeYouth();
    TransferMarket::ClearPlayerBids();
    User().ClearLoanOffers();
    ResetTransferStates();

    // The verdicts come after ProcessOffers, so that deals completed on the last day are in the
    // history and in the club's rating.
    if (_myClub) {
        PostWindowMail(MailType::TransferWindowClosed, 2);
        if (Today() == TransferMarket::GetSummerWindowEndDate())
            CheckManagersThoughtsOnSummerWindow();
        else
            CheckManagersThoughtsOnWinterWindow();
    }

    // An option to buy only has meaning during a loan, so it is cleared for everyone who is not on
    // one.
    for (Player* player : AllPlayers()) {
        if (!player->IsOnLoan())
            player->_optionToBuy = false;
    }
}

void GameController::CheckManagersThoughtsOnSummerWindow()
{
    Staff* manager = UsersManager();
    if (!manager)
        return;
    // Two signings are enough to avoid a complaint, though praise still needs five or a clear gain
    // in rating.
    if (CountSignings(*_myClub) > 1) {
        PraiseGoodBusiness(*_myClub, *manager);
    } else if (const League* league = _myClub->GetCurrentLeague()) {
        const int rating = _myClub->GetClubRating();
        const int strongerClubs =
            CountIf(league->GetLeagueTable(), [rating](const Club* club) { return club->GetClubRating() > rating; });
        // If the lowest expected finish is 10th, ten or more clubs must be stronger, which makes
        // the squad 11th at best. The manager must also be rated above the squad.
        if (strongerClubs >= _myClub->GetExpectedFinishLowerBound() && rating < manager->GetRating())
            TickerTapeList::NewMessage(manager, MessageType::ManagerNotImpressedWithSquadInvestment);
    }
}

void GameController::CheckManagersThoughtsOnWinterWindow()
{
    Staff* manager = UsersManager();
    if (!manager)
        return;
    // With a lowest expected finish of 10th, 16th place is far behind and 15th is not.
    const bool farBehind = _myClub->GetCurrentRank() - _myClub->GetExpectedFinishLowerBound() >= kPlacesBehindToQuit;
    const bool wouldWalk = _myClub->GetClubRating() < manager->GetRating() && IsOneOf(manager->_personality, 4, 5);
    // All three conditions must hold for the message about quitting. If one fails, the manager is
    // considered for praise instead, which may still end in silence.
    if (CountSignings(*_myClub) <= 2 && farBehind && wouldWalk)
        TickerTapeList::NewMessage(manager, MessageType::ManagerQuitsNoInvestmentAndBehindTarget);
    else
        PraiseGoodBusiness(*_myClub, *manager);
}

void GameController::CheckForStaffAndPlayerRumours(Date today)
{
    if (!_myClub || !IsOneOf(today.Month(), March, April))
        return;
    // March takes the best candidate and April the next best, so that the two months do not simply
    // repeat one name.
    const int place = today.Month() - March;
    // In March, days 1 to 7 are for managers and days 25 to 31 for players: 31 - 25 is 6, which is
    // below 7.
    if (today.Day() <= 7)
        SpreadManagerRumour(place);
    else if (today.EndOfMonth() - today < 7)
        SpreadPlayerRumour(place);
}
