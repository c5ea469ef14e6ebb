/*
 * Plays leagues to their end and checks the order of the table, the play-offs that grow out of it
 * and the clubs that change tier. A play-off gets its clubs when the leagues it depends on are
 * finished, and HandlePromotionRelegation then moves clubs by table and play-off results. The
 * tests therefore finish leagues first, then play-offs, and handle the moves last. The longer
 * tests run by date through whole seasons, with reloads or new fixtures on the way.
 */
#include "SeasonFixture.h"
#include "base/Utf8.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/news/Newspaper.h"
#include "game/rewards/AchievementManager.h"
#include "game/rewards/RewardsList.h"

#include <map>

using testing::ElementsAre;

namespace {

class Leagues : public SeasonFixture {
protected:
    /// Plays the leagues' regular seasons and returns the first one's final table.
    static std::vector<Club*> FinishLeagues(std::initializer_list<const char*> ids)
    {
        for (const char* id : ids)
            FinishAll(FixtureManager::GetAllFixturesForCompetition(id));
        // All the leagues are played before the table is taken, but a caller who needs a second
        // league's table has to ask for it in a call of its own.
        return LeagueOf(*ids.begin()).GetLeagueTable();
    }

    static Fixtures Playoff(std::string_view id)
    {
        // The tests address play-off matches by their place in time: first legs, then return legs,
        // then the final.
        return Knockout::ByDate(FixtureManager::GetAllFixturesForCompetition(id));
    }

    static std::pair<Club*, Club*> Pairing(const Fixture* fixture) { return {fixture->_homeTeam, fixture->_awayTeam}; }

    static void HandleMoves(std::initializer_list<const char*> ids)
    {
        for (const char* id : ids)
            LeagueOf(id).HandlePromotionRelegation();
    }
};

} // namespace

TEST_F(Leagues, LevelClubsAreOrderedByGoalDifferenceThenGoalsThenName)
{
    League& league = LeagueOf("SC3");
    // A copy of the table, so the indices keep their meaning when the league is sorted anew.
    const std::vector<Club*> clubs = league.GetLeagueTable();
    // All five win once and have equal points. Wick leads by goal difference and Yard by goals
    // scored; the other three fall to their names. By plain byte values Zeal would come before
    // dale and Écosse, so the order shows that case and accents are not compared that way.
    const std::tuple<const char*, int, int> wins[] = {
        {"Zeal", 1, 0}, {"Écosse", 1, 0}, {"dale", 1, 0}, {"Yard", 3, 2}, {"Wick", 2, 0}};
    for (int i = 0; const auto& [name, scored, conceded] : wins) {
        clubs[i]->_clubName = name;
        clubs[i++]->AddLeagueResult(scored, conceded);
    }
    league.SetClubRanks();
    EXPECT_THAT(std::span(league._teams).first(5), ElementsAre(clubs[4], clubs[3], clubs[2], clubs[1], clubs[0]));

    // A club that changes its name takes its place by the new one.
    clubs[0]->_clubName = "Abbey";
    league.SetClubRanks();
    // Abbey passes dale and Écosse but stays behind Wick and Yard, as the name counts last.
    EXPECT_THAT(std::span(league._teams).first(5), ElementsAre(clubs[4], clubs[3], clubs[0], clubs[2], clubs[1]));
}

TEST_F(Leagues, SemiFinalsOfTwoLegsLeadToAFinalWhoseWinnerGoesUp)
{
    const std::vector<Club*> table = FinishLeagues({"E_2"});
    const Fixtures matches = Playoff("E_2_P");
    // The lower club is at home first: sixth against third. Match 3 is the return of the other
    // tie, with the fourth at home.
    EXPECT_EQ(Pairing(matches[0]), std::pair(table[5], table[2]));
    EXPECT_EQ(Pairing(matches[3]), std::pair(table[3], table[4]));

    Finish(*matches[0], 2, 0);
    Finish(*matches[1], 1, 1);
    // A drawn first leg decides nothing, so it must not go to penalties.
    EXPECT_FALSE(matches[1]->WentToPenalties());
    Finish(*matches[2], 1, 0);
    EXPECT_EQ(matches[4]->_homeTeam, nullptr);
    // The tie stands at 1-1 over both legs. The visitors of the first leg have the one away goal,
    // yet penalties are taken, so away goals do not count here.
    Finish(*matches[3], 0, 0);
    EXPECT_TRUE(matches[3]->WentToPenalties());
    EXPECT_EQ(Pairing(matches[4]), std::pair(table[5], matches[3]->GetWinner()));

    Finish(*matches[4], 1, 0);
    HandleMoves({"E_2"});
    // Filter keeps the table's order, so the list reads first, second and the play-off winner, who
    // finished sixth.
    EXPECT_THAT(Filter(table, [](Club* club) { return club->_tier == 1; }), ElementsAre(table[0], table[1], table[5]));
    EXPECT_THAT(Filter(table, [](Club* club) { return club->_tier == 3; }),
                ElementsAre(table[21], table[22], table[23]));
}

