/*
 * Pins down how fixtures are stored, queried, saved, moved and generated. The FixtureListTest
 * cases change FixtureManager's one shared list, either at random or after StartWithNoFixturesOn
 * and Schedule have laid out a few matches by hand, and then question it. The GeneratedSeasonTest
 * cases read a whole season as the generator left it and count what is there. A reference got from
 * GetAllFixtures stays bound to the live list, so the tests edit fixtures through it and see
 * removals in it.
 */
#include "base/Lists.h"
#include "base/RecordIo.h"
#include "game/calendar/CalendarTest.h"
#include "game/calendar/generation/FixtureGenerator.h"
#include "game/competitions/CompetitionManager.h"

#include <map>

using testing::ElementsAre;
using FixtureListTest = CalendarTest;
using GeneratedSeasonTest = WorldTest;

// Each query must return what a plain walk over the whole list finds, so whatever a query relies
// on has to follow redraws, moves and removals alike.
TEST_F(FixtureListTest, QueriesAgreeWithAWalkOverTheListAfterDrawsMovesAndRemovals)
{
    // Held by reference, so that each pick is drawn from the list as the earlier removals have
    // left it.
    const FixtureManager::List& all = FixtureManager::GetAllFixtures();
    for (int change = 0; change < 300; ++change) {
        // The same two clubs are put into one fixture after another, so their own lists grow while
        // those of the clubs they replace shrink.
        FixtureManager::SetClubs(*Random::Pick(all), &club, &rival);
        // The moves crowd into the first days of September 2022, which gives the month query and
        // the query for the 3rd moved fixtures to find.
        FixtureManager::SetDate(*Random::Pick(all), Date(2022, 9, Random::Range(1, 8)));
        FixtureManager::RemoveFixture(*Random::Pick(all));
    }

    for (const Club* each : AllClubs()) {
        ASSERT_EQ(FixtureManager::GetAllFixturesForClub(each),
                  Filter(all, [&](const Fixture* fixture) { return fixture->Involves(each->_clubID); }));
    }
    // The filter looks at the month alone, so the two sides agree only while the list holds no
    // September of another year.
    EXPECT_EQ(FixtureManager::GetAllFixturesForMonth(9, 2022),
              Filter(all, [](const Fixture* fixture) { return fixture->_matchDate.Month() == 9; }));
    EXPECT_EQ(FixtureManager::GetFixturesForDate({2022, 9, 3}),
              Filter(all, [](const Fixture* fixture) { return fixture->_matchDate == Date(2022, 9, 3); }));
    EXPECT_EQ(FixtureManager::GetAllFixturesForCompetition("E_1"),
              Filter(all, [](const Fixture* fixture) { return fixture->_compID == "E_1"; }));
}

TEST_F(FixtureListTest, AClubsNextAndLastFixturesGoByDate)
{
    StartWithNoFixturesOn({2022, 9, 10});
    // Scheduled out of date order, so that the order of insertion cannot pass for the order of
    // dates.
    Fixture& later = Schedule({2022, 9, 17});
    Fixture& today = Schedule({2022, 9, 10});
    Fixture& first = Schedule({2022, 8, 27});
    Fixture& second = Schedule({2022, 9, 3});
    first._played = second._played = true;

    // The two overloads differ: asked with the club itself, the answer includes the match of the
    // 10th; asked with an id, it is the one after, on the 17th.
    EXPECT_EQ(FixtureManager::GetNextFixtureForClub(&club), &today);
    EXPECT_EQ(FixtureManager::GetNextFixtureForClub(club._clubID), &later);
    // A limit of 0 means no limit. Only played matches come back, the latest first, so 0 gives 3
    // September and then 27 August, and 1 gives 3 September alone.
    EXPECT_THAT(FixtureManager::GetLastXFixturesForClub(club._clubID, 0), ElementsAre(&second, &first));
    EXPECT_THAT(FixtureManager::GetLastXFixturesForClub(club._clubID, 1), ElementsAre(&second));
    EXPECT_THAT(FixtureManager::GetLastXFixturesForClubAndCompetition(club._clubID, "E_4", 0), ElementsAre());
    EXPECT_TRUE(FixtureManager::IsFinalFixtureForClub(today, club._clubID));
    EXPECT_FALSE(FixtureManager::IsFinalFixtureForClub(later, club._clubID));
}

