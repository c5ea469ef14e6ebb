/*
 * Lets the user edit a copy of one month and settles the bill at the end. Construction copies the
 * saved month and notes which friendlies and paid activities it already holds, so that the cost
 * methods can leave them out. Every edit changes the copy and then goes through ChangesMade, which
 * adjusts training, and where needed matches and rest, to the new state. OnConfirm then charges
 * the coins and writes the copy back.
 */
#include "game/calendar/diary/DiaryPlan.h"

#include "base/Lists.h"
#include "game/calendar/FixtureManager.h"
#include "game/calendar/Months.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Fixture.h"
#include "game/core/World.h"

namespace {

constexpr int kFriendliesWantedInJune = 3;

bool IsFriendly(const DiaryEntry& entry)
{
    return entry.todaysEvent == DiaryEvent::friendly;
}

// A diary entry holds only the fixture's id, so the fixture is looked up afresh. An id whose
// fixture has gone, or is no longer a friendly, is ignored.
void CancelFriendly(int fixtureID)
{
    const Fixture* fixture = FixtureManager::GetFixture(fixtureID);
    if (fixture && fixture->_fixtureType == FixtureType::Friendly)
        FixtureManager::RemoveFixture(*fixture);
}

} // namespace

// SavedMonth reads diaryView, so that member must be initialised before _days. The day is set to 1
// before the month is added: 31 January leads to 1 February, not to a day that does not exist.
DiaryPlan::DiaryPlan(DiaryView view)
    : diaryView(view),
      startDate(Date(Today().Year(), Today().Month(), 1).AddMonths(view == DiaryView::nextMonth ? 1 : 0)),
      _days(SavedMonth())
{
    _days.resize(startDate.EndOfMonth().Day());
    // Taken before any edit, as the state that IsPencilledIn compares with.
    _pencilled = _days;
    DiaryManager::PlannedFriendlies& planned = User().diary.plannedFriendlies;
    // Looking back at a month that was planned, a friendly booked then was paid for, and still counts.
    if (diaryView == DiaryView::currentMonth && planned.month == startDate) {
        fixedFriendlyIds = planned.fixedIds;
        _pencilled = planned.staffsPlan;
        return;
    }
    for (const DiaryEntry& entry : Filter(_days, IsFriendly))
        fixedFriendlyIds.push_back(entry.eventParam);
    // Each opening of next month overwrites this record, so an activity confirmed at one visit
    // counts as pencilled in at the next and is not charged twice.
    if (diaryView == DiaryView::nextMonth)
        planned = {startDate, fixedFriendlyIds, _pencilled};
}

DiaryManager::Month& DiaryPlan::SavedMonth() const
{
    return diaryView == DiaryView::nextMonth ? User().diary.nextMonthsDiary : User().diary.thisMonthsDiary;
}

// While the current month is unedited, the saved next month still fits it and is returned.
// Otherwise a fresh one is laid out, because an activity late in this plan can run over into it.
DiaryManager::Month DiaryPlan::FollowingMonth() const
{
    if (diaryView == DiaryView::currentMonth && _days == SavedMonth())
        return User().diary.nextMonthsDiary;
    return DiaryManager::SetUpMonth(_days, MyClub(), startDate.AddMonths(1), false);
}

std::vector<DiaryEvent> DiaryPlan::OfferedOn(Date day) const
{
    if (EntryOf(day).IsActivity())
        return {};
    return DiaryManager::GetPotentialEventsForDay(_days, day, true);
}

bool DiaryPlan::IsFriendlyFixed(int fixtureID) const
{
    return Contains(fixedFriendlyIds, fixtureID);
}

int DiaryPlan::FriendlyOn(Date day) const
{
    return IsFriendly(EntryOf(day)) ? EntryOf(day).eventParam : Friendlies::kNewFixture;
}

// The event itself must match, so putting another paid activity on a pencilled day makes that day
// chargeable. EntryOf throws for a day outside the month before _pencilled is indexed.
bool DiaryPlan::IsPencilledIn(Date day) const
{
    const int index = day - startDate;
    const DiaryEvent event = EntryOf(day).todaysEvent;
    return DiaryManager::GetActivityIAPCost(event, true) > 0 && index < Count(_pencilled) &&
           _pencilled[index].todaysEvent == event;
}

// Unlike CoinCost, this includes what the staff pencilled in.
int DiaryPlan::MoneyCost() const
{
    int total = 0;
    for (const DiaryEntry& entry : _days)
        total += DiaryManager::GetActivityCostToClub(entry.todaysEvent);
    return total;
}

