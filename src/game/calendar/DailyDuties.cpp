/*
 * Carries out what falls due on a given date, both for the world's clubs and players and for the
 * user's own club. The GameController methods here take the date and compare it with fixed days,
 * weekdays or short windows, while the helpers above them handle the messages and reviews of the
 * user's club. RunMorningDuties leads into RunMonthlyDuties on the last day of a month, and
 * RunDailyDuties gives Mondays an extra round. _myClub is null while the user has no job, so the
 * world's share of the work is kept outside the tests for it.
 */
#include "base/Lists.h"
#include "base/Random.h"
#include "game/calendar/DateManager.h"
#include "game/calendar/FixtureManager.h"
#include "game/calendar/GameController.h"
#include "game/calendar/Months.h"
#include "game/calendar/awards/SeasonAwards.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/rewards/RewardsList.h"
#include "game/squad/SquadController.h"
#include "game/squad/YouthManager.h"
#include "game/squad/market/StaffTransferMarket.h"
#include "game/squad/market/TransferMarket.h"
#include "game/squad/morale/MoraleManager.h"
#include "game/squad/staff/StaffController.h"
#include "text/ScriptLocalization.h"

namespace {

constexpr int kDaysInJobForOwnIntake = 15; // A user who has only just arrived was given scholars on arrival.
constexpr int kLowestRankToShare = 6;
constexpr int kLowestRankForCommunity = 12;
constexpr float kTakeoverOdds = 320;
constexpr float kTakeoverChancePerHealthGrade = 1.5f;
constexpr int kUsualDaysBetweenU23Tips = 14;
constexpr int kFewestDaysBetweenU23Tips = 8;
// PayFinalTvMoney waits a frame after clubs 0, 100, 200 and so on, which spreads a long list over
// several frames.
constexpr int kClubsPaidPerFrame = 100;

bool IsFirstYear(Date date)
{
    return date.Year() == DateManager::startYear;
}

// Weeks count from the season's start, so days 7 to 13 are odd and days 14 to 20 even. Combined
// with a weekday test this gives a job that runs every second week.
bool IsOddWeek()
{
    return DateManager::GetWeek() % 2 == 1;
}

bool IsDayToPlanNextMonth(Date date)
{
    return date == DiaryManager::DayToPlanNextMonth(date);
}

// The request is sent in the commercial manager's name, so a club without one gets no mail.
void AskForSeasonTicketPrice(const Club& club)
{
    if (const Staff* commercialManager = club.GetStaffMember(StaffType::CommercialManager)) {
        MailManager::AddMail(MailType::SetSeasonTicketPrice, commercialManager->_name,
                             {.expiry = 7, .answer = MailAnswer::Due});
    }
}

void ConsiderTakeover(Club& club)
{
    if (club.IsCustomClub() || User().IsChairman() || User().playingAnyClubMode || UserMsgData().BoardTakenOver)
        return;
    // A financial health of 10 sets the bar at 15 against a draw from 1 to 320, about a 4% chance
    // if the draw is even. At a health of zero the bar lies below the lowest draw, so no takeover
    // can happen.
    if (Random::Range(1.0f, kTakeoverOdds) < club.Finances()._financialHealth * kTakeoverChancePerHealthGrade)
        club.SetupNewBoard();
}

// Runs on the last day of the month, so the month tested is the one now ending. The finances are
// brought up to date before the messages go out and before the takeover draw reads the club's
// financial health.
void CloseUsersMonth(Club& club, Date date)
{
    const int month = date.Month();
    club.Finances().UpdateMonthlyFinances();
    if (!IsOneOf(month, May, June))
        club.CheckForMonthlyMessages();
    if (month == May && club.GetCurrentRank() <= kLowestRankToShare)
        TickerTapeList::NewMessage(club, MessageType::ShareRequest);
    if (IsOneOf(month, June, December, April))
        club.CheckAgentRecommendations(date);
    if (month == January && club.GetCurrentRank() <= kLowestRankForCommunity)
        TickerTapeList::NewMessage(club, MessageType::CommunityJoin, {.backBtnText = ScriptLocalization::Decline()});
    ConsiderTakeover(club);
    if (User().GetMonthlyWage() > 0)
        RewardsList::NewReward(Reward::RewardType::MonthlyWage);
}

// Each window is seven days wide, so a call made once a week falls into it exactly once. The
// windows do not overlap, and at most one of the three branches applies.
void HearFromManager(Club& club, Date date)
{
    if (date.IsBetween(June, 24, 30) && !IsFirstYear(date))
        club.CheckManagersTacticsStartOfSeason();
    else if (date.IsBetween(January, 1, 7))
        club.CheckManagersTacticsMidSeason();
    else if (date.IsBetween(August, 8, 14) && club.Squad().GetNumLoanedPlayers() > 0)
        TickerTapeList::NewMessage(club.GetStaffWhoReportsToUser(), MessageType::LoanWatch);
}

// Called on Mondays. A window such as 12 to 18 January holds one Monday whatever the year, which
// makes its job a yearly one without any record of its having run. Widening a window would repeat
// the job, and narrowing it could skip a year.
void StartUsersWeek(Club& club, Date date, bool inTransferWindow)
{
    if (IsOddWeek() && date.Month() != June)
        club.Squad().UpdateDressingRoom();
    club.CheckForBiWeeklyFeedbackMessages(inTransferWindow);
    club.CheckTrainingFocus(FixtureManager::GetNextFixtureForClub(&club));
    if (date.IsBetween(January, 12, 18))
        TransferMarket::FindYouthPlayerToRecommend();
    if (date.IsBetween(July, 12, 18))
        TransferMarket::FindLoaneeOffer();
    // Two windows in each of two months give four searches a year. In July 2022 they fall on
    // Monday the 4th and Monday the 18th, while the 11th lies between the windows.
    for (const int month : {July, January}) {
        if (date.IsBetween(month, 2, 8) || date.IsBetween(month, 16, 22))
            club.FindLoanTargetsForProspects();
    }
    GameController::CalculateTeamOfTheWeek(&club);
}

/// An under-23 manager who is good for his club spots talent more often.
void HearFromU23Manager(const Club& club, bool inTransferWindow)
{
    const Staff* u23Manager = club.GetStaffMember(StaffType::U23Manager);
    if (!User().recievePlayerRecommendations || !u23Manager)
        return;
    // With a club rated 80, a manager rated 70 reports every 24 days and one rated 85 every 9. One
    // rated 90 would come to 4 and is held at 8. The floor also keeps the divisor below from
    // reaching zero, as it would for a manager 14 points above his club.
    const int interval = club.GetClubRating() - u23Manager->GetRating() + kUsualDaysBetweenU23Tips;
    if (DateManager::GetDayIndex() % std::max(interval, kFewestDaysBetweenU23Tips) == 0)
        TransferMarket::FindU23PlayerToRecommend(inTransferWindow);
}

// The report comes from the club's manager, so a user who holds that post himself is not sent one.
void OfferSquadReport(const Club& club)
{
    if (User().IsManager())
        return;
    TickerTapeList::NewMessage(
        club.GetManager(), MessageType::ManagersSquadReport,
        {.backBtnText = ScriptLocalization::ButtonOkay(), .advanceBtnText = ScriptLocalization::Squad_Report()});
}

void TreatTheInjured()
{
    // By index, since a player's return may add to the world's list. Few are injured, so the pass is mostly the
    // wait for each one's first line: it is asked for some players ahead.
    constexpr std::size_t kLookAhead = 32;
    const std::vector<Player*>& players = AllPlayers();
    for (std::size_t i = 0; i < players.size(); ++i) {
        // The pointer is read out of the list to form the address, so the index must stay inside
        // it. With 100 players the last request is made at index 67, for player 99.
        if (i + kLookAhead < players.size())
            __builtin_prefetch(&players[i + kLookAhead]->_injuryIndex);
        if (players[i]->IsInjured())
            players[i]->UpdateRecovery();
    }
}

/// Each club's daily duties look at its key staff, three steps of memory from the list of clubs: the club, its staff
/// controller, and each member of staff. Each step is asked for a few clubs before the duties reach it, once the step
/// before it has had time to arrive.
void FetchDutiesAhead(const std::vector<Club*>& clubs, std::size_t index)
{
    // The distances must shrink in this order, because each step reads what the one before it
    // fetched. At index 10 the lines of club 16 are requested, then the staff list of club 14,
    // then the staff of club 12.
    constexpr std::size_t kClubAhead = 6;
    constexpr std::size_t kControllerAhead = 4;
    constexpr std::size_t kStaffAhead = 2;
    if (index + kClubAhead < clubs.size()) {
        // Viewed as bytes only to step through the object 64 at a time. The loop forms addresses
        // and reads nothing from the club.
        const char* const club = reinterpret_cast<const char*>(clubs[index + kClubAhead]);
        for (std::size_t line = 0; line < sizeof(Club); line += 64)
            __builtin_prefetch(club + line);
    }
    if (index + kControllerAhead < clubs.size())
        __builtin_prefetch(clubs[index + kControllerAhead]->Staffing().GetAllStaff().data());
    if (index + kStaffAhead < clubs.size()) {
        // Walking the list reads its entries, which were requested two clubs earlier. Empty posts
        // are null and are passed over.
        for (const Staff* staff : clubs[index + kStaffAhead]->Staffing().GetAllStaff())
            if (staff)
                __builtin_prefetch(staff);
    }
}

} // namespace