TEST_F(FixtureListTest, ALoadSortsByDateCarriesOnTheIdsAndFindsTheSeasonsWeekOne)
{
    const int count = Count(FixtureManager::GetAllFixtures());
    const Bytes file = FixtureManager::Serialize();
    // One day apart, the dates fall in different seasons: on 6 June 2025 week one still has its
    // Saturday on 6 July 2024, while on 7 June it has moved on to 5 July 2025.
    for (const auto& [today, firstSaturday] :
         {std::pair(Date(2025, 6, 6), Date(2024, 7, 6)), std::pair(Date(2025, 6, 7), Date(2025, 7, 5))}) {
        // The date goes first, because the load is made as of that day.
        DateManager::SetDate(today);
        FixtureManager::LoadFixtures(ByteSpan(file));
        EXPECT_EQ(FixtureGenerator::GetGameDateFromTargetDate({1, DayOfWeek::Saturday}), firstSaturday);
    }
    EXPECT_TRUE(std::ranges::is_sorted(FixtureManager::GetAllFixtures(), {}, &Fixture::_matchDate));
    // The next id equals the number of fixtures loaded, so new matches carry on after the ids in
    // the file and do not reuse one.
    EXPECT_EQ(Schedule({2025, 7, 2})._gameID, count);
    // A file short by a single byte is refused with an exception, not read as far as it goes.
    EXPECT_THROW(FixtureManager::LoadFixtures(ByteSpan(file).first(file.size() - 1)), ReadError);
}

TEST_F(FixtureListTest, TheFileWrittenAgainHoldsEachFixtureAsItNowStands)
{
    // Each fixture written on its own, with nothing kept from the file before.
    const auto fresh = [] {
        // Walks the live list in its own order, so these bytes are what Serialize must equal,
        // whatever it keeps between saves.
        ByteWriter writer;
        RecordWriter io(writer);
        for (Fixture* fixture : FixtureManager::GetAllFixtures())
            fixture->Fields(io);
        return writer.Release();
    };
    // Besides comparing, this makes a first save, so that the edits below are made with an earlier
    // file already written.
    ASSERT_EQ(FixtureManager::Serialize(), fresh());
    const FixtureManager::List& all = FixtureManager::GetAllFixtures();
    // The edits go straight to the fields and through no FixtureManager call, so nothing announces
    // them: the next save has to find each one by itself.
    Fixture& result = *all.at(3);
    result._played = true;
    result._homeScore = 2;
    all.at(5)->_compID.back() = '9';            // The same length, in place.
    all.at(7)->_compID += std::string(70, 'x'); // Too long to be kept.
    all.at(9)->_matchDate = all.at(9)->_matchDate.AddDays(1);
    all.at(11)->_awayPenalties = 4;
    // The first pass saves after the edits, the second with nothing changed since, and both must
    // give the same bytes.
    for (int save = 0; save < 2; ++save)
        ASSERT_EQ(FixtureManager::Serialize(), fresh()) << save;
    // Taking out the third fixture moves up all those after it, so bytes kept by position would no
    // longer match.
    FixtureManager::RemoveFixture(*all.at(2));
    EXPECT_EQ(FixtureManager::Serialize(), fresh());
}

