/*
 * Gives tests the user's club, a rival, and any match between them. AddMatch stores a fixture with
 * the FixtureManager, Finish writes a result on it, and SecondLeg uses both to build a two-legged
 * tie.
 */
#pragma once

#include "base/Lists.h"
#include "game/calendar/FixtureManager.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/competitions/continental/ChampionsLeague.h"
#include "game/core/Fixture.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/squad/SquadController.h"
#include "support/WorldTest.h"
#include "text/Localization.h"

/// The user directs a club, and can be given any match against one rival.
class MatchDayTest : public WorldTest {
protected:
    Fixture& AddMatch(FixtureType type, std::string compID, bool atHome, int round = 1)
    {
        Fixture fixture{._compID = std::move(compID), ._matchDate = Today(), ._round = round, ._fixtureType = type};
        fixture._homeTeamID = (atHome ? us : them)._clubID;
        fixture._awayTeamID = (atHome ? them : us)._clubID;
        fixture.Initialise();
        // Hands back the stored fixture, found by its new id; changes to the local one would be
        // lost.
        return *FixtureManager::GetFixture(FixtureManager::AddFixture(fixture));
    }

    Fixture& LeagueMatch(bool atHome = true) { return AddMatch(FixtureType::League, "E_4", atHome); }

    static Fixture& Finish(Fixture& fixture, MatchStats home, MatchStats away)
    {
        fixture._played = true;
        fixture._homeScore = home._goals;
        fixture._awayScore = away._goals;
        fixture.SetMatchStats(home, away);
        return fixture;
    }

    /// The home leg of a continental semi-final, whose away leg ended with these goals.
    Fixture& SecondLeg(int scored, int conceded)
    {
        const int round = CompetitionManager::ChampsLeague.GetFinalRound() - 1;
        // The rival is at home here, so its goals come first: SecondLeg(2, 0) records a 0-2
        // result.
        const Fixture& first = Finish(AddMatch(FixtureType::Champs, "UEFA_1", false, round), {conceded}, {scored});
        Fixture& second = AddMatch(FixtureType::Champs, "UEFA_1", true, round);
        // Ties the two legs together; through this id the first result can be found.
        second._replay = first._gameID;
        return second;
    }

    // Declared first, so the job is taken before the rival is looked up.
    Club& us = TakeJob();
    Club& them = ClubIn(Country::England, 3);
};
