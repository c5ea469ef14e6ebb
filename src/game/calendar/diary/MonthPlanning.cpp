/*
 * Lays out a month of the diary from the club's fixtures: matches first, a recovery day after
 * them, and training counted back from each match. SetUpMonth builds a month from nothing and may
 * add activities, while CheckMonthForNewFixtures fits fixtures into a month that already has
 * entries. Both work through a Planner, which writes straight into the month it is given, and both
 * finish with RemoveTrainingDaysForScheduledEvents, because only then is it known which days the
 * activities cover. The code relies on fixtures being listed in date order.
 */
#include "base/Enums.h"
#include "base/Lists.h"
#include "game/calendar/FixtureManager.h"
#include "game/calendar/Months.h"
#include "game/calendar/diary/DiaryManager.h"
#include "game/calendar/diary/TrainingSettings.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Fixture.h"
#include "game/core/World.h"
#include "game/squad/SquadController.h"
#include "game/squad/staff/StaffController.h"

using Month = DiaryManager::Month;

namespace {

// One day's training under each of the user's settings. The table rows fill these members by
// position, so their order must not change.
struct TrainingPlan {
    TrainingIntensity veryIntense;
    TrainingIntensity balanced;
    TrainingIntensity relaxed;
};

using enum TrainingIntensity;

// clang-format off
/// Counting back from the eve of a match.
constexpr TrainingPlan kDaysBeforeMatch[DiaryManager::preMatchTrainingDays] = {
    {gamePrep, gamePrep, gamePrep},
    {high,     medium,   low},
    {low,      dayOff,   dayOff},
    {high,     high,     medium},
    {medium,   low,      low},
    {dayOff,   dayOff,   dayOff},
    {high,     high,     high},
    {medium,   medium,   low},
    {low,      dayOff,   dayOff},
    {high,     low,      medium},
    {low,      high,     high},
    {high,     medium,   low},
    {dayOff,   dayOff,   dayOff},
    {high,     medium,   low},
    {medium,   medium,   low},
    {low,      medium,   low},
    {high,     medium,   low},
    {low,      medium,   low},
    {high,     medium,   low},
};
// clang-format on
constexpr TrainingPlan kNoMatchInSight = {high, medium, low};

constexpr float kLowSpirits = 40;
constexpr float kFlatDressingRoom = 50;

/// The days of a month that are being planned, with the club's fixtures that bear on them: from the day before, which
/// earns a recovery day, to those of next month whose training starts in this one.
class Planner {
public:
    // The fixture range is computed from _first and _last, which must therefore be declared before
    // _fixtures. The month is held by reference and has to outlive the planner.
    Planner(Month& month, const Club& club, Date firstDay)
        : _month(month), _club(club), _first(firstDay), _last(firstDay.EndOfMonth()),
          _fixtures(FixtureManager::GetAllFixturesForClubBetweenDates(
              club._clubID, _first.AddDays(-1), _last.AddDays(DiaryManager::preMatchTrainingDays)))
    {
        // Entry counts from the end of the vector, so the last entry must stand for the last day
        // of the month.
        _month.resize(_last.Day());
    }

    /// Null outside the planned days.
    DiaryEntry* Entry(Date date) const
    {
        // Counting from the end keeps the index right when planning starts mid-month: with 31 days
        // and a start on the 10th, the 10th gives 31 - 1 - 21 = 9.
        return date >= _first && date <= _last ? &_month[_month.size() - 1 - (_last - date)] : nullptr;
    }

    // Overwrites freely, which suits an empty month. If the next match falls on a recovery day,
    // its own turn comes later and it takes the day back.
    void PlanAfresh() const
    {
        for (const Fixture* fixture : _fixtures) {
            if (DiaryEntry* day = Entry(fixture->_matchDate))
                BookMatch(*day, *fixture);
            if (DiaryEntry* day = RecoveryDay(*fixture))
                day->SetEvent(DiaryEvent::recovery, -1);
            PlanTraining(*fixture, true);
        }
    }

    // Existing matches stay, and recovery and training go only to free days, so activities survive
    // unless a match lands on their day.
    void FitFixturesIn(bool refundClashes) const
    {
        for (const Fixture* fixture : _fixtures) {
            if (DiaryEntry* day = Entry(fixture->_matchDate); day && !day->IsMatch()) {
                // The refund has to be settled before BookMatch overwrites the event it depends
                // on.
                if (refundClashes)
                    DiaryManager::HandleRefundIfApplicable(day->todaysEvent);
                BookMatch(*day, *fixture);
            }
            if (DiaryEntry* day = RecoveryDay(*fixture); day && day->IsFree())
                day->SetEvent(DiaryEvent::recovery, -1);
            PlanTraining(*fixture, false);
        }
    }

