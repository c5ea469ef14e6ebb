/*
 * Checks the data a new career starts from, once for each of the two data sets. The StartingWorld
 * fixture starts the career in its constructor, and the tests then walk the clubs, staff and
 * players and hold them to limits on squads, wages, contracts, ratings, honours and crests.
 * SCOPED_TRACE or a streamed name tells which record broke a limit. The plain Crests tests at the
 * end need no career: they build bare clubs to show what the two crest comparisons used on the
 * real clubs count as alike.
 */
#include "base/Lists.h"
#include "base/RecordIo.h"
#include "game/clubs/Club.h"
#include "game/clubs/Crests.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/competitions/CompetitionHistoryManager.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/squad/SquadController.h"
#include "game/squad/staff/StaffController.h"
#include "support/WorldTest.h"

#include <map>

namespace {

// The club with this id is passed over by the squad, wage and contract tests, whose limits are not
// meant for it.
constexpr int kYouthPool = 159;

class StartingWorld : public GameTest, public testing::WithParamInterface<int> {
protected:
    StartingWorld() { StartCareer(GetParam()); }
};

} // namespace

TEST_P(StartingWorld, EveryClubCanFieldALegalSideUnderItsOwnManager)
{
    for (Club* club : AllClubs()) {
        if (club->_clubID == kYouthPool)
            continue;
        SCOPED_TRACE(club->_clubName);
        const std::vector<Player*>& squad = club->Squad().allPlayers;
        // The other branch of each country rule below is set so that it cannot fail: at least 0
        // national players, and at most 25 non-EU players in a squad of at most 25.
        EXPECT_THAT(Count(squad), testing::AllOf(testing::Ge(22), testing::Le(25)));
        EXPECT_GE(CountIf(squad, [](Player* player) { return player->_position == PlayingPosition::GK; }), 2);
        EXPECT_FALSE(club->GetManager()->IsCaretaker());
        EXPECT_NEAR(club->GetManager()->GetRating(), club->GetClubRating(), 8);
        EXPECT_GE(club->GetNumNationalPlayers(), club->_countryID == Country::Germany ? 12 : 0);
        EXPECT_LE(club->GetNumNonEUPlayers(), IsOneOf(club->_countryID, Country::France, Country::Spain) ? 6 : 25);
    }
}

TEST_P(StartingWorld, EveryClubCanPayItsSquadAndHasAGroundToGrowFrom)
{
    for (Club* club : AllClubs()) {
        if (club->_clubID == kYouthPool)
            continue;
        SCOPED_TRACE(club->_clubName);
        float leastWages = 0;
        std::set<std::string> surnames;
        for (const Player* player : club->Squad().allPlayers) {
            leastWages += player->GetMinimumWage();
            // Dropping the first two characters leaves what is compared as the surname. A name
            // shorter than two characters would make substr throw.
            surnames.insert(player->_playerName.substr(2));
        }
        EXPECT_LE(leastWages, club->Finances().GetWeeklyWageBudget());
        // The set keeps one copy of each surname, so the limit allows a single repeat: 24 players
        // with 23 different surnames pass, with 22 they fail.
        EXPECT_GE(Count(surnames), club->Squad().GetPlayerCount() - 1);
        EXPECT_THAT(club->_fanbase, testing::AllOf(testing::Ge(Club::minFanbase), testing::Le(Club::maxFanbase)));
        EXPECT_LE(club->_stadiumLevel, 30);
        EXPECT_GE(club->_trainingLevel, club->_youthLevel);
    }
}

// A world whose contracts all end in the same summers changes half its managers in those and hardly any in the others.
TEST_P(StartingWorld, TheBackRoomsContractsEndInEqualShareOverTheNextTwoSummers)
{
    // Keyed by years from now. Reading a missing key gives 0, so a year in which no contract ends
    // still compares correctly below.
    std::map<int, int> endingIn;
    int employed = 0;
    for (const Club* club : AllClubs()) {
        if (club->_clubID == kYouthPool)
            continue;
        for (const Staff* staff : club->Staffing().GetAllStaff()) {
            // The list can hold null entries, which count as nobody employed.
            if (!staff)
                continue;
            ++employed;
            ++endingIn[staff->GetContractExpiryYear() - Today().Year()];
        }
    }
    ASSERT_GT(employed, 0);
    // The two sums being equal also proves that no contract ends this year or later than two years
    // on.
    EXPECT_EQ(endingIn[1] + endingIn[2], employed);
    // With 400 employed, between 160 and 240 contracts must end in the first year.
    EXPECT_NEAR(endingIn[1], employed / 2, employed / 10);
}

