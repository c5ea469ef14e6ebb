/*
 * Plays the continental cups from the qualifying places of each country to the final and checks
 * who is let in, where losers go and what is paid. The draw fills the qualifying rounds, and the
 * groups follow once the qualifiers are decided, so most tests finish UEFA_1 rounds 1 and 2 and
 * UEFA_2 round 1 before they look at a group. Results are set through the season fixture's
 * helpers, and the three cup objects are read directly. Several tests reload the competitions
 * halfway to show that a load loses nothing.
 */
#include "SeasonFixture.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/competitions/continental/ChampionsLeague.h"
#include "game/competitions/continental/CopaLibertadores.h"
#include "game/competitions/continental/EuropaLeague.h"
#include "game/competitions/continental/Qualification.h"

#include <fmt/format.h>

using Qualification::ClubOfRank;

namespace {

class Continental : public SeasonFixture {
protected:
    // Collects the distinct clubs in a cup's groups. Places not yet filled hold a null club, which
    // is removed, so an undrawn cup gives an empty set and a club entered twice counts once.
    static std::set<Club*> GroupClubs(const ContinentalCup& cup)
    {
        std::set<Club*> clubs;
        for (int group = 0; group < ContinentalCup::kGroupCount; ++group)
            for (const CupEntry& entry : cup.GetGroup(group))
                clubs.insert(entry._club);
        clubs.erase(nullptr);
        return clubs;
    }

    // Writes each group place of the three cups as club ID, points and matches played, with 0 for
    // an empty place. Two such texts are equal only if the order within the groups is equal too.
    static std::string Standings()
    {
        std::string text;
        for (const ContinentalCup* cup : std::initializer_list<ContinentalCup*>{&top, &second, &americas}) {
            text += fmt::format("\n{}:", cup->_compID);
            for (int group = 0; group < ContinentalCup::kGroupCount; ++group)
                for (const CupEntry& entry : cup->GetGroup(group))
                    text += fmt::format(" {}={}/{}", entry._club ? entry._club->_clubID : 0, entry._info.points,
                                        entry._info.played);
        }
        return text;
    }

    // Decides the qualifiers of both cups, after which their groups can be drawn. Tests that need
    // a certain result in these rounds set it before the call.
    static void Qualify()
    {
        FinishAll(Round("UEFA_1", 1));
        FinishAll(Round("UEFA_1", 2));
        FinishAll(Round("UEFA_2", 1));
    }

    static inline ChampionsLeague& top = CompetitionManager::ChampsLeague;
    static inline EuropaLeague& second = CompetitionManager::EuroLeague;
    static inline CopaLibertadores& americas = CompetitionManager::Copa;
};

} // namespace

TEST_F(Continental, HoldersAndCupWinnersHandTheirLeaguePlacesDown)
{
    const auto portuguese = [](int rank) { return ClubOfRank(Country::Portugal, rank); };
    User().champsWinner = portuguese(5)->_clubID;
    User().uefaWinner = portuguese(2)->_clubID;
    User().SetDomCupWinner("P_1C", portuguese(8)->_clubID);
    // The holder in rank 2 has a place of his own, so the country's three places go to ranks 1, 3
    // and 4.
    EXPECT_EQ(ChampionsLeague::GetQualifyingTeam(Country::Portugal, 3), portuguese(4));
    // Rank 4 went to the first cup and rank 5 is a holder, so this place falls to rank 6. Once
    // rank 6 is also the cup winner, it moves on to 7.
    EXPECT_EQ(EuropaLeague::GetQualifyingTeam(Country::Portugal, 4), portuguese(6));
    User().SetDomCupWinner("P_1C", portuguese(6)->_clubID);
    EXPECT_EQ(EuropaLeague::GetQualifyingTeam(Country::Portugal, 4), portuguese(7));
}

TEST_F(Continental, TheGroupsAreFilledWhoeverHoldsTheCups)
{
    const std::pair<Country, Country> holders[] = {{Country::England, Country::England},
                                                   {Country::Norway, Country::Cyprus},
                                                   {Country::Belgium, Country::Spain},
                                                   {Country::Turkey, Country::Wales}};
    for (const auto& [first, other] : holders) {
        User().champsWinner = ClubOfRank(first, 1)->_clubID;
        // Two holders from one country must still be two clubs, so the second is then taken from
        // rank 2.
        User().uefaWinner = ClubOfRank(other, first == other ? 2 : 1)->_clubID;
        // Every pass needs new fixtures before the draw, because the pass before has played its
        // qualifiers.
        FixtureManager::GenerateFixtures(true);
        CompetitionManager::DrawContinentalCompetitions();
        Qualify();
        std::set<Club*> clubs = GroupClubs(top);
        EXPECT_TRUE(clubs.contains(FindClub(User().champsWinner)));
        clubs.merge(GroupClubs(second));
        // Each cup has 32 group places, so 64 distinct clubs mean that no place is empty and no
        // club is in both cups.
        EXPECT_EQ(clubs.size(), 64u) << EnumName(first) << " and " << EnumName(other);
    }
}

