/*
 * Checks that the loaded clubs, people, fixtures and competitions fit together, and throws a
 * ReadError at the first fault. The checks change no records; CheckRecords also needs a loaded
 * career, because it reads the user's club.
 */
#include "game/core/WorldCheck.h"

#include "base/Bytes.h"
#include "base/Format.h"
#include "game/calendar/FixtureManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Fixture.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"

namespace {

template <class... Values>
void Require(bool sound, const char* fault, Values... values)
{
    // The text is formatted only on failure, so sound records cost no string.
    if (!sound)
        throw ReadError("The data is damaged: " + Utils::StringFormat(fault, values...));
}

bool IsKnownClub(int clubID)
{
    // Ids of 0 and below, and 5000, stand for having no club, so -100 passes without a lookup; any
    // other id must be found.
    return clubID <= kFreeRecordClub || clubID == kFreeAgentClub || FindClub(clubID);
}

} // namespace

void WorldCheck::CheckRecords()
{
    Require(!AllClubs().empty() && !AllPlayers().empty() && !AllStaff().empty(), "a file holds no records");
    Require(IsKnownClub(User()._club), "the user's club {0} is missing", User()._club);

    // Comparing pointers also catches duplicates: a lookup returns one record, so the other club
    // with that id fails.
    for (const Club* club : AllClubs())
        Require(FindClub(club->_clubID) == club, "bad club id {0}", club->_clubID);
    // A negative id cannot be looked up, but does no harm: the recycling drops such players when they retire.
    for (const Player* player : AllPlayers()) {
        Require(player->_pID < 0 || FindPlayer(player->_pID) == player, "two players have id {0}", player->_pID);
        Require(IsKnownClub(player->_clubID), "the club of player {0} is missing", player->_pID);
    }
    for (const Staff* staff : AllStaff()) {
        Require(staff->_staffID < 0 || FindStaff(staff->_staffID) == staff, "two staff have id {0}", staff->_staffID);
        Require(IsKnownClub(staff->_clubID), "the club of staff member {0} is missing", staff->_staffID);
    }
}

void WorldCheck::CheckFixtures()
{
    Require(!FixtureManager::GetAllFixtures().empty(), "there are no fixtures");
    for (const Fixture* fixture : FixtureManager::GetAllFixtures()) {
        // Only a league fixture must have both clubs; other types may lack one.
        const bool hasClubs = fixture->_homeTeam && fixture->_awayTeam;
        Require(hasClubs || fixture->_fixtureType != FixtureType::League, "a club of fixture {0} is missing",
                fixture->_gameID);
    }
}

void WorldCheck::CheckCompetitions()
{
    for (const Fixture* fixture : FixtureManager::GetAllFixtures()) {
        try {
            // Called only for its exception, which is turned into a ReadError that names the
            // fixture.
            CompetitionManager::GetCompetition(fixture->_compID);
        } catch (const std::runtime_error&) {
            Require(false, "fixture {0} has no competition", fixture->_gameID);
        }
    }
}
