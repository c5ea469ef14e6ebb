/*
 * Finds new days for matches when a drawn tie falls too close to others or into an international
 * break. ResheduleGameIfCupClash decides which side gives way, and RescheduleMatch takes the last
 * permitted day from one of two helpers, then tries the days from tomorrow's on with less and less
 * rest. If no day fits, the match silently keeps its date.
 */
#include "base/Lists.h"
#include "game/calendar/DateManager.h"
#include "game/calendar/FixtureManager.h"
#include "game/calendar/Months.h"
#include "game/calendar/generation/FixtureGenerator.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"

#include <optional>

namespace {

constexpr int kLongestDelayOfAFinal = 30;
constexpr int kDaysKeptForAReplay = 3;
constexpr int kLowestTierWithInternationals = 2;

bool IsKnockoutTie(const Fixture* fixture)
{
    int rounds = 0;
    CupData::RoundType type{};
    return CompetitionManager::GetCupFixtureDetails(*fixture, rounds, type);
}

/// Both clubs' other fixtures within that many days of a date: the home club's first.
FixtureManager::List OtherFixturesAround(const Fixture& fixture, Date date, int days)
{
    FixtureManager::List others;
    for (const int clubID : {fixture._homeTeamID, fixture._awayTeamID})
        Append(others,
               FixtureManager::GetAllFixturesForClubBetweenDates(clubID, date.AddDays(-days), date.AddDays(days)));
    // The match itself may lie in the window and would otherwise count as its own clash.
    std::erase_if(others, [&](const Fixture* other) { return other->_gameID == fixture._gameID; });
    return others;
}

/// A tie must be settled before the next round. Continental ties never move.
std::optional<Date> LastDayForTie(const Fixture& tie)
{
    const CupData* cup = CompetitionManager::GetCupByID(tie._compID);
    if (!cup)
        return std::nullopt;
    if (tie._round == cup->GetRoundCount()) {
        const Date endOfMay(DateManager::GetEndOfSeasonDate().Year(), May, 31);
        // A final on 20 April may go as late as 20 May, but one on 10 May only to 31 May.
        return std::min(tie._matchDate.AddDays(kLongestDelayOfAFinal), endOfMay);
    }

    const FixtureManager::List nextRound =
        Filter(FixtureManager::GetAllFixturesForCompetition(tie._compID),
               [&](const Fixture* other) { return other->_round == tie._round + 1; });
    if (nextRound.empty())
        return std::nullopt;
    const CupData::Round* round = cup->GetRound(tie._round);
    // A tie that already has its other match needs no room for a replay.
    const bool mayNeedReplay =
        round && round->_roundType == CupData::RoundType::ReplayOnDraw && tie._replay == Fixture::kNoOtherLeg;
    const Date nextRoundStarts = std::ranges::min(nextRound, {}, &Fixture::_matchDate)->_matchDate;
    // If the next round starts on 20 March, the limit is 19 March, or 16 March when a replay may
    // follow three days later.
    return nextRoundStarts.AddDays(mayNeedReplay ? -1 - kDaysKeptForAReplay : -1);
}

/// Any other match must be played before the home club's last in that competition.
std::optional<Date> LastDayForMatch(const Fixture& match)
{
    const auto campaign = FixtureManager::GetAllFixturesForClubInCompetition(match._homeTeamID, match._compID);
    if (campaign.empty())
        return std::nullopt;
    // The last match of the campaign can never move: its limit is the day before it, while
    // RescheduleMatch starts on the day after.
    return std::ranges::max(campaign, {}, &Fixture::_matchDate)->_matchDate.AddDays(-1);
}

bool SuitsBothClubs(const Fixture& fixture, Date date, int freeDays)
{
    // The smaller number is the higher tier, so one club from tier 1 or 2 is enough to keep the
    // match away from a break.
    const int highestTier = std::min(fixture._homeTeam->GetTier(true), fixture._awayTeam->GetTier(true));
    const bool touchesBreak = CompetitionManager::IsInternationalBreak(date.AddDays(-freeDays)) ||
                              CompetitionManager::IsInternationalBreak(date.AddDays(freeDays));
    if (touchesBreak && highestTier <= kLowestTierWithInternationals)
        return false;
    return OtherFixturesAround(fixture, date, freeDays).empty();
}

} // namespace

void FixtureGenerator::ResheduleGameIfCupClash(Fixture& newFixture)
{
    if (!IsKnockoutTie(&newFixture) || !newFixture._homeTeam || !newFixture._awayTeam)
        return;
    // The search asks for a wider gap than the clash test, so that a moved match gets more room
    // where the calendar allows it.
    constexpr int kFreeDays = freeDaysDesiredBetweenMatches + 1;
    if (CompetitionManager::IsInternationalBreak(newFixture._matchDate)) {
        // A distance of 0 lets the search go all the way down to one day of rest.
        RescheduleMatch(newFixture, 0, kFreeDays);
        return;
    }

    const auto clashes = OtherFixturesAround(newFixture, newFixture._matchDate, freeDaysDesiredBetweenMatches);
    int nearest = -1;
    for (const Fixture* clash : clashes) {
        const int distance = clash->_matchDate - newFixture._matchDate;
        if (nearest == -1 || distance < nearest)
            nearest = distance;
    }

    // Against another knockout tie the new one moves and the tie already in the calendar stays.
    // Otherwise the new tie keeps its date and the other matches make way.
    if (std::ranges::any_of(clashes, IsKnockoutTie)) {
        RescheduleMatch(newFixture, nearest, kFreeDays);
        return;
    }
    for (Fixture* clash : clashes)
        RescheduleMatch(*clash, nearest, kFreeDays);
}

void FixtureGenerator::RescheduleMatch(Fixture& resheduleFixture, int daysUntilNearestGame,
                                       int daysDesiredBetweenMatches)
{
    // Clashing matches arrive here unfiltered, so those already played are turned away at this
    // point.
    if (resheduleFixture._played || !resheduleFixture._homeTeam || !resheduleFixture._awayTeam)
        return;
    const std::optional<Date> limit =
        IsKnockoutTie(&resheduleFixture) ? LastDayForTie(resheduleFixture) : LastDayForMatch(resheduleFixture);
    const Date first = resheduleFixture._matchDate.AddDays(1);
    if (!limit || first > *limit)
        return;

    // Each pass settles for a day less of rest, as long as that is no worse than the present clash.
    for (int freeDays = daysDesiredBetweenMatches; freeDays >= 1; --freeDays) {
        // The first day is tried even when it is the limit itself; after that the search stops a
        // day short of the limit.
        for (Date date = first; date == first || date < *limit; date = date.AddDays(1)) {
            if (SuitsBothClubs(resheduleFixture, date, freeDays)) {
                FixtureManager::SetDate(resheduleFixture, date);
                return;
            }
        }
        // With the nearest match 0 days away, passes for two days and for one day are made; with 2
        // days the search would end after the first.
        if (freeDays - 1 < daysUntilNearestGame)
            return;
    }
}
