/*
 * Checks the helpers that turn game data into text and figures: country names, money, ages, work
 * permits, agents, portrait seeds, imported names and record lines. The expected strings and
 * numbers are written out in full, so they also document the exact format. Texts and the current
 * language are shared by the whole program, so a test that changes them puts them back, often
 * before it checks the strings it has collected. Most tests use the small world only for its date
 * and for the few records they add.
 */
#include "game/core/Utils.h"
#include "SmallWorldTest.h"
#include "base/Enums.h"
#include "game/career/ClubRecord.h"
#include "game/clubs/ClubHealth.h"
#include "game/clubs/finance/SponsorshipManager.h"
#include "game/core/AvatarSeed.h"
#include "game/core/NameImport.h"
#include "game/core/RecordFile.h"
#include "text/Localization.h"

namespace {

using UtilsTest = SmallWorldTest;

TEST_F(UtilsTest, CountriesAreNamedByTheirOwnTermsAndRegionsNotAtAll)
{
    // A copy of the English texts is kept because ReplaceTexts() changes them for every later test
    // as well.
    const Localization::Texts english = Localization::TextsOf("en-GB");
    Localization::ReplaceTexts("en-GB", {{"Guinea", "a"}, {"GuineaBissau", "b"}, {"USA", "c"}, {"Asia", "d"}});

    EXPECT_EQ(Utils::GetCountryString(Country::Guinea), "a");
    EXPECT_EQ(Utils::GetCountryString(Country::GuineaBissau), "b");
    EXPECT_EQ(Utils::GetCountryString(Country::US), "c");
    // Asia does have a text here, "d", so the empty result shows that a region is refused and not
    // merely missing from the texts.
    EXPECT_EQ(Utils::GetCountryString(Country::Asia), "");
    EXPECT_EQ(Utils::GetCountryString(static_cast<Country>(317)), "");

    Localization::ReplaceTexts("en-GB", english);
}

TEST_F(UtilsTest, TextsThatTakeNoValuesGoThroughTheFormatterAndTheOthersAreShownAsWritten)
{
    const Localization::Texts english = Localization::TextsOf("en-GB");
    // Doubled braces tell the two paths apart: the formatter turns {{P}} into {P}, while a text
    // shown as written keeps both pairs.
    Localization::ReplaceTexts("en-GB", {{"PrimaryPartner", "{{P}}"},
                                         {"scoreboardPartner", "{{S}}"},
                                         {"Digital Sponsorship Partner", "{{D}}"},
                                         {"TipsInjuriesPoor", "{{T}}"}});

    EXPECT_EQ(SponsorshipManager::GetSponsorShipTypeString(SponsorshipType::Partner1), "{P}");
    EXPECT_EQ(SponsorshipManager::GetPremiumAdTypeString(PremiumAdvertisingType::ScoreboardPartner), "{S}");
    EXPECT_EQ(SponsorshipManager::GetPremiumAdTypeString(PremiumAdvertisingType::DigitalPartner), "{{D}}");
    EXPECT_EQ(SponsorshipManager::GetSponsorShipTypeString(SponsorshipType::max), "");
    EXPECT_EQ(ClubHealth::GetHealthText(ClubHealth::HintType::Injuries, ClubHealth::Health::Poor), "{T}");

    Localization::ReplaceTexts("en-GB", english);
}

TEST_F(UtilsTest, YearsTurnOnTheDayOfTheYearSoALeapYearMovesABirthdayByADay)
{
    // 15 June is day 167 in the leap year 2000 but day 166 in 2023, so the 23rd year is full only
    // on 16 June 2023. The other way round, 1 March 2001 and 29 February 2024 are both day 60, and
    // the year is full a day before the calendar birthday.
    const struct {
        Date birth, today;
        int years;
    } kCases[] = {
        {{2000, 6, 15}, {2023, 6, 14}, 22}, {{2000, 6, 15}, {2023, 6, 15}, 22},   {{2000, 6, 15}, {2023, 6, 16}, 23},
        {{2000, 2, 29}, {2023, 2, 28}, 22}, {{2000, 2, 29}, {2023, 3, 1}, 23},    {{2001, 3, 1}, {2024, 2, 29}, 23},
        {{2000, 3, 1}, {2023, 3, 1}, 22},   {{1999, 12, 31}, {2024, 12, 30}, 25}, {{2001, 1, 1}, {2001, 12, 31}, 0}};
    for (const auto& c : kCases)
        EXPECT_EQ(Utils::GetYearsBetween(c.birth, c.today), c.years)
            << c.birth.ToShortString() << " " << c.today.ToShortString();
}

TEST_F(UtilsTest, TheYearsHoldFromTheLastDayTheyMovedOnToTheDayBeforeTheyMoveOnAgain)
{
    // Births over three years and a leap year, on every day of five years that hold two leap years.
    int wrong = 0;
    for (Date birth(1999, 1, 1); birth < Date(2001, 1, 1); birth = birth.AddDays(1)) {
        for (Date today(2022, 1, 1); today < Date(2027, 1, 1); today = today.AddDays(1)) {
            // The span includes its first day and excludes its last. For a birth on 15 June 2000,
            // the 23 years hold from 16 June 2023 until 15 June 2024, which is day 167 again in a
            // leap year.
            const auto [years, from, until] = Utils::GetYearsSpanBetween(birth, today);
            // Both ends are tried from both sides: a day before the start there is one year less,
            // and on the end day one more.
            const bool right = years == Utils::GetYearsBetween(birth, today) && from <= today && today < until &&
                               Utils::GetYearsBetween(birth, from) == years &&
                               Utils::GetYearsBetween(birth, from.AddDays(-1)) == years - 1 &&
                               Utils::GetYearsBetween(birth, until.AddDays(-1)) == years &&
                               Utils::GetYearsBetween(birth, until) == years + 1;
            // More than a million pairs of dates are tried, so the wrong ones are all counted but
            // only the first five are written out.
            if (!right && ++wrong <= 5)
                ADD_FAILURE() << birth.ToShortString() << " on " << today.ToShortString() << ": " << years << " from "
                              << from.ToShortString() << " until " << until.ToShortString();
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(UtilsTest, AWorkPermitNeedsARatingOrPromise)
{
    // A rating of 79 is enough by itself and 78 is not. With a rating of 70 the age decides: the
    // high potential helps at 19 but no longer at 21.
    for (const auto& [overall, age, granted] :
         {std::tuple{78, 25, false}, {79, 25, true}, {70, 19, true}, {70, 21, false}}) {
        Player& player = AddPlayer(overall, age);
        player._countryID = Country::Brazil;
        // AddPlayer() sets the potential equal to the overall rating, so it has to be raised
        // afterwards.
        player._potential = 90.7f;
        EXPECT_EQ(Utils::WillPlayerBeGrantedWorkPermit(player), granted) << overall << " at " << age;
    }
    // A rating of 40 would fail both tests above, yet this player of an English club, whose
    // country is left at its default, gets his permit.
    EXPECT_TRUE(Utils::WillPlayerBeGrantedWorkPermit(AddPlayer(40, 25, &AddClub())));
}

TEST_F(UtilsTest, AnOffendedAgentCalmsDownOverDays)
{
    Player& client = AddPlayer();
    client._preferredPlaystyle = 3;
    EXPECT_EQ(Utils::GetAgentName(client), "E.Verrick");
    EXPECT_EQ(Utils::GetAgentName(client, true), "R.Pellowe");

    Utils::ResetAllAgentsConfidenceInYou();
    Utils::DropAgentConfidenceOnAwfulBid(client);
    EXPECT_TRUE(Utils::HasAgentLostConfidenceInYou(PlayStyle::LongBall));
    // The first step from 45 to 60 is 15 points and the next only 1, so confidence comes back fast
    // and then slowly. Only the third of the four agents, the one for style 3, was offended.
    for (const int confidence : {45, 60, 61}) {
        Utils::UpdateAllAgentsConfidenceInYou();
        EXPECT_THAT(UserMorale().agentConfidenceInYou, testing::ElementsAre(70, 70, confidence, 70));
    }
}

TEST_F(UtilsTest, APortraitSeedPacksNineParts)
{
    const AvatarSeed chairwoman{1, 0, 12, 3, 5, 7, 4, 7, 3};
    EXPECT_EQ(chairwoman.GetSeed(), 262'608'113);
    // Unpacking and packing must be exact opposites, or stored seeds would show other faces.
    EXPECT_EQ(AvatarSeed::FromSeed(AvatarSeed::GetSeedForBoard(32)), chairwoman);
    // In -1 every bit is set, and 0x1FFF'FFFF is what remains: the nine parts fill 29 bits, and
    // those above are dropped.
    EXPECT_EQ(AvatarSeed::FromSeed(-1).GetSeed(), 0x1FFF'FFFF);
}

TEST_F(UtilsTest, RandomPortraitsSuitAgeAndRole)
{
    for (const Country country : EnumsBelow<Country::Max>()) {
        // StaffType::Max stands for a player, who at 39 still gets the young face and no
        // accessory. The coach of 65 gets the other age, with hair colours that the player cannot
        // have.
        const auto player = AvatarSeed::FromSeed(AvatarSeed::GetRandomSeed(country, 39, StaffType::Max));
        ASSERT_TRUE(player._ageID == 0 && player._hairColorID >= 2 && player._accessoryID == AvatarSeed::kNoAccessory);
        const auto coach = AvatarSeed::FromSeed(AvatarSeed::GetRandomSeed(country, 65, StaffType::HeadCoach));
        ASSERT_TRUE(coach._ageID == 1 && coach._hairColorID <= 1 && (coach._clothesID == 1 || coach._clothesID == 2));
    }
}

TEST_F(UtilsTest, NameImportSkipsADamagedFileAndInvalidColours)
{
    Club& club = AddClub();
    club._kitStyle = 2;
    club._color1 = club._color2 = "112233";
    Player& player = AddPlayer();
    Staff& staff = AddStaff(StaffType::Manager);

    // No record has the id 999, so the stranger must be passed over. The id 0 belongs to the first
    // record added.
    PersonName stranger{999, "Nobody", 1}, renamed{0, "N.New", 77};
    Club::EditorExportData rebranded{club._clubID, "New Town", "New Park", {99, "FF0000", "<b>red", ""}};
    Bytes cutShort = WriteRecords(std::vector{&renamed, &stranger});
    // Only the last byte is missing and the renamed player comes first in the file, yet he keeps
    // his old name: a damaged file is dropped whole, not read up to the break.
    cutShort.pop_back();
    files->Write("/data/PlayerNamesBinary.txt", cutShort);
    files->Write("/data/StaffNamesBinary.txt", WriteRecords(std::vector{&stranger, &renamed}));
    files->Write("/data/ClubNamesBinary.txt", Serialize(rebranded));

    DataManager::ImportNames();

    EXPECT_EQ(player._playerName, "A.Tester");
    // One line is logged, for the damaged file. The unknown id is passed over in silence, and the
    // two files after it are still imported.
    EXPECT_THAT(logged, testing::ElementsAre(testing::HasSubstr("PlayerNamesBinary.txt")));
    EXPECT_EQ(std::tie(staff._name, staff._avatarID), std::tuple("N.New", 77));
    // Each value is judged by itself: the kit style 99 and the second colour are refused and the
    // old ones stay, while the name and the first colour are taken over.
    EXPECT_EQ(std::tie(club._clubName, club._kitStyle, club._color1, club._color2),
              std::tuple("New Town", 2, "FF0000", "112233"));
}

TEST_F(UtilsTest, MoneyIsGroupedAndADebtTakesTheMinusBeforeTheSymbol)
{
    // U+2212 is a true minus sign, and the word joiner U+2060 after it keeps a line from breaking
    // before the symbol. Three billion does not fit into 32 bits, hence the 64-bit amounts.
    for (const auto& [amount, text] : {std::pair<std::int64_t, std::string>{0, "£0"},
                                       {950, "£950"},
                                       {1'900, "£1,900"},
                                       {-1'900, "\u2212\u2060£1,900"},
                                       {-50, "\u2212\u2060£50"},
                                       {221'000'000, "£221,000,000"},
                                       {-3'000'000'000LL, "\u2212\u2060£3,000,000,000"}})
        EXPECT_EQ(Utils::GetFormattedCurrency(amount), text) << amount;
}

// "Our supporters were brought up on a long ball game": English names a style in lower case inside a sentence, and
// German, which sets it off in quotes, keeps its capitals.
TEST_F(UtilsTest, AStyleInsideASentenceIsWrittenTheWayTheLanguageWritesIt)
{
    EXPECT_EQ(Utils::GetPlayingStyleString(3), "Long ball");
    EXPECT_EQ(Utils::GetPlayingStyleInSentence(3), "long ball");
    Localization::SetLanguage("de-DE");
    const std::string german = Utils::GetPlayingStyleInSentence(1);
    // The language goes back before the check, so it is restored whatever the check finds.
    Localization::SetLanguage("en-GB");
    EXPECT_EQ(german, "Kurzpass");
}

TEST_F(UtilsTest, MoneyIsGroupedTheWayTheLanguageGroupsNumbers)
{
    Localization::SetLanguage("de-DE");
    const std::string german = Utils::GetFormattedCurrency(1'484'184) + " " + Utils::GetFormattedCurrency(-1'900);
    const std::string germanPrice = Utils::GetFormattedPriceCurrency(22.5f);
    Localization::SetLanguage("fr-FR");
    const std::string french = Utils::GetFormattedCurrency(1'484'184);
    Localization::SetLanguage("pt");
    const std::string portuguese = Utils::GetFormattedCurrency(-1'900);
    Localization::SetLanguage("en-GB");
    // The symbol stands where the language writes it, a debt's minus sign in front of all.
    EXPECT_EQ(german, "1.484.184\u00A0£ \u2212\u20601.900\u00A0£");
    EXPECT_EQ(germanPrice, "22,50\u00A0£");
    EXPECT_EQ(french, "1\u202F484\u202F184\u00A0£");
    EXPECT_EQ(portuguese, "\u2212\u2060£1.900");
}

// A cup game counts among the results but not in the league average, and the
// line says which games the average is of.
TEST_F(UtilsTest, TheRecordLineAveragesLeaguePointsOnly)
{
    ClubRecord record;
    // The second argument marks a league game. Three points for the win and one for the draw make
    // 4 from 3 league games, 1.33, while the cup defeat shows only in P 4 and L 2.
    record.AddResult(1, true, 2, 0);
    record.AddResult(0, true, 1, 1);
    record.AddResult(-1, true, 0, 1);
    record.AddResult(-1, false, 0, 3);
    EXPECT_EQ(Utils::GetRecordAsString(&record),
              "Competitive games: P 4  W 1  D 1  L 2 · 1.33 points a game in 3 league games");
}

// Before a first league game there is no rate to give, even after a cup tie.
TEST_F(UtilsTest, TheRecordLineSaysWhenNoLeagueGameHasBeenPlayed)
{
    ClubRecord cupOnly;
    cupOnly.AddResult(-1, false, 0, 3);
    EXPECT_EQ(Utils::GetRecordAsString(&cupOnly), "Competitive games: P 1  W 0  D 0  L 1 · No league game yet");
    const ClubRecord none;
    EXPECT_EQ(Utils::GetRecordAsString(&none), "Competitive games: P 0  W 0  D 0  L 0 · No league game yet");
    // A null record reads like an empty one, so callers without a record need no check of their
    // own.
    EXPECT_EQ(Utils::GetRecordAsString(nullptr), "Competitive games: P 0  W 0  D 0  L 0 · No league game yet");
}

} // namespace