TEST_F(Continental, AQualifierCalledUpAsASpareDoesNotPlayInBothCupsGroups)
{
    Club* spare = ClubOfRank(Country::Romania, 2);
    // Leaves Poland and Sweden with their champions alone and Romania with its champion and the
    // spare. Since that champion holds the second cup, the spare is the one left to be called up.
    for (Club* club : AllClubs())
        if (club != spare && club->_lastSeasonRank > 1 &&
            IsOneOf(club->GetCountry(), Country::Poland, Country::Sweden, Country::Romania))
            club->_countryID = Country::Japan;
    User().uefaWinner = ClubOfRank(Country::Romania, 1)->_clubID;
    CompetitionManager::DrawContinentalCompetitions();
    for (Fixture* leg : Round("UEFA_2", 1))
        Finish(*leg, 1, leg->_awayTeam == spare ? 2 : 0);
    Qualify();
    EXPECT_TRUE(GroupClubs(top).contains(spare));
    EXPECT_FALSE(GroupClubs(second).contains(spare));
}

TEST_F(Continental, ACountryThatRunsOutOfClubsLeavesItsPlaceToOthers)
{
    const std::vector<Club*> bolivians = Qualification::InOrderOfMerit(Country::Bolivia);
    // One Bolivian club remains, and it enters as the holder, so the country has nobody left for
    // its other places.
    for (Club* club : std::span(bolivians).subspan(1))
        club->_countryID = Country::Japan;
    User().copaWinner = bolivians[0]->_clubID;
    americas.Initialise();
    EXPECT_EQ(GroupClubs(americas).size(), 32u);
}

TEST_F(Continental, TheSecondCupsGroupsWaitForTheLastQualifierOfEitherCup)
{
    // Each cup in turn supplies the qualifier that is played last, since the second cup's groups
    // depend on both.
    for (const auto& [lastID, lastRound] : {std::pair("UEFA_1", 2), std::pair("UEFA_2", 1)}) {
        FixtureManager::GenerateFixtures(true);
        CompetitionManager::DrawContinentalCompetitions();
        // The match is remembered by its ID, as it is looked up again after the reload.
        const int lastGame = Round(lastID, lastRound).back()->_gameID;
        for (const auto& [id, round] : {std::pair("UEFA_1", 1), std::pair("UEFA_1", 2), std::pair("UEFA_2", 1)})
            FinishAll(Filter(Round(id, round), [&](const Fixture* leg) { return leg->_gameID != lastGame; }));

        ReloadCompetitions();
        EXPECT_EQ(second.GetCurrentRound(), 1);
        EXPECT_TRUE(GroupClubs(second).empty());

        Finish(*FixtureManager::GetFixture(lastGame), 9, 0);
        // The round moves from 1 to 2 as soon as the last result is in, without any further call.
        EXPECT_EQ(second.GetCurrentRound(), 2);
        const std::set<Club*> drawn = GroupClubs(second);
        // Winners of the second cup's own qualifiers get in, and so do the losers of the first
        // cup's last qualifying round.
        for (const Tie& tie : Knockout::PlayedTies("UEFA_2", 1, ""))
            EXPECT_TRUE(drawn.contains(tie.Winner()) && !drawn.contains(tie.Loser()));
        for (const Tie& tie : Knockout::PlayedTies("UEFA_1", 2, ""))
            EXPECT_TRUE(drawn.contains(tie.Loser()));
    }
}

TEST_F(Continental, AwayGoalsDecideKnockoutTiesButNotQualifiers)
{
    // Sets up a tie that is level at 2-2: the first leg ends 2-1 and the return stands at 1-0 for
    // the other club, which alone has an away goal. A round lists its first legs before its return
    // legs, so the partner of leg 0 is at half the size. The return's score is written directly
    // because the match must still be open when extra time is asked about.
    const auto goesToExtraTime = [](int round) {
        const Fixtures legs = Round("UEFA_1", round);
        Fixture& returnLeg = *legs[legs.size() / 2];
        Finish(*legs[0], 2, 1);
        returnLeg._homeScore = 1;
        return CompetitionManager::GoToExtraTime(returnLeg);
    };
    EXPECT_TRUE(goesToExtraTime(1));
    Qualify();
    FinishAll(Round("UEFA_1", 3));
    EXPECT_FALSE(goesToExtraTime(4));

    const Fixtures legs = Round("UEFA_1", 4);
    // Leg 8 is the return of leg 0, which ended 2-1. This 1-0 makes it 2-2, and the away goal
    // sends the visitors of leg 0 through, so they have one home leg in round 5.
    Finish(*legs[8], 1, 0);
    FinishAll(legs);
    EXPECT_EQ(CountIf(Round("UEFA_1", 5), [&](Fixture* leg) { return leg->_homeTeam == legs[0]->_awayTeam; }), 1);
}