int DiaryPlan::CoinCost() const
{
    int total = 0;
    for (int index = 0; index < Count(_days); ++index) {
        const DiaryEntry& entry = _days[index];
        // What the staff planned of their own accord runs whether or not the user looks at the month, and costs him
        // nothing then; keeping it when he does look costs him nothing either. The club pays its share on the day.
        if (IsPencilledIn(startDate.AddDays(index)))
            continue;
        total +=
            IsFriendly(entry) ? FeeOf(entry.eventParam) : DiaryManager::GetActivityIAPCost(entry.todaysEvent, true);
    }
    return total;
}

// Zero when the fixture has gone or does not involve the user's club.
int DiaryPlan::FeeOf(int fixtureID) const
{
    const Fixture* fixture = FixtureManager::GetFixture(fixtureID);
    if (!fixture || !MyClub() || !fixture->Involves(MyClub()->_clubID))
        return 0;
    // An away friendly costs the away fee that the chooser showed, not five times as much.
    const bool atHome = IsMyClub(fixture->_homeTeam);
    return Friendlies::GetFriendlyOpponentFee(MyClub(), atHome ? fixture->_awayTeam : fixture->_homeTeam, atHome,
                                              IsFriendlyFixed(fixtureID));
}

void DiaryPlan::OnSetEvent(Date day, DiaryEvent activity)
{
    _days.at(day - startDate).SetEvent(activity, -1);
    ChangesMade(DiaryChange::eventAdded);
}

// Freeing the opponent comes first because it can fail, and a refusal must leave both diaries
// untouched.
bool DiaryPlan::OnSelectTeam(Date day, const Friendlies::Offer& offer)
{
    if (!Friendlies::CheckForAndSwapOutOpponentFromFixture(*offer.opponent, day))
        return false;
    // An activity that the staff had pencilled in was never paid for, so the friendly must not earn its refund.
    if (const int index = day - startDate; index < Count(SavedMonth()) && !SavedMonth()[index].IsMatch())
        SavedMonth()[index] = {};
    // Passing FriendlyOn makes Book change the clubs of a friendly already on this day instead of
    // adding a second fixture.
    if (const Fixture* fixture = Friendlies::Book(offer, day, FriendlyOn(day))) {
        _days.at(day - startDate).SetEvent(DiaryEvent::friendly, fixture->_gameID);
        ChangesMade(DiaryChange::matchAdded);
    }
    return true;
}

void DiaryPlan::OnClearEvent(Date day)
{
    DiaryEntry& entry = _days.at(day - startDate);
    const bool wasFriendly = IsFriendly(entry);
    // The fixture must go before the entry is reset, since the entry holds its id.
    if (wasFriendly)
        CancelFriendly(entry.eventParam);
    entry.SetEvent(DiaryEvent::none, -1);
    ChangesMade(wasFriendly ? DiaryChange::matchCleared : DiaryChange::eventCleared);
}

// ChangesMade waits for the end of the loop because it refits the month from the fixture list,
// which until then still holds friendlies to be cancelled. A single cancelled friendly selects
// matchCleared for the whole month.
void DiaryPlan::OnClearAll()
{
    DiaryChange change = DiaryChange::eventCleared;
    for (DiaryEntry& entry : _days) {
        if (!entry.IsActivity() || (IsFriendly(entry) && IsFriendlyFixed(entry.eventParam)))
            continue;
        if (IsFriendly(entry)) {
            CancelFriendly(entry.eventParam);
            change = DiaryChange::matchCleared;
        }
        entry = {};
    }
    ChangesMade(change);
}

void DiaryPlan::ChangesMade(DiaryChange change)
{
    if (change == DiaryChange::eventAdded)
        return DiaryManager::RemoveTrainingDaysForScheduledEvents({}, _days);
    // Fitting fixtures in does not take old entries out, so training towards the cancelled match
    // and the rest after it would linger. Matches are wiped too, but those still in the fixture
    // list come back below.
    if (change == DiaryChange::matchCleared) {
        for (DiaryEntry& entry : _days) {
            // The first day may be the rest after a match of the month before.
            const bool isRest = entry.todaysEvent == DiaryEvent::recovery && &entry != &_days.front();
            if (entry.IsMatch() || entry.todaysEvent == DiaryEvent::training || isRest)
                entry = {};
        }
    }
    DiaryManager::CheckMonthForNewFixtures({}, _days, MyClub(), startDate, false);
}

bool DiaryPlan::CanPlayerProceed() const
{
    return diaryView != DiaryView::nextMonth || startDate.Month() != June ||
           CountIf(_days, IsFriendly) >= kFriendliesWantedInJune;
}

bool DiaryPlan::OnConfirm()
{
    // Paying comes before saving, so a refusal leaves the saved month as it was.
    if (const int coins = CoinCost(); coins != 0 && !User().SpendCoins(coins))
        return false;
    SavedMonth() = _days;
    return true;
}
