/*
 * Keeps the diary of the user's club as two lists of days, this month and the next, and works out
 * what still fits on a day. Advance runs the entry of the day that ends and, after the last of a
 * month, moves next month's list into this month's place and plans a new one. Booking a day writes
 * its entry, blanks the days an activity covers and then raises DiaryChanged. UpdateForNewFixtures
 * fits both months to the fixtures and remembers a fit that changed nothing, so that repeated
 * calls can return early. Days count from 1, list positions from 0.
 */
#include "game/calendar/diary/DiaryManager.h"

#include "base/Lists.h"
#include "base/RecordIo.h"
#include "game/calendar/FixtureManager.h"
#include "game/calendar/Months.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Fixture.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/rewards/StoreManager.h"

#include <utility>

using Month = DiaryManager::Month;

namespace {

constexpr int kDaysToPlanNextMonth = 8;
constexpr int kPreSeasonPlanningDay = 15;

Date FirstOfNextMonth(Date date)
{
    return date.EndOfMonth().AddDays(1);
}

/// A day that has no entry is an empty day.
DiaryEntry EntryOf(const Month& diary, int day)
{
    return day >= 1 && day <= Count(diary) ? diary[day - 1] : DiaryEntry();
}

DiaryEntry& EntryToBook(Month& diary, Date date)
{
    // Fills an empty or short month with empty days so that the index below exists. The returned
    // reference holds only until the list is next resized or replaced.
    diary.resize(date.EndOfMonth().Day());
    return diary[date.Day() - 1];
}

/// Whether the latest activity before the day, with the rest that follows it, still claims the day.
bool IsClaimedByEarlierActivity(const Month& diary, int day)
{
    // Walks backwards and lets the nearest activity decide. A training camp on the 10th needs 5
    // days, so it claims the 11th to the 14th; on the 15th, 5 > 5 fails and the day is open.
    // Activities of the month before are not seen here.
    for (int earlier = day - 1; earlier >= 1; --earlier) {
        if (const DiaryEntry entry = EntryOf(diary, earlier); entry.IsActivity())
            return DiaryManager::GetDaysNeededForActivity(entry.todaysEvent) > day - earlier;
    }
    return false;
}

void MonthFields(RecordIo& io, Month& month)
{
    // One routine serves both directions. On saving, the count is the list's own size and the
    // resize changes nothing; on loading, the count read sets the size before the entries are
    // filled.
    int days = Count(month);
    io.I16(days);
    month.resize(days & 0xFF); // Only the low byte counts.
    for (DiaryEntry& entry : month) {
        // The bound is the last value of DiaryEvent, so an event added after it has to move this
        // bound too.
        io.Enum(entry.todaysEvent, DiaryEvent::friendly);
        io.I32(entry.eventParam);
    }
}

} // namespace

void DiaryManager::Fields(RecordIo& io)
{
    // The order of the two months is part of the saved format.
    MonthFields(io, thisMonthsDiary);
    MonthFields(io, nextMonthsDiary);
}

void DiaryManager::InitialiseDiary()
{
    // The empty list means that no activity is carried over from an earlier month.
    thisMonthsDiary = SetUpMonth({}, MyClub(), Today(), true);
    nextMonthsDiary = SetUpMonth({}, MyClub(), FirstOfNextMonth(Today()), true);
}

void DiaryManager::Advance(int dayOfMonth, bool lastDayOfMonth)
{
    // Has to run before the months roll over, since this month's list is replaced then. Today is
    // still the day that ends, so the day after it is the first of the new month.
    RunActivity(EntryOf(thisMonthsDiary, dayOfMonth));
    if (lastDayOfMonth)
        StartNewMonth(Today().AddDays(1));
}

void DiaryManager::StartNewMonth(Date monthStart)
{
    // Next month's plan moves up as it stands, with what the user booked in it.
    const Month endedMonth = std::exchange(thisMonthsDiary, nextMonthsDiary);
    thisMonthsDiary.resize(monthStart.EndOfMonth().Day());
    nextMonthsDiary = SetUpMonth(endedMonth, MyClub(), FirstOfNextMonth(monthStart), true);
}

Date DiaryManager::DayToPlanNextMonth(Date day)
{
    // From May the answer lies in the following month, and from June in the same one. Other months
    // count back from their end: in October, 31 - 8 gives the 23rd.
    if (IsOneOf(day.Month(), May, June))
        return {day.Year(), June, kPreSeasonPlanningDay};
    return day.EndOfMonth().AddDays(-kDaysToPlanNextMonth);
}

