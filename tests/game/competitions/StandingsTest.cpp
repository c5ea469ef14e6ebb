/*
 * Checks what the browsing screens are told about competitions: table zones, cup brackets, fixture
 * lists and the order of the awards pages. The tests query a freshly built world, in most cases
 * with the user in a job, since some answers depend on his club or country.
 */
#include "game/competitions/Standings.h"

#include "base/Lists.h"
#include "game/calendar/FixtureQuery.h"
#include "game/calendar/GameController.h"
#include "game/calendar/awards/AwardsProgramme.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Fixture.h"
#include "support/WorldTest.h"

namespace {

class Browsing : public WorldTest {
protected:
    // The user has a job before a test body runs; a test that needs him unemployed has to undo
    // this itself.
    Browsing() { TakeJob(); }
};

TEST_F(Browsing, ZonesMarkPromotionPlayoffsAndRelegation)
{
    using enum Standings::Zone;
    const League& league = *CompetitionManager::GetLeague(Country::England, 2);
    // The places lie on both sides of the borders between zones, so a border that moves by one
    // place fails: 6 is still a play-off place and 7 is safe.
    for (const auto& [place, zone] :
         {std::pair{2, Promotion}, {3, Playoff}, {6, Playoff}, {7, Safe}, {21, Safe}, {22, Relegation}})
        EXPECT_EQ(Standings::ZoneOf(league, place), zone) << place;
    EXPECT_EQ(Standings::ZoneOf(*CompetitionManager::GetLeague(Country::Germany, 1), 16), RelegationPlayoff);
}

TEST_F(Browsing, UndrawnContinentalTiesHaveTwoLegsAndTheFinalOne)
{
    // The bracket is indexed by stage, with the final at 3, and a tie is a pair of legs. A null
    // second leg means a single match. A league id gives an empty bracket, not an error.
    const Standings::Bracket bracket = Standings::BracketOf("UEFA_1");
    ASSERT_EQ(Count(bracket[1]), 4);
    EXPECT_NE(bracket[1].back().second, nullptr);
    EXPECT_NE(bracket[3].front().first, nullptr);
    EXPECT_EQ(bracket[3].front().second, nullptr);
    EXPECT_EQ(Standings::BracketOf("E_1")[3].front().first, nullptr);
}

TEST(Standings, TheGreaterCupOpensOnItsFinalsAfterRoundThreeTheOthersAfterRoundOne)
{
    // The rows come in pairs around the switch: UEFA_1 changes between rounds 3 and 4, the other
    // two between rounds 1 and 2.
    constexpr std::tuple<std::string_view, int, bool> kCases[] = {
        {"UEFA_1", 3, false}, {"UEFA_1", 4, true},  {"UEFA_2", 1, false},
        {"UEFA_2", 2, true},  {"COPA_1", 1, false}, {"COPA_1", 2, true},
    };
    for (const auto& [id, round, finals] : kCases)
        EXPECT_EQ(Standings::OpensOnTheFinals(id, round), finals) << id << " " << round;
}

TEST_F(Browsing, SuperCupListsOnlyItsOwnMatch)
{
    const FixtureManager::List fixtures = FixtureQuery{.compID = "ES"}.Fixtures();
    // The count is asserted first because front() on an empty list is undefined.
    ASSERT_EQ(Count(fixtures), 1);
    EXPECT_EQ(fixtures.front()->_compID, "ES");
    EXPECT_TRUE((FixtureQuery{.compID = "ES", .yourClubOnly = true}.Fixtures().empty()));
}

TEST_F(Browsing, OnlyCupsAreDividedIntoRounds)
{
    const auto dividers = [](const char* id) {
        return CountIf(FixtureQuery{.compID = id}.Lines(), &FixtureQuery::Line::isDivider);
    };
    EXPECT_GT(dividers("E_1C"), 0);
    EXPECT_EQ(dividers("E_4"), 0);
    // An empty id names no competition, and its lines get no dividers either.
    EXPECT_EQ(dividers(""), 0);
}

TEST_F(Browsing, AwardsVisitTheUsersCountryFirstAndOnce)
{
    const std::vector<AwardsPage> pages = AwardsProgramme();
    // One page comes first, then three for the user's own country, then thirteen more. Page 2
    // therefore continues his country without opening it, and page 4 is the first one abroad.
    ASSERT_EQ(Count(pages), 1 + 3 + 13);
    EXPECT_EQ(pages[2].competitions, (std::vector<std::string>{"E_5", "E_6", "E_7"}));
    EXPECT_FALSE(pages[2].opensCountry);
    EXPECT_EQ(pages[4].country, Country::Argentina);
}

TEST_F(Browsing, AnUnemployedUserFromACountryWithoutLeaguesStillHearsOfItFirst)
{
    GameController::Instance().SetClub(nullptr, -1, false, false, UserRole::Director);
    User()._prefCountry = Country::Iceland;
    // The case means something only as long as Iceland has no leagues, so that is asserted before
    // the pages are built.
    ASSERT_EQ(CompetitionManager::GetLeagueCountForCountry(Country::Iceland), 0);
    const std::vector<AwardsPage> pages = AwardsProgramme();
    ASSERT_GE(Count(pages), 3);
    EXPECT_EQ(pages[1].country, Country::Iceland);
    EXPECT_TRUE(pages[1].opensCountry);
    EXPECT_EQ(CountIf(pages, [](const AwardsPage& page) { return page.country == Country::Iceland; }), 1);
}

} // namespace