TEST_F(Leagues, RegionalLeaguesSeedSixClubsAndPromotePastEachOther)
{
    const std::vector<Club*> table = FinishLeagues({"E_7"});
    const Fixtures matches = Playoff("E_7_P");
    EXPECT_EQ(Pairing(matches[0]), std::pair(table[3], table[6]));
    // The matches are in order of date, so each has received its clubs by the time the loop
    // reaches it. All visitors win: the seventh beats the fourth and then the second, and loses
    // the final at home to the sixth.
    for (Fixture* match : matches)
        Finish(*match, 0, 1);
    EXPECT_EQ(Pairing(matches[2]), std::pair(table[1], table[6]));
    EXPECT_EQ(Pairing(matches[4]), std::pair(table[6], table[5]));

    HandleMoves({"E_7"});
    // Clubs go up from E_7 to tier 5 and down to tier 8, and so skip the numbers next to their
    // own.
    EXPECT_THAT(Filter(table, [](Club* club) { return club->_tier == 5; }), ElementsAre(table[0], table[5]));
    EXPECT_THAT(Filter(table, [](Club* club) { return club->_tier == 8; }), ElementsAre(table[22], table[23]));
}

TEST_F(Leagues, ARelegationTieWaitsForBothLeaguesAndSwapsTheClubsIfTheChallengerWins)
{
    Club* holder = FinishLeagues({"G_1"})[15];
    const Fixtures legs = Playoff("G_1_P");
    // One league is finished, so the relegation place is known but the challenger is not, and the
    // tie stays empty.
    EXPECT_EQ(legs[0]->_homeTeam, nullptr);
    Club* challenger = FinishLeagues({"G_2"})[2];
    EXPECT_EQ(Pairing(legs[0]), std::pair(challenger, holder));

    Finish(*legs[0], 0, 1);
    EXPECT_FALSE(holder->CheckForRelegation());
    // The holder won the first leg 1-0 and now loses 0-2 at home, so the challenger leads 2-1 over
    // both legs and the two clubs change places.
    Finish(*legs[1], 0, 2);
    EXPECT_TRUE(holder->CheckForRelegation());
    EXPECT_TRUE(challenger->CheckForPromotion());

    HandleMoves({"G_1", "G_2"});
    EXPECT_EQ(holder->_tier, 2);
    EXPECT_EQ(challenger->_tier, 1);
    EXPECT_EQ(challenger->_lastSeasonRank, 50);
}

TEST_F(Leagues, TheUpperClubOfAFourClubPlayoffStaysUpOnlyByWinningIt)
{
    Club* topClub = FinishLeagues({"SC1"})[10];
    Club* middleClub = FinishLeagues({"SC2"})[8];
    const std::vector<Club*> bottomTable = FinishLeagues({"SC3"});

    // The upper play-off is won by the club from SC1, so nobody comes up and nobody goes down, and
    // both queries give null.
    const Fixtures upper = Playoff("SC2_P");
    for (Fixture* match : upper)
        Finish(*match, 1, 0);
    EXPECT_EQ(upper[2]->GetWinner(), topClub);
    EXPECT_EQ(LeagueOf("SC1").RelegationPlayoffLoser(), nullptr);
    EXPECT_EQ(LeagueOf("SC2").PromotionPlayoffWinner(), nullptr);

    const Fixtures lower = Playoff("SC3_P");
    EXPECT_EQ(LeagueOf("SC2").RelegationPlayoffLoser(), nullptr);
    // SC2's club loses its semi-final and is known to go down before the final is played.
    Finish(*lower[0], 0, 1);
    EXPECT_EQ(LeagueOf("SC2").RelegationPlayoffLoser(), middleClub);
    Finish(*lower[1], 1, 0);
    Finish(*lower[2], 1, 0);
    EXPECT_EQ(LeagueOf("SC3").PromotionPlayoffWinner(), bottomTable[3]);

    HandleMoves({"SC1", "SC2", "SC3"});
    // Each of the three clubs shows one outcome: the first keeps its tier, while the other two
    // swap theirs.
    EXPECT_EQ(topClub->_tier, 1);
    EXPECT_EQ(middleClub->_tier, 3);
    EXPECT_EQ(bottomTable[3]->_tier, 2);
}