TEST_F(FixtureListTest, ALeagueMatchMakesWayForANewCupTieUnlessItHasBeenPlayed)
{
    StartWithNoFixturesOn({2022, 12, 1});
    Club& guest = ClubIn(Country::England, 5);
    // A league match on the day after the tie. It is the one that has to give way, and goes to
    // Tuesday 13 December.
    Fixture& clash = Schedule({2022, 12, 11});
    // The day before the tie and just as close to it, but already played, so it must stay where it
    // is.
    Fixture& played = Schedule({2022, 12, 9}, guest, ClubIn(Country::England, 5, 2), FixtureType::League, "E_5");
    played._played = true;
    Schedule({2023, 4, 29}, guest, ClubIn(Country::England, 5, 2), FixtureType::League, "E_5");
    Schedule({2023, 4, 29});
    Fixture& tie = Schedule({2022, 12, 10}, club, guest, FixtureType::DomCup, "E_1C");

    FixtureGenerator::ResheduleGameIfCupClash(tie);

    EXPECT_EQ(tie._matchDate, Date(2022, 12, 10));
    EXPECT_EQ(played._matchDate, Date(2022, 12, 9));
    EXPECT_THAT(FixtureManager::GetFixturesForDate({2022, 12, 13}), ElementsAre(&clash));
}

TEST_F(FixtureListTest, ATieInAnInternationalBreakMovesOnlyIfThereIsTimeBeforeTheNextRound)
{
    // The break ends on Monday 10 October, and a top-flight club wants two clear days after it.
    for (const auto& [nextRound, expected] :
         {std::pair(Date(2022, 11, 5), Date(2022, 10, 13)), std::pair(Date(2022, 10, 11), Date(2022, 10, 8))}) {
        // Each pass begins by laying out its fixtures anew, so the tie moved in the first cannot
        // stand in the way of the second.
        StartWithNoFixturesOn({2022, 10, 1});
        // The next round sets the limit. With 5 November ahead the tie moves to 13 October, after
        // clear days on the 11th and 12th; with 11 October ahead there is no room, and it stays on
        // the 8th, inside the break.
        Schedule(nextRound, rival, ClubIn(Country::England, 5), FixtureType::DomCup, "E_1C", 2);
        Fixture& tie = Schedule({2022, 10, 8}, club, ClubIn(Country::England, 1), FixtureType::DomCup, "E_1C");
        FixtureGenerator::ResheduleGameIfCupClash(tie);
        EXPECT_EQ(tie._matchDate, expected);
    }
}

TEST(RoundRobinTest, FourSeedsAlternateTheirVenues)
{
    // Three rounds let four seeds all meet once. The last three repeat them in order with the
    // venues swapped, so {0, 3} in the first round comes back as {3, 0} in the fourth.
    const std::vector<FixtureGenerator::SeededRound> expected = {{{0, 3}, {1, 2}}, {{3, 2}, {0, 1}}, {{1, 3}, {2, 0}},
                                                                 {{3, 0}, {2, 1}}, {{2, 3}, {1, 0}}, {{3, 1}, {0, 2}}};
    EXPECT_EQ(FixtureGenerator::GenerateMatchSeeds(4, 2), expected);
    // An odd count gets the schedule of the next even one: with five clubs, pairs naming seed 5
    // are still in the result, though no club stands behind them.
    EXPECT_EQ(FixtureGenerator::GenerateMatchSeeds(5, 2), FixtureGenerator::GenerateMatchSeeds(6, 2));
}

TEST_F(GeneratedSeasonTest, EachLeagueClubHostsEachRivalAndNeverPlaysTwiceInADay)
{
    for (const League* league : CompetitionManager::Leagues) {
        SCOPED_TRACE(league->_compID);
        // Keyed by home and away in that order, so a pair of clubs has two entries, one for each
        // venue.
        std::map<std::pair<int, int>, int> meetings;
        for (const Fixture* fixture : FixtureManager::GetAllFixturesForCompetition(league->_compID))
            ++meetings[{fixture->_homeTeamID, fixture->_awayTeamID}];
        // With n clubs there are n times n - 1 ordered pairs; 20 clubs, for instance, make 380.
        EXPECT_EQ(Count(meetings), league->GetTeamCount() * (league->GetTeamCount() - 1));
        // Scottish clubs host each rival twice, and so meet four times in a season.
        EXPECT_THAT(meetings, testing::Each(testing::Pair(testing::_, league->_country == Country::Scotland ? 2 : 1)));

        for (const Club* club : league->GetLeagueTable()) {
            const auto matches = FixtureManager::GetAllFixturesForClubInCompetition(club->_clubID, league->_compID);
            // Looks for a match dated on or before the day of the one ahead of it. Finding none
            // proves both that the list is in date order and that no day has two matches, though
            // only within this league.
            EXPECT_EQ(std::ranges::adjacent_find(matches, std::greater_equal(), &Fixture::_matchDate), matches.end());
            EXPECT_EQ(Count(FixtureManager::GetAllFixturesForClubInCompetition(club->_clubID, "F")), 3);
        }
    }
}

