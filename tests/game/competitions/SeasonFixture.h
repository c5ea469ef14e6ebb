#pragma once

#include "base/Lists.h"
#include "game/calendar/DateManager.h"
#include "game/calendar/FixtureManager.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/competitions/Knockout.h"
#include "game/core/Fixture.h"
#include "support/WorldTest.h"

/// Runs competitions on made-up scores, without the day loop or the match engine.
class SeasonFixture : public WorldTest {
protected:
    using Fixtures = std::vector<Fixture*>;

    static void Finish(Fixture& fixture, int home, int away)
    {
        ASSERT_TRUE(fixture._homeTeam && fixture._awayTeam) << fixture._compID << " round " << fixture._round;
        fixture._homeScore = home;
        fixture._awayScore = away;
        if (CompetitionManager::GoToExtraTime(fixture)) {
            const bool homeWins = Random::Range(0, 2) == 0;
            fixture._homeScore += fixture._homePenalties = homeWins ? 4 : 3;
            fixture._awayScore += fixture._awayPenalties = homeWins ? 3 : 4;
        }
        fixture._played = true;
        CompetitionManager::ReportMatchResult(fixture, false);
    }

    /// Few goals, so that draws and level tables are common.
    static void Finish(Fixture& fixture) { Finish(fixture, Random::Range(0, 3), Random::Range(0, 2)); }

    static void FinishAll(const Fixtures& fixtures)
    {
        for (Fixture* fixture : fixtures)
            if (!fixture->_played)
                Finish(*fixture);
    }

    /// Plays the competitions whose ids start with `prefix` day by day, up to but not including `end`.
    static void PlayUntil(Date end, std::string_view prefix = "")
    {
        for (; Today() < end; DateManager::SetDate(Today().AddDays(1)))
            FinishAll(Filter(FixtureManager::GetFixturesForDate(Today()),
                             [&](const Fixture* fixture) { return fixture->_compID.starts_with(prefix); }));
    }

    static Date SeasonsEnd() { return {DateManager::GetSeasonYear(Today()) + 1, 6, 6}; }
    static Fixtures Round(std::string_view compID, int round) { return Knockout::RoundFixtures(compID, round); }
    static League& LeagueOf(std::string_view id) { return *CompetitionManager::GetLeagueByID(id); }

    /// What a load does to the competitions: the fixtures come back from their file and all else is rebuilt.
    static void ReloadCompetitions()
    {
        const std::vector<std::uint8_t> file = FixtureManager::Serialize();
        CompetitionManager::HardReset();
        FixtureManager::HardReset();
        for (Club* club : AllClubs()) {
            club->ClearLeagueInfo();
            club->SetCurrentLeague(nullptr);
        }
        FixtureManager::LoadFixtures(std::span(file));
        CompetitionManager::InitialiseLoadedGame(false);
    }
};
