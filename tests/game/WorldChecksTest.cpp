/*
 * Proves that Invariants::CheckWorld notices damaged records. The test breaks one link at a time
 * between clubs, players and staff, reads the message of the fault thrown, and puts the link back.
 * Each repair matters, because a leftover fault could be reported in place of the next one.
 */
#include "autoplay/Invariants.h"
#include "game/clubs/UsersClubTest.h"
#include "game/squad/staff/StaffController.h"

#include <fmt/format.h>
#include <stdexcept>
#include <string>

namespace {

using WorldChecks = UsersClubTest;

// Turns the thrown fault into its message, or an empty string when the check passes. Only
// std::logic_error is caught, so another kind of exception still fails the test.
std::string FaultFound()
{
    try {
        Invariants::CheckWorld();
    } catch (const std::logic_error& fault) {
        return fault.what();
    }
    return "";
}

TEST_F(WorldChecks, FindARecordThatIsNotListedOnceByItsClub)
{
    // The world must start without a fault, or the messages below would prove nothing.
    ASSERT_EQ(FaultFound(), "");
    std::vector<Player*>& squad = club.Squad().allPlayers;
    Player* const player = squad.front();

    squad.push_back(player);
    EXPECT_THAT(FaultFound(), testing::HasSubstr("is not once in the squad"));
    squad.pop_back();
    squad.erase(squad.begin());
    EXPECT_THAT(FaultFound(), testing::HasSubstr("is not once in the squad"));
    squad.insert(squad.begin(), player);
    EXPECT_EQ(FaultFound(), "");

    // Another club's player in the squad leaves his own club's count as it was.
    Player* const stranger = ClubIn(Country::England, 1, 1).Squad().allPlayers.front();
    squad.push_back(stranger);
    EXPECT_EQ(FaultFound(),
              fmt::format("Club {} lists player {} of club {}", club._clubID, stranger->_pID, stranger->_clubID));
    squad.pop_back();

    Staff& coach = *club.Staffing().GetRealStaffMember(StaffType::HeadCoach);
    // The coach keeps his post at the club but now names another club as his own.
    const int hisClub = std::exchange(coach._clubID, ClubIn(Country::England, 1, 1)._clubID);
    EXPECT_THAT(FaultFound(), testing::HasSubstr("does not hold one post"));
    coach._clubID = hisClub;

    // The last player now shares the first one's id; the two exchanges below add a second pair at
    // -7.
    const int id = std::exchange(squad.back()->_pID, player->_pID);
    EXPECT_THAT(FaultFound(), testing::HasSubstr("Two players have id " + std::to_string(player->_pID)));
    // With two pairs of twins the lowest id is told of, though it is not a record's place in the table.
    const int lowest = std::exchange(squad[1]->_pID, -7);
    const int next = std::exchange(squad[2]->_pID, -7);
    EXPECT_THAT(FaultFound(), testing::HasSubstr("Two players have id -7"));
    squad.back()->_pID = id;
    EXPECT_THAT(FaultFound(), testing::HasSubstr("Two players have id -7"));
    squad[2]->_pID = next;
    // squad[1] still carries -7, but alone. The test asks only that no twins are reported, and not
    // that the world is whole, until that id is back too.
    EXPECT_THAT(FaultFound(), testing::Not(testing::HasSubstr("Two players")));
    squad[1]->_pID = lowest;
    EXPECT_EQ(FaultFound(), "");

    Staff& physio = *club.Staffing().GetRealStaffMember(StaffType::Physiotherapist);
    const int staffID = std::exchange(physio._staffID, coach._staffID);
    EXPECT_THAT(FaultFound(), testing::HasSubstr("Two staff members have id " + std::to_string(coach._staffID)));
    physio._staffID = staffID;
    EXPECT_EQ(FaultFound(), "");
}

} // namespace