void DiaryManager::SetupNextMonthsDiary(Date today)
{
    Club* club = MyClub();
    if (!club)
        return;
    nextMonthsDiary = SetUpMonth(thisMonthsDiary, club, FirstOfNextMonth(today), true);

    // The assistant speaks for the plan, failing him the manager, and failing both the club
    // itself.
    Staff* planner = club->GetAssistantManager();
    if (!planner)
        planner = club->GetManager();
    TickerTapeList::NewMessage(planner ? MessageSpeaker(planner) : MessageSpeaker(club), MessageType::PlanForNextMonth,
                               {.param1 = today.Month()});
}

struct DiaryManager::FitInputs {
    /// What the fit reads of a fixture of the club: where it falls, what it books and whether a later one is ahead.
    struct FixtureMark {
        const Fixture* fixture = nullptr;
        Date date;
        int gameID = 0;
        FixtureType type = FixtureType::Friendly;
        bool played = false;

        explicit FixtureMark(const Fixture& of)
            : fixture(&of), date(of._matchDate), gameID(of._gameID), type(of._fixtureType), played(of._played)
        {}
        // The stored pointer is only compared and never followed, so it may outlast its fixture.
        // The copied fields catch a fixture that was changed in place, for example moved to
        // another date or played.
        bool Marks(const Fixture& of) const
        {
            return fixture == &of && date == of._matchDate && gameID == of._gameID && type == of._fixtureType &&
                   played == of._played;
        }
    };

    Date today;
    const Club* club = nullptr;
    bool clubListed = false;
    int trainingIntensity = 0;
    Month thisMonth;
    Month nextMonth;
    /// In the order the fixtures are filed for the club, which breaks the ties of the fit's sort by date.
    std::vector<FixtureMark> fixtures;

    static FitInputs Take(const DiaryManager& diary)
    {
        // Copies both months, so it must be taken before a fit edits them.
        FitInputs inputs{.today = Today(),
                         .club = MyClub(),
                         .trainingIntensity = User().trainingIntensity,
                         .thisMonth = diary.thisMonthsDiary,
                         .nextMonth = diary.nextMonthsDiary};
        if (inputs.club) {
            inputs.clubListed = FindClub(inputs.club->_clubID) != nullptr;
            const FixtureManager::List& ofClub = FixtureManager::FixturesOfClub(inputs.club->_clubID);
            inputs.fixtures.reserve(ofClub.size());
            for (const Fixture* fixture : ofClub)
                inputs.fixtures.emplace_back(*fixture);
        }
        return inputs;
    }

    /// Whether the diary and the world still read as they did; looked at in place, being asked after every result.
    bool StillHold(const DiaryManager& diary) const
    {
        const Club* const myClub = MyClub();
        // The day is among the inputs, so a remembered fit never lasts beyond the day it was made
        // on.
        if (today != Today() || club != myClub || trainingIntensity != User().trainingIntensity ||
            thisMonth != diary.thisMonthsDiary || nextMonth != diary.nextMonthsDiary)
            return false;
        if (!club)
            return true;
        if (clubListed != (FindClub(club->_clubID) != nullptr))
            return false;
        const FixtureManager::List& ofClub = FixtureManager::FixturesOfClub(club->_clubID);
        // Also keeps the loop below, which indexes both lists with one counter, within bounds.
        if (ofClub.size() != fixtures.size())
            return false;
        for (std::size_t at = 0; at < fixtures.size(); ++at) {
            if (!fixtures[at].Marks(*ofClub[at]))
                return false;
        }
        return true;
    }
};

void DiaryManager::UpdateForNewFixtures()
{
    // The fit is a function of its inputs alone, and it refunds only what it books a match over, which changes the
    // day: a fit that changed nothing refunded nothing, and would do the same again on the same inputs.
    if (_fitChangedNothing && _fitChangedNothing->StillHold(*this))
        return;
    // The snapshot serves twice: compared with the months after the fit it tells whether anything
    // changed, and if nothing did it becomes the remembered input.
    auto inputs = std::make_shared<FitInputs>(FitInputs::Take(*this));
    if (!thisMonthsDiary.empty())
        CheckMonthForNewFixtures({}, thisMonthsDiary, MyClub(), Today(), true);
    // Reads this month after its own fit, so an activity that was just pushed out no longer
    // reaches into the next.
    if (!nextMonthsDiary.empty())
        CheckMonthForNewFixtures(thisMonthsDiary, nextMonthsDiary, MyClub(), FirstOfNextMonth(Today()), true);
    if (inputs->thisMonth == thisMonthsDiary && inputs->nextMonth == nextMonthsDiary)
        _fitChangedNothing = std::move(inputs);
    else
        _fitChangedNothing.reset();
}