TEST_P(StartingWorld, ABeginnerHasPlentyOfClubsToChooseFrom)
{
    // The league is tested first, so a club without one is never put to CanApplyForJob.
    const auto isOpen = [](const Club* club) { return club->GetCurrentLeague() && User().CanApplyForJob(*club); };
    EXPECT_GE(CountIf(AllClubs(), isOpen), 80);
}

TEST_P(StartingWorld, StoredRatingsAgreeWithTheSkillsAndEveryNationHasAnInternational)
{
    std::map<Country, float> best;
    for (const Player* stored : AllPlayers()) {
        // The ratings are worked out again on a copy, so the stored player stays as loaded and can
        // be compared with the result.
        Player player = *stored;
        player.UpdateOverallRating();
        ASSERT_EQ(player._overall, stored->_overall) << player._pID;
        ASSERT_EQ(player.GetSettledPosition(), stored->_position) << player._pID;
        ASSERT_GE(player._potential, player._overall) << player._pID;
        // A nation starts from 0 here, so one without any player fails the check for 68 below
        // instead of being passed over.
        best[player._countryID] = std::max(best[player._countryID], player._overall);
    }
    for (const Country nation : {Country::Burundi, Country::Iceland, Country::Panama, Country::China, Country::Ireland,
                                 Country::SaudiArabia, Country::Madagascar, Country::NorthernIreland})
        EXPECT_GE(best[nation], 68);
}

TEST_P(StartingWorld, TheHonoursRollNamesOnlyClubsThatExist)
{
    CompetitionHistoryManager roll;
    EXPECT_EQ(Deserialize(roll, Platform::ReadPackagedFile("HonoursRoll.zef")), 6946u);
    // Joins the cup winners to the league winners so that one loop looks up both.
    Append(roll.leagueWinners, roll.cupWinners);
    int defunct = 0;
    for (const auto& winners : roll.leagueWinners)
        defunct += CountIf(winners, [](int id) { return !FindClub(id); });
    // The count is exact and goes by entries, not by different clubs: an id without a club that
    // stands in the roll twice counts twice. One more unknown id anywhere in the roll makes this
    // fail.
    EXPECT_EQ(defunct, 24);
}

// Clubs go up and down, so no two of a country's leagues may either.
TEST_P(StartingWorld, NoTwoClubsOfACountrysLeaguesWearCrestsThatCouldBeTakenForEachOther)
{
    std::map<Country, std::vector<const Club*>> pyramids;
    for (const Club* club : AllClubs()) {
        if (club->GetCurrentLeague())
            pyramids[club->_countryID].push_back(club);
    }
    // Guards against an empty comparison: without clubs in leagues the loops below would pass
    // without testing anything.
    EXPECT_GT(Count(pyramids), 10);
    for (const auto& [country, clubs] : pyramids) {
        // The second iterator starts one past the first, so each pair is compared once and no club
        // with itself.
        for (auto one = clubs.begin(); one != clubs.end(); ++one) {
            for (auto other = std::next(one); other != clubs.end(); ++other)
                EXPECT_FALSE(Crests::LookAlike(**one, **other)) << (*one)->_clubName << " and " << (*other)->_clubName;
        }
    }
}

