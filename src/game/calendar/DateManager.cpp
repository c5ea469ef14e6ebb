/*
 * Keeps the career's date and derives from it the day of the season, the fixture week and the
 * weekly processing days. SetDate is where the three stored values are worked out together and
 * listeners are told. AdvanceDate ends a day through it and then runs the daily countdowns, so
 * setting a date directly moves the calendar without counting anything down.
 */
#include "game/calendar/DateManager.h"

#include "base/Log.h"
#include "game/calendar/Months.h"
#include "game/career/ZEFUser.h"
#include "game/career/jobs/JobManager.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/clubs/stadium/ConstructionController.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/messages/news/SocialMediaNews.h"
#include "game/squad/SquadController.h"
#include "game/squad/market/StaffTransferMarket.h"
#include "game/squad/market/TransferMarket.h"
#include "game/squad/morale/MoraleManager.h"
#include "game/squad/staff/StaffController.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

namespace {

constexpr int kFirstDayOutOfSeason = 4;

Date SeasonStart(int year)
{
    return {year, DateManager::startMonth, DateManager::startDay};
}

// Each call uses up one day of every countdown here, so it must run once for each day that passes.
void CountDownTheWorld()
{
    MailManager::AdvanceDate(1);
    TickerTapeList::AdvanceDay();
    JobManager::UpdateJobs();
    TransferMarket::DailyUpdate();
    StaffTransferMarket::DailyUpdate();
    ConstructionController::UpdateConstruction();
    User().UpdateRetraining();
    User().AdvanceLoanOffers(1);
    UserMsgData().DailyUpdate();
    MoraleManager::AdvanceDay();
    SocialMediaNews::AdvanceDay();
}

void CheckOnUsersClub(Club& club)
{
    club.Finances().CheckForAndHandleAdministration();
    club.Squad().CheckForAndWarnAboutEndingContracts();
    club.Staffing().CheckForAndWarnAboutEndingContracts();
    club.Finances().CheckSponsorshipRenewals();
    club.Finances().UpdateStadiumAdvertoserEmails();
    club.CheckDailyMessage();
    User().CheckForAndHandleOverdraftExpiry();
}

} // namespace

Date DateManager::GetGameStartDate()
{
    return SeasonStart(startYear);
}

int DateManager::GetWeek()
{
    return dayIndex / 7;
}

int DateManager::GetFixtureWeek()
{
    return GetFixtureWeek(gameDate);
}

// In 2022 the first Tuesday of July is the 5th, so 5 to 11 July are week 1 and the 12th opens week
// 2.
int DateManager::GetFixtureWeek(Date date)
{
    return (date - fixtureWeekOne) / 7 + 1;
}

// 6 June 2023 still belongs to season 2022, and 7 June 2023 opens season 2023.
int DateManager::GetSeasonYear(Date date)
{
    const int year = date.Year();
    return date >= SeasonStart(year) ? year : year - 1;
}

Date DateManager::GetFixtureWeekOne(int seasonYear)
{
    return Date(seasonYear, July, 1).OnOrAfter(DayOfWeek::Tuesday);
}

Date DateManager::GetEndOfSeasonDate()
{
    const int year = gameDate.Year();
    // Covers the whole of the first June. Without it the career's first day would count as a
    // season's end, with zero days to go instead of 365.
    const bool beforeFirstSeason = year == startYear && gameDate.Month() == startMonth;
    return SeasonStart(gameDate <= SeasonStart(year) && !beforeFirstSeason ? year : year + 1);
}

int DateManager::GetDaysUntilEndOfSeason()
{
    return GetEndOfSeasonDate() - gameDate;
}

int DateManager::GetWeeksUntilEndOfSeason()
{
    return GetDaysUntilEndOfSeason() / 7;
}

bool DateManager::IsOutOfSeason()
{
    return gameDate.Year() > startYear && gameDate.IsBetween(startMonth, kFirstDayOutOfSeason, startDay);
}

bool DateManager::IsWeeklyProcessDay()
{
    return IsWeeklyProcessDay(gameDate);
}

// A 365-day season that opens on a Friday would hold 53 of them, so that first Friday is skipped.
// A season containing 29 February has 366 days and can also reach 53 by opening on a Thursday, so
// there a Friday 8 June is skipped as well.
bool DateManager::IsWeeklyProcessDay(Date date)
{
    if (date.Weekday() != DayOfWeek::Friday || date.Is(startMonth, startDay))
        return false;
    const bool leapSeason = (date.Year() + 1) % 4 == 0;
    return !(leapSeason && date.Is(startMonth, startDay + 1));
}

// On Thursday 13 June 2024 the search passes the skipped Friday 7 June and stops at 31 May, 13
// days back, which is the longest it has to go.
Date DateManager::GetLastWeeklyProcessDay()
{
    Date day = gameDate;
    // A skipped Friday in June puts the one before it two weeks back.
    for (int back = 0; back < 14 && !IsWeeklyProcessDay(day); ++back)
        day = day.AddDays(-1);
    return day;
}

// The stored values change before the event is raised, so listeners see a calendar that agrees
// with itself. 7 June gives day 1 and 1 July gives day 25.
void DateManager::SetDate(Date date)
{
    const int seasonYear = GetSeasonYear(date);
    gameDate = date;
    dayIndex = date - SeasonStart(seasonYear) + 1;
    fixtureWeekOne = GetFixtureWeekOne(seasonYear);
    DateChanged();
}

bool DateManager::SetDate(std::string_view text)
{
    const std::optional<Date> date = Date::Parse(text);
    if (!date) {
        Log::Error("Not a valid date");
        return false;
    }
    SetDate(*date);
    return true;
}

// The diary must be given the day that is ending, so it runs before the date moves. The countdowns
// and the checks on the user's club then see the new date.
void DateManager::AdvanceDate()
{
    User().diary.Advance(gameDate.Day(), gameDate == gameDate.EndOfMonth());
    SetDate(gameDate.AddDays(1));
    CountDownTheWorld();
    if (Club* club = MyClub())
        CheckOnUsersClub(*club);
}

// Drops the listeners without raising the event, so whoever needs to follow the date must connect
// again. The day index and fixture week get properly derived values at the next SetDate.
void DateManager::HardReset()
{
    gameDate = fixtureWeekOne = Platform::WallClock().Today();
    dayIndex = 1;
    DateChanged.DisconnectAll();
}