TEST_F(GeneratedSeasonTest, TheTopFlightPlaysAroundTheCupsAndTheBreaks)
{
    std::map<int, Date> roundStarts;
    for (const Fixture* fixture : FixtureManager::GetAllFixturesForCompetition("E_1")) {
        // A round is spread over several days. Its first fixture seeds the entry with a real date,
        // since an empty one could win the comparison with min.
        Date& start = roundStarts.try_emplace(fixture->_round, fixture->_matchDate).first->second;
        start = std::min(start, fixture->_matchDate);
        EXPECT_FALSE(CompetitionManager::IsInternationalBreak(fixture->_matchDate));
    }
    EXPECT_EQ(CountIf(roundStarts, [](const auto& round) { return round.second.Weekday() == DayOfWeek::Saturday; }),
              31);
    // The index operator would add an entry for a missing round, so the count above is taken
    // first.
    EXPECT_EQ(roundStarts[1], Date(2022, 8, 6));
    EXPECT_EQ(Count(FixtureManager::GetFixturesForCompetitionForDate("E_1", {2022, 8, 7})), 5);
    EXPECT_EQ(Count(FixtureManager::GetFixturesForCompetitionForDate("E_1", {2023, 5, 13})), 10);
}

TEST_F(GeneratedSeasonTest, CupsHaveTheirFirstRoundDrawnAndTheRestWaiting)
{
    for (const CupData* cup : CompetitionManager::Cups) {
        SCOPED_TRACE(cup->_compID);
        std::set<int> entrants;
        for (const Fixture* fixture : FixtureManager::GetAllFixturesForCompetition(cup->_compID)) {
            // From the second round on, at least one side must still be open.
            EXPECT_EQ(fixture->_homeTeam && fixture->_awayTeam, fixture->_round == 1);
            if (fixture->_round == 1)
                entrants.insert({fixture->_homeTeamID, fixture->_awayTeamID});
        }
        // The ids are in a set, so a club drawn into two ties would leave the count short.
        EXPECT_EQ(Count(entrants), 2 * cup->GetRound(1)->_matchCount);
    }
    for (const auto& [id, matches] : {std::pair("UEFA_1", 149), {"UEFA_2", 161}, {"COPA_1", 125}, {"ES", 1}})
        EXPECT_EQ(Count(FixtureManager::GetAllFixturesForCompetition(id)), matches) << id;
}

TEST_F(GeneratedSeasonTest, ADoubleWinnerMeetsTheRunnerUpInTheSuperCup)
{
    const auto finisher = [](int rank) {
        return FirstWhere(CompetitionManager::GetLeagueByID("E_1")->GetLeagueTable(),
                          [=](const Club* club) { return club->_lastSeasonRank == rank; });
    };
    // The league champion is made cup winner too. It cannot play itself, so the place of the cup
    // winner has to pass to the second in last season's table.
    User().SetDomCupWinner("E_1C", finisher(1)->_clubID);
    const auto superCups = FixtureGenerator::GenerateWinnersCups();
    const Fixture* final = FindRow(superCups, &Fixture::_compID, "ES");
    ASSERT_TRUE(final);
    EXPECT_EQ(final->_homeTeam, finisher(1));
    EXPECT_EQ(final->_awayTeam, finisher(2));
    EXPECT_EQ(final->_matchDate, Date(2022, 7, 30));
}
