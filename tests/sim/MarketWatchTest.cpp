/*
 * MarketWatch learns what happened on the market by comparing the players and managers it finds at
 * one Look with those of the Look before, and adds the differences to a SeasonReport. The fixture
 * takes a first Look before any test acts, so that the starting world is the baseline. Each test
 * then changes the world, looks again and reads the counters.
 */
#include "sim/MarketWatch.h"
#include "game/squad/market/MarketTest.h"
#include "sim/Report.h"

namespace {

class MarketWatchTest : public MarketTest {
protected:
    // The free agent is added before the first Look, or he would later be counted as a new player.
    // The body runs after all members exist, so watch and season are ready by then.
    MarketWatchTest() : freeAgent(AddPlayer(nullptr, 60)) { watch.Look(season); }

    // Gives the first match in the list, so a second call returns the same player until he has
    // left the club. The club must have at least one player.
    Player& SomeoneAt(Club* club)
    {
        return *FirstWhere(AllPlayers(), [&](const Player* p) { return p->GetClub() == club; });
    }

    Player& freeAgent;
    MarketWatch watch;
    SeasonReport season;
};

TEST_F(MarketWatchTest, ARecordTakenForSomeoneNewTheSameDayIsARetirementAndANewPlayerNotAMove)
{
    Player& veteran = SomeoneAt(rival);
    veteran.Retire();
    Player& youngster = store.GetEmptyPlayer(third);
    // The test depends on the store handing the retired man's record straight out again. Both
    // references then name one record, which has gone from rival to third with a different person
    // in it.
    ASSERT_EQ(&youngster, &veteran);
    youngster.GenerateAsNewPlayer(60, PlayingPosition::LB, Country::England, 17, false);
    youngster.SetClub(third);
    Player& other = store.GetEmptyPlayer(nullptr);
    other.GenerateAsNewPlayer(60, PlayingPosition::LB, Country::England, 20, false);
    other.SetClub(nullptr);

    watch.Look(season);

    EXPECT_EQ(season.transfers, 0);
    EXPECT_EQ(season.deals, 0);
    EXPECT_EQ(season.retired, 1);
    EXPECT_EQ(season.youth_promoted, 1);
    EXPECT_EQ(season.new_players, 1);
}

TEST_F(MarketWatchTest, ARecordWhoseNameChangesInAnyLetterIsSomeoneNew)
{
    Player& player = SomeoneAt(rival);
    for (const std::string name : {"Al Bo", "Alan Boyd", "Alan Boydell", "Alanson Boydell", "Alanson Boydellworth"}) {
        // Tries the first, middle and last letter of names from 5 to 20 characters long.
        for (const std::size_t at : {std::size_t{0}, name.size() / 2, name.size() - 1}) {
            player._playerName = name;
            // The first Look takes in the change to this name, and the second finds nothing new.
            // Only then is the count noted, so the next rise belongs to the single altered letter.
            watch.Look(season);
            watch.Look(season);
            const int newcomers = season.youth_promoted;
            ASSERT_EQ(season.retired, newcomers) << "the same name is the same man";
            // A letter that is already Z becomes Y, so the name is sure to change.
            player._playerName[at] = name[at] == 'Z' ? 'Y' : 'Z';
            watch.Look(season);
            EXPECT_EQ(season.youth_promoted, newcomers + 1) << name << ", letter " << at;
        }
    }
}

TEST_F(MarketWatchTest, EachKindOfMoveIsCountedApart)
{
    // Each step settles its player before the next one is picked. The free agent joins rival only
    // after rival's two players have left, since SomeoneAt(rival) might otherwise pick him.
    SomeoneAt(mine).Retire();
    SomeoneAt(rival).SetClub(third);
    SomeoneAt(rival).SetClub(nullptr);
    freeAgent.SetClub(rival);
    Player& lent = SomeoneAt(holding);
    lent.SetClub(mine);
    lent._lastClubID = holding->_clubID;
    lent._transferState = Player::TransferState::OnLoan;

    watch.Look(season);
    // A second Look with nothing changed must not count the same moves again.
    watch.Look(season);

    EXPECT_EQ(season.deals, 1);
    EXPECT_EQ(season.free_signings, 1);
    // Transfers are the deal and the free signing together. The loan is counted apart from them,
    // although the player changed clubs too.
    EXPECT_EQ(season.transfers, 2);
    EXPECT_EQ(season.loans, 1);
    EXPECT_EQ(season.released, 1);
    EXPECT_EQ(season.retired, 1);
    EXPECT_EQ(season.youth_promoted + season.new_players, 0);
}

TEST_F(MarketWatchTest, AManagerWhoLeavesIsCountedByWhyHeWent)
{
    using enum StaffType;
    struct Case {
        const char* why;
        std::function<void(Staff&)> leave;
        // A pointer to the counter that should rise, so one loop can check every reason.
        int ManagerDepartures::*counted;
    };
    const Case cases[] = {
        {"poached", [&](Staff& manager) { third->Staffing().Hire(manager, 2'000, 0, 2, -1, Manager); },
         &ManagerDepartures::poached},
        {"sacked", [&](Staff& manager) { rival->Staffing().Fire(&manager, true, false, true); },
         &ManagerDepartures::sacked},
        {"out of contract",
         [&](Staff& manager) {
             manager.SetContract(Today().AddYears(-2), Date(Today().Year(), 6, 30));
             rival->Staffing().Fire(&manager, false, false, false);
         },
         &ManagerDepartures::contract_ran_out},
        {"retired", [&](Staff& manager) { rival->Staffing().Fire(&manager, false, true, false); },
         &ManagerDepartures::retired},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Staff& manager = Employ(rival, Manager, 60);
        // Each case has its own watch and report, so the counts start at zero.
        MarketWatch managers;
        SeasonReport report;
        managers.Look(report);

        c.leave(manager);
        managers.Look(report);
        Employ(rival, Manager, 61);
        managers.Look(report);

        EXPECT_EQ(report.managers_left.*c.counted, 1);
        const ManagerDepartures& left = report.managers_left;
        // The sum over all reasons shows that the departure was not counted a second time under
        // another one.
        EXPECT_EQ(left.poached + left.sacked + left.contract_ran_out + left.retired + left.other, 1);
        EXPECT_EQ(report.manager_changes, 1);
        // The poached manager now works for third, so the post is cleared before the next case.
        third->Staffing().Fire(third->Staffing().GetRealStaffMember(Manager), false, false, false);
    }
}

} // namespace