void GameController::RunJuneDuties(Date date)
{
    // The world's staff contracts are settled every summer, whether or not the user has a job.
    if (date.Day() == 9) {
        // Comes before the settlement below, so the commercial manager is looked up among the
        // staff as they stood before it.
        if (_myClub)
            AskForSeasonTicketPrice(*_myClub);
        for (const Club* club : AllClubs())
            club->Staffing().RenegotiateContractsAndDetermineRetirees(IsFirstYear(date));
    }
    if (!_myClub)
        return;
    // The user's club gets its last reminders on the 7th and parts with its retirees on the 8th,
    // both ahead of the general settlement on the 9th.
    if (date.Day() == 7) {
        _myClub->Squad().FinalPlayerContractsExpiringReminder();
        _myClub->Staffing().FinalStaffContractsExpiringReminder();
    } else if (date.Day() == 8) {
        _myClub->Staffing().RetireRetirees(IsFirstYear(date));
    }
}

// Returns whether a youth intake was generated. A user 15 days into his job gets none and one 16
// days in does, while a user without a club gets false. Clubs outside a league have no season
// ticket sales to finalise here.
bool GameController::FinishPreSeasonBusiness()
{
    // Only the intake concerns the user's club; the world sells its season tickets whether or not he has a job.
    const bool newIntake = _myClub && User().GetTimeInCurrentJob() > kDaysInJobForOwnIntake;
    if (newIntake)
        YouthManager::GenerateNewYouthAtStartOfSeason();
    for (const Club* club : AllClubs()) {
        if (club->GetCurrentLeague())
            club->Finances().FinaliseSeasonTicketSales();
    }
    return newIntake;
}