TEST_F(Leagues, PlayoffsGoOnFromWhereAnyDaysLoadFindsThem)
{
    // Lists rank and points in the order of AllClubs and not of the table, so a club whose rank
    // changes in a load shows up as a difference.
    const auto tables = [] {
        std::vector<std::pair<int, int>> lines;
        for (const Club* club : AllClubs())
            if (club->GetCountry() == Country::Germany && club->GetCurrentLeague())
                lines.emplace_back(club->GetCurrentRank(), club->GetLeagueInfo().points);
        return lines;
    };
    PlayUntil(Date(2023, 5, 5), "G_");
    // From here each day ends with a reload, so a load falls before, between and after the
    // play-off legs.
    while (Today() < Date(2023, 5, 22)) {
        PlayUntil(Today().AddDays(1), "G_");
        const auto before = tables();
        ReloadCompetitions();
        ASSERT_EQ(tables(), before);
    }
    for (const char* id : {"G_1_P", "G_2_P", "G_3_P", "G_1C"})
        EXPECT_FALSE(FixtureManager::AnyRemainingSeasonFixturesInCompetition(id)) << id;
}

TEST_F(Leagues, AdministrationCostsTwelvePointsThatSurviveALoad)
{
    // The club is kept by its ID and looked up again after the load.
    const int clubID = TakeJob(UserRole::Director, &ClubIn(Country::Scotland, 3))._clubID;
    // Set before the league is played, so the deduction is made along the way and appears in the
    // final line as 12 points below what wins and draws give.
    UserMsgData().PointsDeductionPending = true;
    FinishLeagues({"SC3"});
    const LeagueInfo line = FindClub(clubID)->GetLeagueInfo();
    const int rank = FindClub(clubID)->GetCurrentRank();
    EXPECT_EQ(line.points, 3 * line.won + line.drawn - 12);
    EXPECT_TRUE(TickerTapeList::IsTickerTapePending(MessageType::AdminPointsDeducted));

    SaveAndReload();
    EXPECT_EQ(FindClub(clubID)->GetLeagueInfo(), line);
    EXPECT_EQ(FindClub(clubID)->GetCurrentRank(), rank);
}

TEST_F(Leagues, ASecondTierChampionHearsOfTitleAndPromotionOnlyWithTheLeaguesLastMatch)
{
    using enum Reward::RewardType;
    Club& club = TakeJob(UserRole::Director, &ClubIn(Country::England, 2));
    const auto rewarded = [](Reward::RewardType type) {
        return std::ranges::count(RewardsList::rewards, type, &Reward::rewardtype);
    };
    Fixtures ours;
    // All matches without the user's club are finished first, which makes the club's last match
    // the last of the whole league.
    for (Fixture* fixture : FixtureManager::GetAllFixturesForCompetition("E_2")) {
        if (fixture->Involves(club._clubID))
            ours.push_back(fixture);
        else
            Finish(*fixture);
    }
    for (Fixture* fixture : ours) {
        // Checked before each match: even if the title can no longer be lost, no reward may come
        // early.
        EXPECT_EQ(rewarded(WinLeague) + rewarded(Promotion), 0);
        const bool atHome = fixture->_homeTeam == &club;
        Finish(*fixture, atHome ? 3 : 0, atHome ? 0 : 3);
        CompetitionManager::CheckForCompetitionMessages(ResultCode::kWin, *fixture, club.GetCurrentRank(),
                                                        *Knockout::OpponentOf(club, *fixture), 2);
    }

    EXPECT_EQ(rewarded(WinLeague), 1);
    EXPECT_EQ(rewarded(Promotion), 1);
    EXPECT_TRUE(Newspaper::IsNewspaperHeadlinePending(NewsPaperHeadline::TeamwinsLeague));
    // One headline covers both events: the title is printed and the promotion is not, although
    // both rewards are given.
    EXPECT_FALSE(Newspaper::IsNewspaperHeadlinePending(NewsPaperHeadline::TeamPromoted));
    EXPECT_TRUE(AchievementManager::IsCompleted(Achievement::WinE2));
    EXPECT_TRUE(AchievementManager::IsCompleted(Achievement::SeasonUnbeaten));
    EXPECT_EQ(User().competitionHistoryManager.GetLeagueWinners("E_2")->back(), club._clubID);
}

