/*
 * Exercises the scouting side of the transfer market with no game loop behind it: a test employs a
 * scout, adds players of chosen ratings, and starts searches or reports through TransferMarket's
 * static functions. Where a search or report has to run, the test itself calls UpdateScoutSearches
 * or UpdateScoutReports, one call per day. Results are read back from the shortlist, the report
 * list, messages, mails and the user's coins, so the order of setup, daily calls and checks
 * matters.
 */
#include "game/rewards/StoreManager.h"
#include "game/squad/market/MarketTest.h"

using enum StaffType;
using enum PlayerScoutReportType;

class ScoutingTest : public MarketTest {
protected:
    UserPlayerSearchRequest brief{._positions = {PlayingPosition::CF},
                                  ._country = Country::England,
                                  ._transferNotLoan = true,
                                  ._maxPrice = UserPlayerSearchRequest::kNoLimit,
                                  ._maxWage = UserPlayerSearchRequest::kNoLimit,
                                  .playersFound = {}};
};

TEST_F(ScoutingTest, AScoutReportsADozenNewPlayersEveryThirdDayForFifteenDays)
{
    Staff& scout = Employ(mine, HeadScout, 60);
    // Thirty is deliberately not a multiple of twelve: the deliveries must be 12, 12 and then the
    // remaining 6.
    for (int count = 0; count < 30; ++count)
        AddPlayer(rival, 58);
    // One point under the others, this player marks the lower edge of what a scout rated 60
    // reports.
    const Player& tooWeak = AddPlayer(rival, 57);
    TransferMarket::AddScoutSearch(&scout, brief);
    brief._positions = {PlayingPosition::GK};
    TransferMarket::AddScoutSearch(&scout, brief); // Refused: he is out already.

    std::vector<int> found;
    // The size limit only stops the loop if the search should fail to end; a normal run leaves
    // after fifteen passes.
    while (TransferMarket::DoesScoutSearchAlreadyExist(HeadScout) && found.size() < 99) {
        TransferMarket::UpdateScoutSearches();
        found.push_back(Count(TransferMarket::playerShortlist));
    }
    // Reports come on passes 3, 6 and 9; passes 12 and 15 have nobody new left to add. The length
    // of the list is a check too, as it shows that the search ended after pass 15.
    EXPECT_THAT(found, testing::ElementsAre(0, 0, 12, 12, 12, 24, 24, 24, 30, 30, 30, 30, 30, 30, 30));
    EXPECT_EQ(TransferMarket::scoutReports.size(), 30u);
    EXPECT_FALSE(TransferMarket::IsShortlisted(tooWeak));
    EXPECT_TRUE(Message(MessageType::ScoutAssignmentEnded));

    brief._country = Country::Spain;
    // By now the brief asks for goalkeepers in Spain, since its position was changed above for the
    // refused search.
    EXPECT_EQ(TransferMarket::GetNumScoutSearchResults(brief, HeadScout, *mine), 8);
}

TEST_F(ScoutingTest, ASearchEndsWhenItsScoutLeaves)
{
    Staff& scout = Employ(mine, YouthScout, 75);
    EXPECT_EQ(TransferMarket::GetScoutWonderkidSearchMin(YouthScout, *mine), 94);
    TransferMarket::AddScoutSearch(&scout, brief);
    // One running search is enough to use up what this scout can take on.
    EXPECT_EQ(TransferMarket::GetRemainingScoutSearches(&scout), 0);
    mine->Staffing().Fire(&scout, true, false, false);
    EXPECT_FALSE(TransferMarket::DoesScoutSearchAlreadyExist(YouthScout));
}

