#pragma once

#include "base/Random.h"
#include "game/calendar/Months.h"
#include "game/calendar/diary/TrainingSettings.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/messages/generators/Captions.h"
#include "game/squad/SquadController.h"

#include <vector>

// The user's club today, as the rules that decide what he is told look at it.
struct ClubSituation {
    explicit ClubSituation(Club& usersClub);

    Club& club;
    SquadController& squad;
    FinanceController& finances;
    ZEFUser& user;
    UserMessageData& memory;
    const Date today;
    const int month;
    const int day;
    const int week;

    // Whether today is that weekday and lies between two days of the month.
    bool IsOn(DayOfWeek weekday, int firstDay = 1, int lastDay = 31) const;
    // Both included; the span may run over the new year.
    bool IsBetween(MonthNumber first, MonthNumber last) const;
    // Whether something last said in week `stamp` (0: not this season) may be said again.
    bool IsFreeAfter(int weeks, int stamp) const { return stamp == 0 || week >= stamp + weeks; }
    bool HasFixturesLeft() const;
    // No fixture left, and none for a week.
    bool HasFinishedSeason() const;

    Staff* Holder(StaffType role) const { return club.GetStaffMember(role); }
    Staff* Manager() const { return club.GetManager(); }
    // The manager, or the holder of another role when the user manages the team himself.
    Staff* ManagerOr(StaffType standIn) const { return Holder(user.IsManager() ? standIn : StaffType::Manager); }
    Staff* ManagerOrAssistant() const { return club.GetStaffWhoReportsToUser(); }

    // Places below the position that the board expects; negative when above it.
    int PlacesBehind() const { return club._leagueRank - club._expectedRank; }
    int LeagueSize() const;
    bool IsBuilding() const;
    bool IsBuilding(ConstructionType type) const;
    bool Trains(TrainingSettings::TrainingIntensity intensity) const;
    bool HasInjuryCrisis() const;
    // Whether ticket demand would leave more than three seats in ten empty.
    bool HasEmptySeats() const;
    // What will be left of both budgets once the season's wages and bonus are paid.
    int FundsUncommitted() const;
    std::vector<Player*> LastEleven() const;
};

inline void Post(const MessageSpeaker& speaker, MessageType type, const MessageOptions& options = {})
{
    TickerTapeList::NewMessage(speaker, type, options);
}

// Null from an empty list.
template <class T>
T* PickAny(const std::vector<T*>& list)
{
    return list.empty() ? nullptr : Random::Pick(list);
}

inline bool PercentChance(int percent)
{
    return Random::Range(0, 100) < percent;
}

// Queues the question for the next press conference on the toss of a coin.
void MaybeAskPress(PreConferenceType question);