// From 8 to 30 June the market does a full round every day: two sessions of searches and club
// actions, then the offers. For the rest of the year offers are handled when the day index divides
// by three, as on days 3 and 6, and searches on the two days between.
void GameController::RunStaffMarket(Date date)
{
    if (date.IsBetween(June, 8, 30)) {
        for (int session = 0; session < 2; ++session) {
            StaffTransferMarket::ProcessSearches();
            for (const Club* club : AllClubs()) {
                // The user's club is left out, so this pass takes no staff actions on his behalf.
                if (club != _myClub)
                    club->Staffing().ProcessStaffActions(false);
            }
        }
        StaffTransferMarket::ProcessOffers();
    } else if (DateManager::GetDayIndex() % 3 == 0) {
        StaffTransferMarket::ProcessOffers();
    } else {
        StaffTransferMarket::ProcessSearches();
    }
}

void GameController::RunMorningDuties(Date date)
{
    if (IsDayToPlanNextMonth(date))
        User().diary.SetupNextMonthsDiary(date);
    if (date.Is(June, 25) && User().IsChairman())
        TickerTapeList::NewMessage(_myClub, MessageType::AdvisorBudgetDeadline);
    if (date == date.EndOfMonth())
        RunMonthlyDuties(date);
    // Tested against tomorrow, so the awards become pending and the advance halts on the Thursday
    // before the season's last Friday. That happens without a club too; only the collecting of
    // league winners needs one.
    if (IsLastFridayOfSeason(date.AddDays(1))) {
        if (_myClub && _myClub->GetCurrentLeague())
            SeasonAwards::GetBestOfLeagueWinners(*_myClub->GetCurrentLeague()); // For the achievements.
        SeasonAwards::SetAwardsPending();
        HaltAdvance();
    }
    if (date.Is(July, 2) && !IsFirstYear(date) && _myClub)
        _myClub->Squad().CheckPlayerWages();
}

