#pragma once

#include <cstdint>

/// What a day of the diary holds. From `squadStaffLuxeryBreak` on they are activities that can be booked.
enum class DiaryEvent : std::uint8_t {
    none,
    recovery,
    training,
    match,
    squadStaffLuxeryBreak,
    squadMoraleCamp,
    squadRecoveryResort,
    managerAwayTrip,
    teamBuildingBreak,
    squadRehab,
    staffBreak,
    teamNightOut,
    trainingCamp,
    friendly,
};

constexpr DiaryEvent kDiaryActivities[] = {
    DiaryEvent::squadStaffLuxeryBreak,
    DiaryEvent::squadMoraleCamp,
    DiaryEvent::squadRecoveryResort,
    DiaryEvent::managerAwayTrip,
    DiaryEvent::teamBuildingBreak,
    DiaryEvent::squadRehab,
    DiaryEvent::staffBreak,
    DiaryEvent::teamNightOut,
    DiaryEvent::trainingCamp,
    DiaryEvent::friendly,
};

/// How hard one training day is.
enum class TrainingIntensity { dayOff, gamePrep, low, medium, high };

/// One day of the diary.
struct DiaryEntry {
    DiaryEvent todaysEvent = DiaryEvent::none;
    /// The intensity of a training day, the game id of a match, or the activity that covers an empty day.
    int eventParam = 0;

    void SetEvent(DiaryEvent activity, int param) { *this = {activity, param}; }
    void SetTraining(TrainingIntensity intensity) { SetEvent(DiaryEvent::training, static_cast<int>(intensity)); }

    /// Friendlies count as activities.
    bool IsActivity() const { return todaysEvent >= DiaryEvent::squadStaffLuxeryBreak; }
    bool IsMatch() const { return todaysEvent == DiaryEvent::match || todaysEvent == DiaryEvent::friendly; }
    /// Holds neither a match nor an activity.
    bool IsFree() const { return todaysEvent < DiaryEvent::match; }
    bool IsDayOff() const
    {
        return todaysEvent == DiaryEvent::training && eventParam == static_cast<int>(TrainingIntensity::dayOff);
    }

    bool operator==(const DiaryEntry&) const = default;
};