// The charge is too small to read in a table's row, so within one league the colours and the outline must differ.
TEST_P(StartingWorld, NoTwoClubsOfALeagueWearCrestsOfOneOutlineInMuchTheSameColours)
{
    // Grouped by the league itself and not by country, so clubs in different divisions are not
    // held to this stricter rule.
    std::map<const League*, std::vector<const Club*>> leagues;
    for (const Club* club : AllClubs()) {
        if (club->GetCurrentLeague())
            leagues[club->GetCurrentLeague()].push_back(club);
    }
    for (const auto& [league, clubs] : leagues) {
        for (auto one = clubs.begin(); one != clubs.end(); ++one) {
            for (auto other = std::next(one); other != clubs.end(); ++other)
                EXPECT_FALSE(Crests::LookClose(**one, **other)) << (*one)->_clubName << " and " << (*other)->_clubName;
        }
    }
}

TEST(Crests, AlikeMeansTheSameChargeInMuchTheSameColours)
{
    // Only the id and the two colours are set, as the comparison is tried on these alone. A crest
    // made inside an expectation lives until that statement ends, long enough for the reference to
    // it.
    const auto crest = [](int id, const char* first, const char* second) {
        auto club = std::make_unique<Club>();
        club->_clubID = id;
        club->_color1 = first;
        club->_color2 = second;
        return club;
    };
    const auto greenAndGold = crest(10, "0B7A3E", "FACC15");
    // Ids that lie kCharges apart share a charge, while the next id, 11, has another.
    const int sameCharge = 10 + Crests::kCharges;
    EXPECT_TRUE(Crests::LookAlike(*greenAndGold, *crest(sameCharge, "14532D", "F4C95D")));  // deeper green, paler gold
    EXPECT_TRUE(Crests::LookAlike(*greenAndGold, *crest(sameCharge, "FACC15", "0B7A3E")));  // the colours swapped
    EXPECT_FALSE(Crests::LookAlike(*greenAndGold, *crest(sameCharge, "0B7A3E", "FFFFFF"))); // green and white
    EXPECT_FALSE(Crests::LookAlike(*greenAndGold, *crest(sameCharge, "C8102E", "FACC15"))); // red and gold
    EXPECT_FALSE(Crests::LookAlike(*greenAndGold, *crest(11, "0B7A3E", "FACC15")));         // another charge
}

TEST(Crests, CloseMeansOneKindOfOutlineInMuchTheSameColoursWhateverTheCharge)
{
    const auto crest = [](int id, const char* first, const char* second) {
        auto club = std::make_unique<Club>();
        club->_clubID = id;
        club->_color1 = first;
        club->_color2 = second;
        return club;
    };
    // Designs from 1: the outline is the design's remainder by the number of outlines.
    const auto withOutline = [](int outline, int charge) {
        // The search has no upper end, so it returns only if some design has the wanted outline
        // with a charge other than the one given. Passing -1 is the way to ask for the outline
        // alone.
        for (int id = 0;; ++id) {
            const int design = Crests::DesignOf(id);
            if (Crests::OutlineOf(design) == outline && Crests::ChargeOf(design) != charge)
                return id;
        }
    };
    // 2 and 8 are different outlines that must count as one kind; 1 must count as another kind.
    constexpr int kShield = 2, kOtherShield = 8, kRoundel = 1;
    const auto greenAndGold = crest(withOutline(kShield, -1), "0B7A3E", "FACC15");
    // The other crests avoid this charge, so a match below can come only from outline and colours.
    const int charge = Crests::ChargeOf(Crests::DesignOf(greenAndGold->_clubID));
    EXPECT_TRUE(Crests::LookClose(*greenAndGold, *crest(withOutline(kOtherShield, charge), "14532D", "F4C95D")));
    EXPECT_TRUE(Crests::LookClose(*greenAndGold, *crest(withOutline(kOtherShield, charge), "FACC15", "0B7A3E")));
    // The colours are identical here, so the outline alone must tell the two apart. In the next
    // line the outline is of the same kind and one colour differs.
    EXPECT_FALSE(Crests::LookClose(*greenAndGold, *crest(withOutline(kRoundel, charge), "0B7A3E", "FACC15")));
    EXPECT_FALSE(Crests::LookClose(*greenAndGold, *crest(withOutline(kOtherShield, charge), "1D4ED8", "FACC15")));
}

// Runs each StartingWorld test twice, with 1 and then 2 handed to StartCareer.
INSTANTIATE_TEST_SUITE_P(BothDataSets, StartingWorld, testing::Values(1, 2));