TEST_F(Continental, AnUnbeatenWinnerOfTheSecondCupCollectsEveryPrize)
{
    Qualify();
    Club* club = second.GetGroup(0)[0]._club;
    FinishAll(Round("UEFA_1", 3));
    // Taken after the qualifiers, so that the difference below holds nothing but what rounds 2 to
    // 7 paid.
    const int before = club->Finances()._twCompetitionIncome;
    for (int round = 2; round <= 7; ++round)
        for (Fixture* match : Round("UEFA_2", round))
            Finish(*match, 1, match->_awayTeam == club ? 2 : 0);
    EXPECT_EQ(User().uefaWinner, club->_clubID);
    EXPECT_EQ(club->Finances()._twCompetitionIncome - before,
              6 * 570'000 + 1'000'000 + 500'000 + 1'500'000 + 2'400'000 + 8'500'000);
    // A group winner passes over round 3 and comes back in round 4, so that round must not involve
    // it.
    for (const Fixture* leg : Round("UEFA_2", 3))
        EXPECT_FALSE(leg->Involves(club->_clubID));
}

TEST_F(Continental, LoadingBeforeOrAfterTheUsersMatchChangesNothing)
{
    // The reigning champion is sure of a place in the groups, which gives the user matches of his
    // own to load around.
    const int usersClub = TakeJob(UserRole::Director, FindClub(User().champsWinner))._clubID;
    // An ASSERT inside the lambda ends the lambda alone, so the season is played on after a
    // difference.
    const auto expectSameAfterLoad = [] {
        const std::string before = Standings();
        ReloadCompetitions();
        ASSERT_EQ(Standings(), before) << Today().ToShortString();
    };
    const auto todaysMatches = [&](bool users) {
        return Filter(FixtureManager::GetFixturesForDate(Today()), [&](const Fixture* match) {
            const bool isContinental = match->_compID.starts_with("UEFA") || match->_compID == "COPA_1";
            return isContinental && match->Involves(usersClub) == users;
        });
    };
    for (const Date end = SeasonsEnd(); Today() < end; DateManager::SetDate(Today().AddDays(1))) {
        // The other clubs' matches come first and the user's after them, with a load after each
        // half, so the state in the middle of a match day is tested too.
        for (bool users : {false, true}) {
            if (const Fixtures matches = todaysMatches(users); !matches.empty()) {
                FinishAll(matches);
                expectSameAfterLoad();
            }
        }
    }
    for (const char* id : {"UEFA_1", "UEFA_2", "COPA_1"})
        EXPECT_NE(CompetitionManager::GetCompetitionWinner(id), nullptr) << id;
}

TEST_F(Continental, AResetForgetsTheGroups)
{
    CompetitionManager::HardReset();
    EXPECT_TRUE(GroupClubs(americas).empty());
    EXPECT_EQ(top.GetCurrentRound(), 0);
}

TEST_F(Continental, TheCopaDrawNotesAClashItsRuleAllowsWithoutCallingItAnError)
{
    // The callback writes into this vector, so it is declared before the connection and outlives
    // it.
    std::vector<std::pair<Log::Level, std::string>> lines;
    const Connection logging =
        Log::Written().Connect([&](Log::Level level, const std::string& line) { lines.emplace_back(level, line); });
    int clashes = 0;
    // The draw is random and one season may bring no clash, so five are drawn.
    for (int season = 0; season < 5; ++season) {
        americas.Initialise();
        for (int group = 0; group < ContinentalCup::kGroupCount; ++group) {
            std::vector<Country> countries;
            for (const CupEntry& entry : americas.GetGroup(group)) {
                // Each club that meets an earlier one of its own country counts once: three from
                // one country in a group make two clashes.
                clashes += Contains(countries, entry._club->GetCountry());
                countries.push_back(entry._club->GetCountry());
            }
        }
    }
    // Without a single clash the final comparison would be 0 with 0 and prove nothing.
    ASSERT_GT(clashes, 0) << "the draws made no clash to note";
    int noted = 0;
    for (const auto& [level, line] : lines) {
        EXPECT_NE(level, Log::Level::Error) << line;
        noted += line.find("same COPA group") != std::string::npos;
    }
    EXPECT_EQ(noted, clashes);
}
