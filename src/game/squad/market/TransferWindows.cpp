/*
 * Decides from the game date whether a transfer window is open and drives the market's work
 * through it. TransferWindowUpdate walks a three-step cycle held in s_searchDay: squads plan,
 * searches run, offers are processed. DailyUpdate clears the user's offer count,
 * PlayerOrStaffOfferMade raises it, and NeedToAdvanceNow reads it to judge whether the day can
 * move on.
 */
#include "base/Lists.h"
#include "game/calendar/DateManager.h"
#include "game/calendar/FixtureManager.h"
#include "game/career/UserMessageData.h"
#include "game/clubs/Club.h"
#include "game/core/Fixture.h"
#include "game/core/World.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/SquadController.h"
#include "game/squad/market/TransferMarket.h"

#include <algorithm>

namespace {

constexpr int kPlanningDay = 0;
constexpr int kOfferDay = 2;

struct Window {
    Date first;
    Date last;
};

std::optional<Window> OpenWindow()
{
    const Date today = Today();
    switch (today.Month()) {
    case 1: return Window{TransferMarket::GetWinterWindowStartDate(), TransferMarket::GetWinterWindowEndDate()};
    case 7:
    case 8: return Window{TransferMarket::GetSummerWindowStartDate(), TransferMarket::GetSummerWindowEndDate()};
    default: return std::nullopt;
    }
}

bool HasUserAMatchToday()
{
    return std::ranges::any_of(FixtureManager::GetFixturesForDate(Today()), [](const Fixture* fixture) {
        return !fixture->_played && fixture->_homeTeam && fixture->_awayTeam &&
               (IsMyClub(fixture->_homeTeam) || IsMyClub(fixture->_awayTeam));
    });
}

} // namespace

Date TransferMarket::GetSummerWindowStartDate()
{
    return {Today().Year(), 7, 1};
}

Date TransferMarket::GetSummerWindowEndDate()
{
    return {Today().Year(), 8, 31};
}

Date TransferMarket::GetWinterWindowStartDate()
{
    // The year comes from the season's end, so in a season ending in 2025 an autumn 2024 date
    // already gets January 2025.
    return {DateManager::GetEndOfSeasonDate().Year(), 1, 1};
}

Date TransferMarket::GetWinterWindowEndDate()
{
    return {DateManager::GetEndOfSeasonDate().Year(), 1, 31};
}

bool TransferMarket::IsOpen()
{
    return OpenWindow().has_value();
}

bool TransferMarket::IsWinterWindow()
{
    return Today() >= GetWinterWindowStartDate() && Today() <= GetWinterWindowEndDate();
}

int TransferMarket::GetDaysLeftOfTransferWindow()
{
    const auto window = OpenWindow();
    // Counts to the last day itself, so 29 August gives 2 and 31 August gives 0, the same as a
    // closed window.
    return window ? window->last - Today() : 0;
}

int TransferMarket::DaysIntoWindow()
{
    const auto window = OpenWindow();
    return window ? Today() - window->first : 0;
}

void TransferMarket::TransferWindowUpdate()
{
    UpdateScoutSearches();
    // The counter moves before the work: calls see 0, 1 and 2, and the offer step sets it back to
    // 0 for the next round.
    const int step = s_searchDay++;
    if (step == kPlanningDay) {
        for (Club* club : AllClubs())
            club->Squad().TransferWindowUpdate(WindowState::During);
    } else if (step == kOfferDay) {
        ProcessOffers(false);
        s_searchDay = kPlanningDay;
    } else {
        // The deadline counts search steps, not calls. Only one call in three reaches this branch,
        // so a deadline of 2 lasts until the second search step.
        if (IsManagerReqActive() && _manReqDeadline > 0 && --_manReqDeadline == 0)
            ClearManagerRequest(true);
        ProcessSearches();
    }
}

void TransferMarket::OutOfTransferWindowUpdate()
{
    UpdateScoutSearches();
}

void TransferMarket::DailyUpdate()
{
    UpdatePlayerBids();
    ResetDailyOffers();
    UpdateShortListedPlayers();
    UpdateGlobalTransferHistory();
}

void TransferMarket::ResetDailyOffers()
{
    if (HasUser())
        UserMsgData().TransferOffersMadeToday = 0;
}

void TransferMarket::PlayerOrStaffOfferMade()
{
    ++UserMsgData().TransferOffersMadeToday;
}

bool TransferMarket::HasReachedMaxDailyOffers()
{
    return UserMsgData().TransferOffersMadeToday >= maxDailyOffers;
}

bool TransferMarket::NeedToAdvanceNow()
{
    // In June and July a fixture today does not hold the user back; in other months an unplayed
    // one does.
    return HasReachedMaxDailyOffers() && !MailManager::GetMailWaitingForUser() &&
           (IsOneOf(Today().Month(), 6, 7) || !HasUserAMatchToday());
}