// Growth reaches the whole list of players before any club has its monthly update, so no club
// works with a mix of grown and ungrown players. The user's month is closed after the clubs'
// updates.
void GameController::RunMonthlyDuties(Date date)
{
    const int month = date.Month();
    for (Player* player : AllPlayers())
        player->ApplyGrowth();
    for (Club* club : AllClubs()) {
        club->Squad().RetrieveLoans(false);
        club->MonthlyUpdate();
    }
    if (month == November)
        CheckForJobOfferAfterErraticSackings();
    if (IsOneOf(month, November, December, January, May))
        MoraleManager::UpdateMoraleBoardReview();
    if (IsOneOf(month, March, April) && _myClub)
        _myClub->Squad().CheckOnYouthContracts(month);
    // A user without a club gets the awards of his preferred country instead.
    if (!IsOneOf(month, June, July))
        SendManagerOfTheMonthAndTopScorersEmails(_myClub ? _myClub->GetCountry() : User()._prefCountry);
    if (_myClub)
        CloseUsersMonth(*_myClub, date);
    User().campaignController.MonthlyUpdate(_myClub);
}

Routine GameController::PayFinalTvMoney()
{
    // Goes by index and asks for the list again at each step, because other code runs while the
    // routine waits for a frame, and an iterator held across that wait could be left dangling if
    // the list changed.
    for (int i = 0; i < Count(AllClubs()); ++i) {
        AllClubs()[i]->AwardFinalTvMoney();
        if (i % kClubsPaidPerFrame == 0)
            co_await NextFrame();
    }
}

void GameController::RunWeeklyDuties(Date date)
{
    CheckForStaffAndPlayerRumours(date);
    for (Club* club : AllClubs())
        club->WeeklyUpdate();
    if (date.IsBetween(June, 12, 18)) {
        for (const Club* club : AllClubs())
            club->Squad().ExtendTopPlayerDeals();
    }
    if (_myClub)
        HearFromManager(*_myClub, date);
    // Started as a routine, so the catching up can spread over later frames instead of holding up
    // this call.
    _routines.Start(CheckAllLastWeeksFixturesArePlayed(date));
}

void GameController::RunDailyDuties(Date date)
{
    const DayOfWeek weekday = date.Weekday();
    // The last seven days of May hold exactly one Saturday, the 27th in 2023, so the mail goes out
    // once a year.
    if (weekday == DayOfWeek::Saturday && date.IsBetween(May, 25, 31)) {
        MailManager::AddMail(MailType::EndOfYearFinance, MailManager::GetFromMyClubAddress(),
                             {.expiry = 7, .answer = MailAnswer::MustOpen});
    }
    if (weekday == DayOfWeek::Sunday && IsOddWeek())
        MoraleManager::UpdateMoraleBiWeekly();
    if (date.Is(January, 1))
        _awaitingRating = true;

    // Read once, ahead of the day's club updates and RunTransferWindows, so that the Monday round
    // and the under-23 manager's tip go by the same answer.
    const bool inTransferWindow = TransferMarket::IsOpen();
    if (_myClub && weekday == DayOfWeek::Monday)
        StartUsersWeek(*_myClub, date, inTransferWindow);
    if (_myClub)
        HearFromU23Manager(*_myClub, inTransferWindow);
    const std::vector<Club*>& clubs = AllClubs();
    for (std::size_t index = 0; index < clubs.size(); ++index) {
        FetchDutiesAhead(clubs, index);
        clubs[index]->DailyUpdate(weekday);
    }
    TransferMarket::UpdateScoutReports();
    TreatTheInjured();

    if (_myClub) {
        if (date.Is(June, 30) || date.Is(December, 31))
            OfferSquadReport(*_myClub);
        if (date.Is(December, 14)) {
            CheckForJobOfferFromTeamBelowExpectations();
            CheckForAgentJobOffers();
        }
        if (date.Is(December, 15))
            _myClub->Squad().MidSeasonCOntractReminder();
        CheckForTelevisedFixtureTomorrow(date);
    }
    // From here on the duties run with or without a job; the campaign is handed a null club when
    // there is none.
    CheckForLoanRecalls(date);
    RunTransferWindows(date);
    User().campaignController.DailyUpdate(_myClub);
}