    /// At most one activity against tired legs and one against low spirits.
    void PlaceActivities() const
    {
        const auto place = [this](DiaryEvent activity) { return DiaryManager::ScheduleEvent(_month, activity); };
        const float dressingRoom = _club.Squad().GetDressingRoomRating();

        // The order sets the priority: the strongest remedy of each kind is tried before the
        // milder ones. The short circuits matter, since place changes the month when it succeeds;
        // when it finds no room it returns false and the next remedy gets its chance.
        bool rested = IsCongested(5, 15) && place(DiaryEvent::squadStaffLuxeryBreak);
        bool cheered = _club.Squad().GetSquadMorale() < kLowSpirits && place(DiaryEvent::squadMoraleCamp);
        rested = rested || (IsCongested(4, 12) && place(DiaryEvent::squadRecoveryResort));
        cheered = cheered || (dressingRoom < kLowSpirits && place(DiaryEvent::teamBuildingBreak));
        if (!cheered && _club.Staffing().GetAverageStaffMorale() < kLowSpirits)
            place(DiaryEvent::staffBreak);
        if (!rested && dressingRoom < kFlatDressingRoom && IsCongested(3, 9))
            place(DiaryEvent::teamNightOut);
    }

private:
    static void BookMatch(DiaryEntry& day, const Fixture& fixture)
    {
        const bool friendly = fixture._fixtureType == FixtureType::Friendly;
        day.SetEvent(friendly ? DiaryEvent::friendly : DiaryEvent::match, fixture._gameID);
    }

    // Null when the following day is outside the planned days. A match on the last of the month
    // gets its rest when next month is planned, as that planner's fixtures start a day early.
    DiaryEntry* RecoveryDay(const Fixture& fixture) const
    {
        const bool longBreakFollows =
            &fixture == _fixtures.back() && FixtureManager::IsFinalFixtureForClub(fixture, _club._clubID);
        return longBreakFollows ? nullptr : Entry(fixture._matchDate.AddDays(1));
    }

    // Walks back from the match until it meets a recovery day or the start of the planned days.
    // With stopAtEarlierMatch it also ends at an earlier match, whose own walk has covered the
    // days before it.
    void PlanTraining(const Fixture& fixture, bool stopAtEarlierMatch) const
    {
        if (_first.Month() == June)
            return;
        for (int daysBefore = 1; daysBefore <= DiaryManager::preMatchTrainingDays; ++daysBefore) {
            const Date date = fixture._matchDate.AddDays(-daysBefore);
            // Days of next month cannot be written but still count: for a match on the 3rd, the
            // last day of this month is three days before. If another match lies on such a day,
            // Entry gives null below and the walk ends, leaving this month to the nearer match.
            if (date > _last && !FindRow(_fixtures, &Fixture::_matchDate, date))
                continue;
            DiaryEntry* day = Entry(date);
            if (!day || day->todaysEvent == DiaryEvent::recovery || (stopAtEarlierMatch && day->IsMatch()))
                return;
            if (day->IsFree())
                day->SetTraining(DiaryManager::GetTrainingIntensityForPreMatchDay(daysBefore));
        }
    }

    /// Whether that many matches follow each other within that many days.
    bool IsCongested(int matches, int days) const
    {
        for (int first = 0; first + matches <= Count(_fixtures); ++first) {
            if (_fixtures[first + matches - 1]->_matchDate - _fixtures[first]->_matchDate <= days)
                return true;
        }
        return false;
    }

    Month& _month;
    const Club& _club;
    const Date _first;
    const Date _last;
    const FixtureManager::List _fixtures;
};

} // namespace

// Day 1 is the eve of the match and reads the first row. A number outside the table gets the plan
// for no match in sight, and a setting that is neither VeryIntense nor Balanced is treated as
// relaxed.
TrainingIntensity DiaryManager::GetTrainingIntensityForPreMatchDay(int daysBeforeMatch)
{
    using Setting = TrainingSettings::TrainingIntensity;
    const bool inSight = daysBeforeMatch >= 1 && daysBeforeMatch <= preMatchTrainingDays;
    const TrainingPlan& plan = inSight ? kDaysBeforeMatch[daysBeforeMatch - 1] : kNoMatchInSight;
    const int setting = User().trainingIntensity;
    if (setting == Index(Setting::VeryIntense))
        return plan.veryIntense;
    return setting == Index(Setting::Balanced) ? plan.balanced : plan.relaxed;
}