void DiaryManager::SetTodaysEvent(DiaryEvent diaryEvent, int param)
{
    // Rehab takes effect at once and is not booked: the day keeps its entry and DiaryChanged is
    // not raised.
    if (diaryEvent == DiaryEvent::squadRehab) {
        StoreManager::DoSquadRehab();
        return;
    }
    EntryToBook(thisMonthsDiary, Today()).SetEvent(diaryEvent, param);
    RemoveTrainingDaysForScheduledEvents({}, thisMonthsDiary);
    DiaryChanged();
}

void DiaryManager::SetTomorrowsEvent(DiaryEvent diaryEvent, int param)
{
    const Date tomorrow = Today().AddDays(1);
    // On the last day of a month, tomorrow belongs to the other list.
    EntryToBook(tomorrow.Day() == 1 ? nextMonthsDiary : thisMonthsDiary, tomorrow).SetEvent(diaryEvent, param);
    RemoveTrainingDaysForScheduledEvents({}, thisMonthsDiary);
    DiaryChanged();
}

const DiaryEntry* DiaryManager::GetDaysEvent(Date date) const
{
    const bool thisMonth = date.Month() == Today().Month();
    if (!thisMonth && date.Month() != FirstOfNextMonth(Today()).Month())
        return nullptr;
    const Month& month = thisMonth ? thisMonthsDiary : nextMonthsDiary;
    // Null too when the month has not been built. The pointer leads into the list itself, so it
    // must not be kept across a change of the diary.
    return date.Day() <= Count(month) ? &month[date.Day() - 1] : nullptr;
}

bool DiaryManager::HasScheduledEvent(const Month& monthsDiary, DiaryEvent diaryEvent)
{
    return FindRow(monthsDiary, &DiaryEntry::todaysEvent, diaryEvent) != nullptr;
}

int DiaryManager::GetDaysUntilMatchOrEvent(const Month& diary, Date day)
{
    // Zero stands for no room at all, and callers rely on it to cover the case without a club.
    if (!MyClub() || IsClaimedByEarlierActivity(diary, day.Day()))
        return 0;

    const Date nextMonth = FirstOfNextMonth(day);
    // Starts with the day itself, so a day that already holds a match or an activity gives 0.
    for (Date date = day; date < nextMonth; date = date.AddDays(1)) {
        if (!EntryOf(diary, date.Day()).IsFree())
            return date - day;
    }
    const auto ahead =
        FixtureManager::GetAllFixturesForClubBetweenDates(MyClub()->_clubID, nextMonth, nextMonth.EndOfMonth());
    return nextMonth - day + (ahead.empty() ? 0 : ahead.front()->_matchDate.Day());
}

int DiaryManager::GetDaysUntilInternational(Date day)
{
    // The search ends at the first of the month after next. Without a break before then, the
    // distance to that day is returned, so a caller needs no special case.
    const Date horizon = FirstOfNextMonth(FirstOfNextMonth(day));
    Date date = day;
    while (date < horizon && !CompetitionManager::IsInternationalBreak(date))
        date = date.AddDays(1);
    return date - day;
}

bool DiaryManager::CanAddSquadDayOffToday(const Month& diary) const
{
    return !EntryOf(thisMonthsDiary, Today().Day()).IsDayOff() && GetDaysUntilMatchOrEvent(diary, Today()) > 0;
}

std::vector<DiaryEvent> DiaryManager::GetPotentialEventsForDay(const Month& diary, Date day, bool forwardPlanningOnly)
{
    // With no club this is 0, so the return below also protects the use of MyClub after it.
    const int freeDays = GetDaysUntilMatchOrEvent(diary, day);
    if (freeDays == 0)
        return {};
    // A top-flight squad scatters for the international breaks; its staff stay.
    const int squadDays = MyClub()->GetTier(true) == 1 ? std::min(freeDays, GetDaysUntilInternational(day)) : freeDays;

    std::vector<DiaryEvent> events;
    for (const DiaryEvent event : kDiaryActivities) {
        // With 6 free days and a break in 2, a top-flight club can still book a staff break, which
        // needs 4, but not a recovery resort, which needs 4 of the squad's days. Rehab needs 0 and
        // fits even on the first day of a break.
        const bool fits = GetDaysNeededForActivity(event) <= (event == DiaryEvent::staffBreak ? freeDays : squadDays);
        // Friendlies are offered in July only. Rehab works on the spot, so it is left out when
        // planning ahead.
        const bool ruledOut = (event == DiaryEvent::friendly && day.Month() != July) ||
                              (event == DiaryEvent::squadRehab && forwardPlanningOnly);
        if (fits && !ruledOut)
            events.push_back(event);
    }
    return events;
}
