/*
 * Checks how records of retired players and staff are reused for newcomers, and what those
 * newcomers are like. The recycling tests build a small world by hand, retire people and run the
 * yearly step or a part of it. They keep references to the old records, since a newcomer may take
 * over the same object. The last test uses a full world and compares the positions of three kinds
 * of new players with those of the league clubs' squads.
 */
#include "SmallWorldTest.h"
#include "base/Enums.h"
#include "base/Lists.h"
#include "base/Random.h"
#include "game/squad/PlayerPicks.h"
#include "game/squad/YouthManager.h"

#include <functional>

namespace {

using RecyclingTest = SmallWorldTest;

TEST_F(RecyclingTest, TheIntakeGrowsWithTheRetirements)
{
    // With 150 retired, the intake of 200 uses up all their records and needs 50 more; with 400
    // retired and 300 taken in, 100 records stay empty.
    for (const auto& [retired, intake] : {std::pair{150, 200}, {400, 300}, {801, 400}}) {
        data.ResetDataForRestart();
        DateManager::SetDate(Date(2023, 6, 7));
        for (int i = 0; i < retired; ++i)
            AddPlayer().Retire();

        data.StaffAndPlayerRecycling();

        EXPECT_EQ(CountIf(AllPlayers(), &Player::IsFreeAgent), intake);
        EXPECT_EQ(Count(data.EmptyPlayers), std::max(retired - intake, 0));
        EXPECT_EQ(CountIf(data.EmptyPlayers, [](const Player* player) { return player->_clubID != -3; }), 0);
    }
}

TEST_F(RecyclingTest, TheBestRetiredPlayerReturnsAsAManagerAndTheMarketIsToppedUp)
{
    AddClub();
    AddClub();
    AddPlayer(60, 36).Retire();
    Player& legend = AddPlayer(90, 38);
    legend._playerName = "L.Legend";
    legend.Retire();
    Staff& manager = AddStaff(StaffType::Manager);
    manager.Retire();

    data.StaffAndPlayerRecycling();

    // The retired manager's record now holds the better of the two retired players, with his name
    // and age.
    EXPECT_EQ(manager._name, "L.Legend");
    EXPECT_EQ(manager.GetAge(), 38);
    EXPECT_TRUE(manager.IsFreeAgent());
    const auto inRole = [](StaffType role) {
        return CountIf(AllStaff(), [role](const Staff* staff) { return staff->_position == role; });
    };
    EXPECT_EQ(inRole(StaffType::Manager), 32);
    EXPECT_EQ(inRole(StaffType::HeadCoach), 2);
    EXPECT_EQ(inRole(StaffType::U23Manager), 1);
}

TEST_F(RecyclingTest, ANewPlayerOwesNothingToTheManWhoseRecordHeTakes)
{
    Player& player = AddPlayer(60, 36);
    player._lastClubID = 7;
    player._wontRenew = true;
    player._injuryIndex = 1;
    player.ForceSetMatchRating(400);
    player.Retire();

    data.CreateNewPlayers(1);

    // Proves that the newcomer took this very record; otherwise the checks below would look at the
    // retired man.
    ASSERT_TRUE(player.IsFreeAgent());
    EXPECT_NE(player._lastClubID, 7);
    EXPECT_FALSE(player.GetWontRenewContract());
    EXPECT_FALSE(player.IsInjured());
    EXPECT_EQ(player.GetAverageMatchRating(), 6.5f);
}

TEST_F(RecyclingTest, IdsStayUniqueOnceTheHighestIsTaken)
{
    AddPlayer();
    AddPlayer();
    auto last = std::make_unique<Player>();
    // The largest signed 16-bit number, so counting on from the highest ID is impossible and the
    // gaps from 2 upwards must be used.
    last->_pID = 32'767;
    last->_clubID = kFreeAgentClub;
    Player& highest = data.AddPlayer(std::move(last));

    EXPECT_EQ(data.GetEmptyPlayer(nullptr)._pID, 2);
    EXPECT_EQ(data.GetEmptyPlayer(nullptr)._pID, 3);

    highest.Retire();
    data.StaffAndPlayerRecycling();
    // Neither the ID nor the record may still be found. Only the address of the old record is used
    // here, not its contents.
    EXPECT_EQ(FindPlayer(32'767), nullptr);
    EXPECT_FALSE(Contains(AllPlayers(), &highest));
}

TEST_F(RecyclingTest, ANewGameLeavesEveryYoungsterRoomToGrow)
{
    Club& club = AddClub();
    // The two remainders give 25 players to each mix of club or no club with a potential of 70 or
    // 92.
    for (int i = 0; i < 100; ++i)
        AddPlayer(70, 21, i % 2 ? &club : nullptr)._potential = i % 4 < 2 ? 70 : 92;
    const Player& senior = AddPlayer(70, 22, &club);

    data.RandomisePlayerPotential();

    // At 22 he is too old to be changed, and his 70 lies outside the range counted below, so he
    // can't make up the 100.
    EXPECT_EQ(senior._potential, 70);
    EXPECT_EQ(CountIf(AllPlayers(), [](const Player* p) { return p->_potential >= 75 && p->_potential <= 93; }), 100);
}

using NewPlayersTest = WorldTest;

TEST_F(NewPlayersTest, EveryKindOfNewPlayerFillsThePositionsInTheSharesOfTheStartingSquads)
{
    constexpr int kPlayers = 3'000;
    using Shares = std::array<double, std::size(kPlayingPositions)>;
    const auto sharesOf = [](const std::vector<Player*>& players) {
        Shares shares{};
        // Each player adds his part of 100, so shares are percentages and groups of different size
        // compare directly.
        for (const Player* player : players)
            shares[Index(player->_position)] += 100.0 / std::ssize(players);
        return shares;
    };
    // Taken before any newcomer is made, as promoted youngsters would otherwise count in their own
    // yardstick.
    const Shares starting = sharesOf(PlayersWhere(AllPlayers(), [](const Player& player) {
        return player._currentClub && player._currentClub->GetCurrentLeague();
    }));
    Club& academy = ClubIn(Country::Germany, 2, 5);

    const struct {
        const char* kind;
        std::function<Player&()> make;
    } kinds[] = {
        {"the season's new players",
         [&]() -> Player& {
             // Taking the last player relies on a new record being added at the end, which is why
             // the empty records are cleared first.
             DataManager::Instance().CreateNewPlayers(1);
             return *AllPlayers().back();
         }},
        {"a computer club's promoted youngsters",
         [&]() -> Player& { return academy.Squad().PromoteYouthPlayer(PlayerRole::None, false); }},
        {"the user's scholars",
         [&]() -> Player& {
             Player& scholar = DataManager::Instance().GetEmptyPlayer(nullptr);
             scholar.GenerateAsNewPlayer(Random::Range(50, 80), YouthManager::GetNextYouthPosition(), Country::England,
                                         16, true);
             return scholar;
         }},
    };
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        DataManager::Instance().EmptyPlayers.clear(); // Each new player gets a record of his own.
        std::vector<Player*> made;
        for (int i = 0; i < kPlayers; ++i)
            made.push_back(&make());
        const Shares shares = sharesOf(made);
        // The tolerance is 2 percentage points, or 60 of 3,000 players. For a share of 10%, chance
        // alone gives a standard deviation of about 0.55 points.
        for (const PlayingPosition position : kPlayingPositions)
            EXPECT_NEAR(shares[Index(position)], starting[Index(position)], 2) << Player::GetExactRoleString(position);
    }
}

} // namespace
