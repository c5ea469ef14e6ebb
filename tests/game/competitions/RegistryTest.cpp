/*
 * Checks what the competition manager derives from a competition's id: its type and index, names,
 * television money, venues and the words for its rounds. Tables of cases call the manager
 * directly, on fixtures built on the spot or taken from rounds already drawn. Names and the screen
 * language are shared settings, so the tests that change them depend on the order of their steps.
 */
#include "SeasonFixture.h"
#include "text/Localization.h"

#include <tuple>

using Manager = CompetitionManager;
using CompetitionRegistry = SeasonFixture;

TEST_F(CompetitionRegistry, IdsLeadToTheirCompetitions)
{
    // A play-off shares the index of its league, so SC1 and SC1_P both give 47. An index of -1
    // marks an id that has a type but no place in a list.
    const std::tuple<const char*, FixtureType, int> cases[] = {
        {"SC1", FixtureType::League, 47},    {"SC1_P", FixtureType::Playoffs, 47}, {"SC1C", FixtureType::DomCup, 50},
        {"E_C4", FixtureType::DomCup, 29},   {"S_1C", FixtureType::DomCup, 53},    {"COPA_1", FixtureType::Copa, 2},
        {"ES", FixtureType::WinnersCup, -1}, {"U23", FixtureType::Friendly, -1}};
    for (const auto& [id, type, index] : cases) {
        EXPECT_EQ(Manager::GetCompetitionType(id), type) << id;
        EXPECT_EQ(Manager::GetCompetitionIndex(id), index) << id;
    }
    // The two look-ups differ on a play-off id: GetCompetition leads to the league it belongs to,
    // as the same object, while GetLeagueByID takes the id literally and returns null. A play-off
    // id that leads nowhere, such as E_1_P, throws instead.
    EXPECT_EQ(&Manager::GetCompetition("E_2_P"), Manager::GetLeagueByID("E_2"));
    EXPECT_EQ(Manager::GetLeagueByID("E_2_P"), nullptr);
    EXPECT_THROW(Manager::GetCompetition("E_1_P"), std::runtime_error);
    EXPECT_THAT([] { Manager::GetLeagueID(Country::Scotland, 4); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Scotland and tier 4")));
}

TEST_F(CompetitionRegistry, NamesTravelThroughAPackAndACutOffRecordStoresNothing)
{
    Manager::SetCompetitionName("E_2", "Second Flight");
    Manager::SetCompetitionName("S_1C", "Last Cup");
    const std::vector<std::uint8_t> pack = Manager::SerialiseCompetitionNames();
    User().competitionNames = {};
    // This name is given after the pack was written, so the pack does not hold it. After the
    // import E_1 is back to its default, which shows that an import replaces the user's names and
    // does not merge with them.
    Manager::SetCompetitionName("E_1", "Wiped by the pack");

    // One call reads one record and returns the index at which the next begins, so the loop ends
    // when that index reaches the end of the data.
    const auto import = [](std::span<const std::uint8_t> data) {
        for (std::size_t index = 0; index < data.size();)
            index = Manager::DeserializeCompetitionName(data, index);
    };
    // One byte is missing from the end, so the last record is incomplete. It has to throw before
    // its name is stored, hence the empty name for S_1C.
    EXPECT_ANY_THROW(import(std::span(pack).first(pack.size() - 1)));
    EXPECT_EQ(Manager::GetUserSetCompetitionName("S_1C"), "");
    import(pack);
    EXPECT_EQ(Manager::GetCompetitionName("S_1C"), "Last Cup");
    // The play-off takes over the name given to its league, but the short name stays the default.
    EXPECT_EQ(Manager::GetCompetitionName("E_2_P"), "Second Flight");
    EXPECT_EQ(Manager::GetShortCompetitionName("E_2_P"), "Champ");
    EXPECT_EQ(Manager::GetCompetitionName("E_1"), "Prem League");
}

TEST_F(CompetitionRegistry, TelevisionPaysMostForFinalsAndHalfInSmallMarkets)
{
    // A replay of -1 means that the match is no replay. What a round number is worth depends on
    // the competition: round 2 earns 1,500,000 in E_2_P but 400,000 in E_6_P, which reaches
    // 1,500,000 in round 5. The Scottish 750,000 is half of that top fee.
    const std::tuple<const char*, Country, int, int, int> cases[] = {
        // id, home club's country, round, replay of, fee
        {"E_1C", Country::England, 10, -1, 2'000'000}, {"E_1C", Country::England, 6, 5, 100'000},
        {"E_1C", Country::England, 1, -1, 0},          {"N_1C", Country::Netherlands, 2, -1, 100'000},
        {"E_C3", Country::England, 5, -1, 0},          {"E_C3", Country::England, 6, -1, 150'000},
        {"E_2_P", Country::England, 2, -1, 1'500'000}, {"E_6_P", Country::England, 2, -1, 400'000},
        {"E_6_P", Country::England, 5, -1, 1'500'000}, {"SC3_P", Country::Scotland, 2, -1, 200'000},
        {"SC3_P", Country::Scotland, 3, -1, 750'000}};
    for (const auto& [id, country, round, replay, fee] : cases) {
        Fixture fixture;
        fixture._compID = id;
        fixture._fixtureType = Manager::GetCompetitionType(id);
        // The home club gives the fixture its country, and with it the size of the market.
        fixture._homeTeam = &ClubIn(country, 1);
        fixture._round = round;
        fixture._replay = replay;
        EXPECT_EQ(Manager::GetBroadcastMatchTVMoney(fixture), fee) << id << " round " << round;
    }
}

TEST_F(CompetitionRegistry, CamerasFollowTheFourBiggestMismatchesOfARound)
{
    Fixtures ties = Round("E_C2", 1);
    // The gap counts whichever side is the stronger: ratings of 70 against 50 and of 50 against 70
    // are both a mismatch of 20.
    SortByDescending(ties, [](const Fixture* tie) {
        return std::abs(tie->_homeTeam->GetClubRating() - tie->_awayTeam->GetClubRating());
    });
    for (int i = 0; i < Count(ties); ++i)
        EXPECT_EQ(Manager::WillFixtureBeTelevised(*ties[i]), i < 4) << i;
}

TEST_F(CompetitionRegistry, AContinentalFinalAvoidsTheFinalistsCountries)
{
    Fixture& final = *Round("UEFA_1", 7).front();
    // The third country is the expected host. Italy is preferred to England when neither has a
    // finalist, as the first case shows, and England gets the final when Italy and Spain are both
    // in it.
    const std::tuple<Country, Country, Country> cases[] = {{Country::Germany, Country::Spain, Country::Italy},
                                                           {Country::England, Country::Italy, Country::Spain},
                                                           {Country::Italy, Country::Spain, Country::England}};
    for (const auto& [home, away, host] : cases) {
        // The same fixture is given new clubs for each case, so the venue must follow the clubs it
        // has now.
        FixtureManager::SetClubs(final, &ClubIn(home, 1), &ClubIn(away, 1));
        EXPECT_EQ(Manager::GetFixtureVenue(final), Manager::GetTopRatedClubFromCountry(host)->GetGroundName());
    }
}

TEST_F(CompetitionRegistry, AWinDrawsFansFromTheLoser)
{
    Fixture& match = *Round("E_4", 1).front();
    match._homeTeam->_fanbase = 80'000;
    match._awayTeam->_fanbase = 200'000;
    Finish(match, 1, 0);
    // The 80 fans won are the 80 lost, so the two clubs together still have 280,000.
    EXPECT_EQ(match._homeTeam->_fanbase, 80'080);
    EXPECT_EQ(match._awayTeam->_fanbase, 199'920);
}

TEST_F(CompetitionRegistry, RoundsAreNamedInTheLanguageOfTheScreens)
{
    // Numbering starts afresh after the qualifying rounds, so round 3 of E_1C is called "Round 1".
    // Round 3 of UEFA_1 has no name of this kind and gives an empty string.
    const auto names = [] {
        std::vector<std::string> written;
        for (const int round : {1, 3, 8, 9, 10})
            written.push_back(Manager::GetRoundName("E_1C", round));
        written.push_back(Manager::GetRoundName("UEFA_1", 3));
        return written;
    };
    EXPECT_THAT(names(),
                testing::ElementsAre("Qualifying Round 1", "Round 1", "Quarter-final", "Semi-final", "Final", ""));
    Localization::SetLanguage("de-DE");
    const std::vector<std::string> german = names();
    Localization::SetLanguage("fr-FR");
    const std::string frenchFirst = Manager::GetRoundName("E_1C", 3);
    const std::string frenchSecond = Manager::GetRoundName("E_1C", 4);
    // English is restored before the comparisons, because the language setting would otherwise
    // outlast this test.
    Localization::SetLanguage("en-GB");
    EXPECT_THAT(german,
                testing::ElementsAre("Qualifikationsrunde 1", "Runde 1", "Viertelfinale", "Halbfinale", "Finale", ""));
    // French writes the first ordinal differently from the others, so two rounds are needed to see
    // both forms.
    EXPECT_EQ(frenchFirst, "1er tour");
    EXPECT_EQ(frenchSecond, "2e tour");
}
