/*
 * Gives calendar tests a user in a job, a rival club and helpers for emptying the fixture list and
 * adding matches to it. A test normally calls StartWithNoFixturesOn first, since it drops whatever
 * Schedule has added before.
 */
#pragma once

#include "game/calendar/DateManager.h"
#include "game/calendar/FixtureManager.h"
#include "game/clubs/Club.h"
#include "game/core/Fixture.h"
#include "support/WorldTest.h"

/// A director at a fourth-tier club, in a world whose fixture list the test writes itself.
class CalendarTest : public WorldTest {
protected:
    static void StartWithNoFixturesOn(Date date)
    {
        DateManager::SetDate(date);
        FixtureManager::SetFixtures({});
    }

    static Fixture& Schedule(Date date, Club& home, Club& away, FixtureType type = FixtureType::League,
                             const std::string& compID = "E_4", int round = 1)
    {
        Fixture fixture;
        // A friendly takes "F" whatever compID was passed.
        fixture._compID = type == FixtureType::Friendly ? "F" : compID;
        fixture._fixtureType = type;
        fixture._matchDate = date;
        fixture._round = round;
        FixtureManager::SetClubs(fixture, &home, &away);
        // Returns the fixture held by FixtureManager, looked up by its new id, so that a test sees
        // the match being played; the local one is only a template.
        return *FixtureManager::GetFixture(FixtureManager::AddFixture(fixture));
    }

    Fixture& Schedule(Date date, FixtureType type = FixtureType::League) { return Schedule(date, club, rival, type); }

    // Members are set up in this order, so the job is taken before the rival is looked up.
    Club& club = TakeJob();
    Club& rival = ClubIn(Country::England, 4, 1);
};