TEST_F(ScoutingTest, ReportsCostMoreAndTakeLongerAbroadAndBehindOthers)
{
    Employ(mine, HeadScout, 60);
    third->_countryID = Country::Spain;
    const Player& atHome = AddPlayer(rival, 60);
    const Player& abroad = AddPlayer(third, 60);
    EXPECT_EQ(TransferMarket::GetScoutReportDuration(atHome), 2);
    EXPECT_EQ(TransferMarket::GetScoutReportCost(atHome, HeadScout), 50);
    EXPECT_EQ(TransferMarket::GetScoutReportCost(abroad, HeadScout), 250);
    EXPECT_EQ(mine->Staffing().GetPotentialReportDetails(atHome)->days, 2);
    EXPECT_EQ(mine->Staffing().GetPotentialReportDetails(abroad)->coinCost, 750);

    // Queues three reports of each kind. The scout reports have 0, 1 and 2 days left and the price
    // rises from 50 to 150, while the three potential reports lengthen the wait for the next one
    // from 2 days to 5.
    for (int playerID : {1, 2, 3}) {
        TransferMarket::AddScoutReport(playerID, ScoutReport, HeadScout, playerID - 1);
        TransferMarket::AddScoutReport(playerID, PotentialReport, HeadScout, 2);
    }
    EXPECT_EQ(TransferMarket::GetScoutReportCost(atHome, HeadScout), 150);
    EXPECT_EQ(mine->Staffing().GetPotentialReportDetails(atHome)->days, 5);
    EXPECT_EQ(mine->Staffing().GetPotentialReportDetails(abroad)->days, 6);
}

TEST_F(ScoutingTest, ASecondReportOfTheSameScoutIsChargedForTheOneStillRunning)
{
    Employ(mine, HeadScout, 60);
    Player& first = AddPlayer(rival, 60);
    Player& second = AddPlayer(rival, 60);
    User()._coins = 1000;
    ASSERT_TRUE(StoreManager::PurchaseScoutReport(first, HeadScout));
    EXPECT_EQ(User().GetCoinBalance(), 950);
    // The price is 50 for the report itself and 50 for the one still running, so the balance goes
    // from 950 to 850.
    EXPECT_EQ(TransferMarket::GetScoutReportCost(second, HeadScout), 100);
    ASSERT_TRUE(StoreManager::PurchaseScoutReport(second, HeadScout));
    EXPECT_EQ(User().GetCoinBalance(), 850);
}

TEST_F(ScoutingTest, APotentialReportArrivesOnceAndAlsoCountsAsAScoutReport)
{
    Player& player = AddPlayer(rival, 60);
    TransferMarket::AddScoutReport(player._pID, PotentialReport, HeadScout, 2);
    TransferMarket::UpdateScoutReports();
    EXPECT_FALSE(TransferMarket::IsScoutReportAvailable(player._pID, ScoutReport));
    TransferMarket::UpdateScoutReports();
    // The report was due on the second pass. This third one would show up as a second mail if a
    // finished report were delivered again.
    TransferMarket::UpdateScoutReports();
    // Only a potential report was ordered, yet the plain scout report must be available as well.
    EXPECT_TRUE(TransferMarket::IsScoutReportAvailable(player._pID, ScoutReport));
    EXPECT_TRUE(player.CanSeePotential());
    EXPECT_EQ(Mails(MailType::ScoutReportComp).size(), 1u);
}

TEST_F(ScoutingTest, TheOverseasScoutTipsAContractedPlayerAbroadOnHisDaysOnly)
{
    Employ(mine, Manager, 60);
    Employ(mine, OverseasScout, 60);
    third->_countryID = Country::Spain;
    Player& tip = AddPlayer(third, 64); // He looks for 59 to 64.
    // Puts the rest of the squad one point above the scout's range, so that only one man can be
    // tipped whatever ratings the fixture gave them.
    for (Player* player : third->Squad().GetPlayers())
        player->_overall = player == &tip ? 64 : 65;
    // Right country and right rating but no club: he must not be tipped.
    AddPlayer(nullptr, 64)._countryID = Country::Spain;
    // The date moves on after each call because the scout works on certain days only. Over 25 days
    // the single candidate must bring one mail, not one for each working day.
    for (int day = 0; day < 25; ++day, Wait(1))
        TransferMarket::RecommendOverseasPlayer();
    EXPECT_EQ(Mails(MailType::ScoutPlayerRecommend).size(), 1u);
    EXPECT_THAT(TransferMarket::GetShortlistedPlayerIDs(), testing::ElementsAre(tip._pID));
}