// Gives a date only when the day's training fits a later match and not the nearest one. Under
// VeryIntense, a day of low training on the 10th with matches on the 11th and 13th does not fit
// the eve of the 11th, but does fit three days before the 13th, unless the 12th is a recovery day.
// Intensities are compared under the user's present setting.
std::optional<Date> DiaryManager::GetMatchTrainedTowards(const Month& days, Date firstDay, Date day,
                                                         const Club* forClub)
{
    const int index = day - firstDay;
    if (!forClub || index < 0 || index >= Count(days) || days[index].todaysEvent != DiaryEvent::training)
        return std::nullopt;
    const auto intensity = static_cast<TrainingIntensity>(days[index].eventParam);
    const auto isRecovery = [&](Date date) {
        const int at = date - firstDay;
        return at >= 0 && at < Count(days) && days[at].todaysEvent == DiaryEvent::recovery;
    };

    const auto fixtures = FixtureManager::GetAllFixturesForClubBetweenDates(forClub->_clubID, day.AddDays(1),
                                                                            day.AddDays(preMatchTrainingDays));
    if (fixtures.empty() || intensity == GetTrainingIntensityForPreMatchDay(fixtures.front()->_matchDate - day))
        return std::nullopt;
    // The count-back from a later match passes over the earlier ones until it meets a recovery day.
    Date walked = day;
    // The walk carries on from one match to the next, so no day is examined twice.
    for (const Fixture* later : fixtures) {
        for (; walked < later->_matchDate; walked = walked.AddDays(1)) {
            if (isRecovery(walked))
                return std::nullopt;
        }
        if (later != fixtures.front() && intensity == GetTrainingIntensityForPreMatchDay(later->_matchDate - day))
            return later->_matchDate;
    }
    return std::nullopt;
}

Month DiaryManager::SetUpMonth(const Month& lastMonthDiary, const Club* forClub, Date firstDay, bool scheduleEvents)
{
    Month month(firstDay.EndOfMonth().Day());
    if (!forClub)
        return month;
    const Planner planner(month, *forClub, firstDay);
    planner.PlanAfresh();
    // Activities come after the matches because ScheduleEvent starts them on recovery days.
    if (scheduleEvents)
        planner.PlaceActivities();
    RemoveTrainingDaysForScheduledEvents(lastMonthDiary, month);
    return month;
}

void DiaryManager::CheckMonthForNewFixtures(const Month& lastMonthDiary, Month& currentDiary, const Club* forClub,
                                            Date firstDay, bool refundClashes)
{
    if (!forClub)
        return;
    const Planner planner(currentDiary, *forClub, firstDay);
    DiaryEntry* today = planner.Entry(Today());
    // Has to be read before fixtures are fitted in, since that may replace the day's training.
    const bool dayOffGiven = today && today->IsDayOff();

    planner.FitFixturesIn(refundClashes);
    RemoveTrainingDaysForScheduledEvents(lastMonthDiary, currentDiary);

    // Today's day off may have been bought or earned: only a match takes it away.
    if (dayOffGiven && !today->IsMatch())
        today->SetTraining(dayOff);
}

void DiaryManager::RemoveTrainingDaysForScheduledEvents(const Month& prevDiary, Month& currentDiary)
{
    int daysCovered = 0;
    DiaryEvent covering = DiaryEvent::none;
    for (int day = 0; day < Count(prevDiary); ++day) {
        // A 3-day activity on the 29th of a 30-day month has index 28 and runs over by 28 + 3 - 30
        // = 1 day. The longest overrun decides how many days are covered at the start of this
        // month.
        const int overhang = day + GetActivityDuration(prevDiary[day].todaysEvent) - Count(prevDiary);
        if (overhang > daysCovered) {
            daysCovered = overhang;
            covering = prevDiary[day].todaysEvent;
        }
    }

    for (DiaryEntry& entry : currentDiary) {
        if (daysCovered > 0) {
            --daysCovered;
            // The covering activity's index is stored in the emptied day. A day that is not free
            // keeps its entry but still uses up one covered day.
            if (entry.IsFree())
                entry.SetEvent(DiaryEvent::none, Index(covering));
        } else if (entry.IsActivity()) {
            covering = entry.todaysEvent;
            // The activity's own day is already accounted for: three days from the 10th leave the
            // 11th and 12th to cover.
            daysCovered = GetActivityDuration(covering) - 1;
        }
    }
}

bool DiaryManager::ScheduleEvent(Month& monthsDiary, DiaryEvent diaryEvent)
{
    const int room = GetDaysNeededForActivity(diaryEvent);
    // The check on the remaining days keeps day + room within the month.
    for (auto day = monthsDiary.begin(); day != monthsDiary.end() && monthsDiary.end() - day >= room; ++day) {
        if (day->todaysEvent == DiaryEvent::recovery && std::ranges::all_of(day, day + room, &DiaryEntry::IsFree)) {
            // Only the starting day is written. The days that follow keep their entries until
            // RemoveTrainingDaysForScheduledEvents runs.
            day->SetEvent(diaryEvent, -1);
            return true;
        }
    }
    return false;
}