TEST_F(Leagues, ANewSeasonsTableStandsByNameAndGivesEveryClubThePlaceItIsShownIn)
{
    PlayUntil(SeasonsEnd());
    const League& above = LeagueOf("E_2");
    // Found before the new season moves them. With 24 clubs and three going down, these are the
    // ranks above 21.
    const std::vector<Club*> relegated = Filter(above.GetLeagueTable(), [&](const Club* club) {
        return club->GetCurrentRank() > above.GetTeamCount() - above.GetRelegationCount(true);
    });
    DateManager::SetDate(Today().AddDays(1));
    // The date must already be in the new season when its fixtures are made.
    FixtureManager::GenerateFixtures(false);

    const std::vector<Club*> table = LeagueOf("E_3").GetLeagueTable();
    for (const Club* club : relegated)
        ASSERT_TRUE(Contains(table, club)) << club->_clubName << " went down into the league below";
    // No match has been played, so names alone decide the order, and each club's own rank must
    // agree with its line in the table.
    for (int i = 0; i < Count(table); ++i) {
        EXPECT_EQ(table[i]->GetCurrentRank(), i + 1) << table[i]->_clubName;
        if (i > 0) {
            EXPECT_TRUE(Utf8::AlphabeticalLess(table[i - 1]->_clubName, table[i]->_clubName))
                << table[i - 1]->_clubName << " before " << table[i]->_clubName;
        }
    }
}

TEST_F(Leagues, SeasonAfterSeasonEveryCompetitionEndsAndEveryLeagueKeepsItsSize)
{
    for (int season = 0; season < 3; ++season) {
        PlayUntil(SeasonsEnd());
        // Collects the clubs of each round as a set, so return legs and replays, which bring the
        // same clubs again, do not raise the count.
        std::map<std::pair<std::string, int>, std::set<Club*>> clubsOfRound;
        for (const Fixture* fixture : FixtureManager::GetAllFixtures()) {
            ASSERT_TRUE(fixture->_played) << fixture->_compID << " round " << fixture->_round;
            clubsOfRound[{fixture->_compID, fixture->_round}].insert({fixture->_homeTeam, fixture->_awayTeam});
        }
        for (const CupData* cup : CompetitionManager::Cups)
            for (int round = 1; round <= cup->GetRoundCount(); ++round)
                EXPECT_EQ(Count(clubsOfRound[{cup->_compID, round}]), 2 * cup->GetRound(round)->_matchCount)
                    << cup->_compID << " round " << round;

        std::set<Club*> inGroups;
        for (const auto& groupRound : {std::pair("UEFA_1", 3), std::pair("UEFA_2", 2), std::pair("COPA_1", 1)})
            inGroups.merge(clubsOfRound[groupRound]);
        EXPECT_EQ(inGroups.size(), 96u);
        EXPECT_EQ(User().uefaWinner, CompetitionManager::GetCompetitionWinner("UEFA_2")->_clubID);
        // Noted before the new fixtures are made, to compare with the winner the next season
        // remembers.
        const int cupWinner = CompetitionManager::GetCompetitionWinner("E_1C")->_clubID;

        // Each club's tier is recorded as its last one before the new season can change it.
        for (Club* club : AllClubs())
            club->_lastTier = club->_tier;
        DateManager::SetDate(Today().AddDays(1));
        ASSERT_NO_THROW(FixtureManager::GenerateFixtures(false)); // A league of the wrong size refuses to start.
        CompetitionManager::DrawContinentalCompetitions();
        EXPECT_EQ(User().GetDomCupWinner("E_1C"), cupWinner);
    }
}
