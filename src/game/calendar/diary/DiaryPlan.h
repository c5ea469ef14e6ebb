#pragma once

#include "game/calendar/diary/DiaryManager.h"
#include "game/calendar/diary/Friendlies.h"

enum class DiaryView { currentMonth, nextMonth };

/// A working copy of one month of the diary. Activities reach the saved diary only with `OnConfirm`, which also takes
/// the coins; friendlies enter and leave the fixture list at once.
class DiaryPlan {
public:
    /// The friendlies that the month holds now are fixed: free of charge, and not to be removed.
    explicit DiaryPlan(DiaryView view);

    Date StartDate() const { return startDate; }
    const DiaryManager::Month& GetDiaryWithChanges() const { return _days; }
    const DiaryEntry& EntryOf(Date day) const { return _days.at(day - startDate); }
    /// How the month after would look behind this plan.
    DiaryManager::Month FollowingMonth() const;
    /// What may be booked on the day.
    std::vector<DiaryEvent> OfferedOn(Date day) const;
    bool IsFriendlyFixed(int fixtureID) const;
    /// The game id of the day's friendly, or else `Friendlies::kNewFixture`.
    int FriendlyOn(Date day) const;
    /// Whether the day's paid activity is one the staff had planned before the user opened the month. It costs him no
    /// coins, kept or not: only what he books himself does.
    bool IsPencilledIn(Date day) const;

    /// What the club will pay as the activities take place.
    int MoneyCost() const;
    int CoinCost() const;

    void OnSetEvent(Date day, DiaryEvent activity);
    /// Books a friendly, or changes the opponent of the day's. False when the opponent cannot be freed.
    bool OnSelectTeam(Date day, const Friendlies::Offer& offer);
    void OnClearEvent(Date day);
    void OnClearAll();

    /// June wants three friendlies.
    bool CanPlayerProceed() const;
    /// False, with nothing spent or saved, when the coins fall short.
    bool OnConfirm();

private:
    enum class DiaryChange { eventAdded, eventCleared, matchAdded, matchCleared };

    DiaryManager::Month& SavedMonth() const;
    int FeeOf(int fixtureID) const;
    void ChangesMade(DiaryChange change);

    DiaryView diaryView;
    Date startDate;
    DiaryManager::Month _days;
    DiaryManager::Month _pencilled;
    std::vector<int> fixedFriendlyIds;
};
