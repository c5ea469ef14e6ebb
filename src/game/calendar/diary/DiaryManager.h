#pragma once

#include "base/Colour.h"
#include "base/Date.h"
#include "base/Event.h"
#include "game/calendar/diary/DiaryEntry.h"

#include <memory>
#include <optional>
#include <vector>

class Club;
class Player;
class RecordIo;

/// The plan of the user's club for this month and the next: matches, recovery, training and paid activities.
class DiaryManager {
public:
    /// One entry for each day, the 1st first. Empty until the diary has been built.
    using Month = std::vector<DiaryEntry>;

    static constexpr int preMatchTrainingDays = 19;
    /// Raised when today or tomorrow is booked.
    static inline Event<> DiaryChanged;

    Month thisMonthsDiary;
    Month nextMonthsDiary;
    /// The friendlies that a month already held when it was last opened for planning, and the month as the staff had
    /// planned it then: both came free, so the month's diary does not count them among what the plan cost. Not saved;
    /// without it a month's friendlies and activities count as free.
    struct PlannedFriendlies {
        Date month;
        std::vector<int> fixedIds;
        Month staffsPlan;
    } plannedFriendlies;

    void Fields(RecordIo& io);

    /// Plans both months afresh from today.
    void InitialiseDiary();
    /// Runs the entry of the day that is ending, and rolls the months after a month's last day.
    void Advance(int dayOfMonth, bool lastDayOfMonth);
    void StartNewMonth(Date monthStart);
    /// Plans next month afresh and invites the user to look it over.
    void SetupNextMonthsDiary(Date today);
    /// The day on which the user is invited to plan a month ahead, counted from a day of `day`'s month: eight
    /// days before the month's end, and mid-June for the pre-season month, since the season's last weeks
    /// plan themselves. The month planned that day is the one after it.
    static Date DayToPlanNextMonth(Date day);
    /// Fits newly drawn or booked fixtures in, refunding the activities they push out. Called after every result in
    /// the world, it does nothing again where its last fit changed nothing and nothing it reads has changed since.
    void UpdateForNewFixtures();
    void SetTodaysEvent(DiaryEvent diaryEvent, int param);
    void SetTomorrowsEvent(DiaryEvent diaryEvent, int param);

    Month& GetThisMonthsDiary() { return thisMonthsDiary; }
    Month& GetNextMonthsDiary() { return nextMonthsDiary; }
    /// Null for a date outside the two months.
    const DiaryEntry* GetDaysEvent(Date date) const;

    // Queries on a month's list, or on a working copy of one; `day` is a date in that month.
    static bool HasScheduledEvent(const Month& monthsDiary, DiaryEvent diaryEvent);
    static int GetDaysUntilMatchOrEvent(const Month& diary, Date day);
    static int GetDaysUntilInternational(Date day);
    static std::vector<DiaryEvent> GetPotentialEventsForDay(const Month& diary, Date day, bool forwardPlanningOnly);
    bool CanAddSquadDayOffToday(const Month& diary) const;

    // Planning a month from `firstDay` to its end. `lastMonthDiary`, which may be empty, carries activities over.
    static Month SetUpMonth(const Month& lastMonthDiary, const Club* forClub, Date firstDay, bool scheduleEvents);
    static void CheckMonthForNewFixtures(const Month& lastMonthDiary, Month& currentDiary, const Club* forClub,
                                         Date firstDay, bool refundClashes);
    /// Blanks the later days of activities that last several.
    static void RemoveTrainingDaysForScheduledEvents(const Month& prevDiary, Month& currentDiary);
    /// Puts the activity on the first recovery day with room for it.
    static bool ScheduleEvent(Month& monthsDiary, DiaryEvent diaryEvent);
    static TrainingIntensity GetTrainingIntensityForPreMatchDay(int daysBeforeMatch);
    /// The day of the later match that a training day was planned towards, where no recovery day lies between the next
    /// match and that one; none where the day is planned towards the next match. `days` runs from `firstDay`.
    static std::optional<Date> GetMatchTrainedTowards(const Month& days, Date firstDay, Date day, const Club* forClub);

    // What a day does.
    static void RunActivity(DiaryEntry activity);
    static void ApplyRecoveryDay(Player& forPlayer);
    static void ApplyTrainingDay(Player& forPlayer, float fitnessMultiplier, float sharpnessChange, float moraleChange);
    static float GetDailyFitnessChange(const Player& forPlayer);
    static void HandleRefundIfApplicable(DiaryEvent activity);

    // The activities' figures.
    static int GetActivityDuration(DiaryEvent activity);
    /// The free days that must lie ahead, its own included.
    static int GetDaysNeededForActivity(DiaryEvent activity);
    static int GetFitnessChange(DiaryEvent fromEvent);
    static float GetSharpnessChange(DiaryEvent fromEvent);
    static int GetMoraleChange(DiaryEvent fromEvent);
    static int GetBehaviourChange(DiaryEvent fromEvent);
    /// What an activity's operation does to each player of the squad, and whether it lifts any staff member's
    /// morale. The columns above are only the amounts an operation may draw on.
    struct SquadEffects {
        int fitness = 0;
        float sharpness = 0;
        int morale = 0;
        int behaviour = 0;
        bool liftsStaff = false;
    };
    static SquadEffects GetSquadEffects(DiaryEvent activity);
    /// The price in coins; planning ahead earns the discount.
    static int GetActivityIAPCost(DiaryEvent activity, bool withDiscount);
    /// What the user's club pays in money.
    static int GetActivityCostToClub(DiaryEvent activity);
    static Colour GetTrainingIntensityColour(const DiaryEntry& diaryEntry);

private:
    /// Everything that fitting the fixtures in reads: both months, the day, the club, the training setting and the
    /// club's fixtures.
    struct FitInputs;
    /// Set when a fit left both months as they were: the same inputs would again leave them so. Not saved.
    std::shared_ptr<const FitInputs> _fitChangedNothing;
};
