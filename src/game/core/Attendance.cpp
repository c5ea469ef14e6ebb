// How many come to a match, and what a full ground means for the user.

#include "game/core/Fixture.h"

#include "base/Rounding.h"
#include "game/calendar/DateManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/stadium/ConstructionController.h"
#include "game/competitions/Competition.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/news/Newspaper.h"
#include "game/rewards/AchievementManager.h"
#include "game/rewards/Milestones.h"
#include "game/squad/morale/MoraleManager.h"

#include <algorithm>

namespace {

constexpr int kNeutralVenueCapacity = 100'000;
constexpr int kPlayOffFinalNeutrals = 15'000;
constexpr int kSellOutsFansPutUpWith = 3;
constexpr int kWeeksBetweenComplaints = 17;
constexpr float kConfidenceLostByComplaint = -10;

constexpr Milestone kCrowdAchievements[] = {
    {10'000, Achievement::HomeAttendance10000},
    {20'000, Achievement::HomeAttendance20000},
    {40'000, Achievement::HomeAttendance40000},
    {80'000, Achievement::HomeAttendance80000},
};

bool IsGroundBeingEnlarged(const Club& club)
{
    return ConstructionController::JobExists(club._clubID, ConstructionType::stadium) ||
           ConstructionController::JobExists(club._clubID, ConstructionType::seating);
}

// Keeps a running balance of sell-outs in the user's data: up one for each, down one for a match
// with seats left or played while the ground is being enlarged, and never below 0.
void TrackTicketShortage(Club& club, bool soldOut)
{
    int& sellOuts = UserMsgData().GamesTicketWhereDamandExceededAvailability;
    if (!soldOut || IsGroundBeingEnlarged(club)) {
        sellOuts = std::max(sellOuts - 1, 0);
        return;
    }
    // The count rises before the test, so it grows even where the club can't build. Three are put
    // up with, so a balance of 4 is the first that can bring a complaint.
    if (++sellOuts <= kSellOutsFansPutUpWith || !(club.CanUpgradeStadium() || club.CanUpgradeSeating()))
        return;

    int& lastComplaint = UserMsgData().FansUnhappyWithTicketAvailabilityShown;
    // 0 means no complaint yet. A complaint doesn't reset the sell-outs, so the next one after the
    // 17 weeks can bring another.
    if (lastComplaint != 0 && DateManager::GetWeek() - lastComplaint < kWeeksBetweenComplaints)
        return;
    lastComplaint = DateManager::GetWeek();
    Newspaper::SetPendingNewspaper(NewsPaperHeadline::FansUnhappyWithTicketAvailability);
    MoraleManager::UpdateFansConfidenceInYou(kConfidenceLostByComplaint);
    TickerTapeList::NewMessage(club, MessageType::TicketAvailability);
}

void RecordHomeCrowd(int attendance, int opponentID)
{
    for (ClubRecord* record : User().CurrentRecords()) {
        // Equalling a record doesn't replace it, so the earlier match keeps its place.
        if (attendance <= record->highestAttendanceAmount)
            continue;
        record->highestAttendanceAmount = attendance;
        record->highestAttendanceSeason = Today().Year();
        record->highestAttendanceOpponent = opponentID;
    }
    UnlockMilestones(kCrowdAchievements, attendance, MarkReached::PastTheMark);
}

} // namespace

// Desires of 0.5 and 0.7 with fanbases of 20,000 and 30,000 give 1.2 * 50,000 * 0.75, about
// 45,000, or 60,000 in the play-offs.
int Fixture::GetNeutralVenueAttendance() const
{
    const float desire = _homeTeam->FanDesire() + _awayTeam->FanDesire();
    const int fans = ToInt(desire * (_homeTeam->_fanbase + _awayTeam->_fanbase) * 0.75f);
    return std::min(fans + (_fixtureType == FixtureType::Playoffs ? kPlayOffFinalNeutrals : 0), kNeutralVenueCapacity);
}

int Fixture::GetTicketDemand() const
{
    // The fanbase is divided by below, so it can't be zero.
    if (_homeTeam->_fanbase <= 0)
        return 0;
    const float homeFans = _homeTeam->_fanbase;
    // Equal fanbases give 1. Visitors with 40,000 fans against 20,000 give 2 * 0.15 + 0.85 = 1.15,
    // and very small ones still leave 0.85.
    const float visitorsPull = _awayTeam->_fanbase / homeFans * 0.15f + 0.85f;
    const float glamour = (_homeTeam->GetTier(false) - _awayTeam->GetTier(false)) * 0.0015f;
    // A home side with almost no desire, facing a club from a lower division, would otherwise draw fewer than nobody.
    const int demand = std::max(CeilToInt((_homeTeam->FanDesire() * visitorsPull + glamour) * homeFans), 0);

    if (_fixtureType == FixtureType::U23)
        return demand / 10;
    // The first play-off round draws 2.75 times the usual demand: 4,000 becomes 11,000.
    return _fixtureType == FixtureType::Playoffs && _round == 1 ? demand + ToInt(demand * 1.75f) : demand;
}

// With onMatchCompletion set this also writes counters, records and achievements, so pass true
// once for each match played and false for a forecast.
int Fixture::GetAttendance(bool onMatchCompletion) const
{
    if (!_homeTeam || !_awayTeam)
        return 0;
    const int revenueType = CompetitionManager::GetRevenueType(*this);
    // Neutral grounds leave here, before any sell-out or record is noted.
    if (revenueType == RevenueType::kNeutralVenue)
        return GetNeutralVenueAttendance();
    if (revenueType != RevenueType::kHomeGate && revenueType != RevenueType::kSharedGate)
        return 0;

    const int capacity = _homeTeam->GetCapacity(true);
    // Capped by the capacity, so equality below means a sell-out, even when demand only just fills
    // the ground.
    const int attendance = std::min(GetTicketDemand(), capacity);
    if (!onMatchCompletion)
        return attendance;

    if (IsMyClub(_homeTeam)) {
        TrackTicketShortage(*_homeTeam, attendance == capacity);
        RecordHomeCrowd(attendance, _awayTeamID);
    }
    if (attendance == capacity)
        AchievementManager::UnlockAchievement(Achievement::StadiumSellOut);
    return attendance;
}
