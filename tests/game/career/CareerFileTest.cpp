/*
 * Fixes the saved form of a career, byte by byte. Helper functions lay a complete record by hand,
 * with the club record and the message memory nested inside it, and the tests read it into a
 * ZEFUser, check fields picked from all over it and write it back. The order of calls in the
 * helpers is the order of the format, so a field added to the record needs its value at the same
 * place here. The other tests cover records cut short, unset values and a list too long to be
 * saved whole.
 */
#include "game/calendar/DateManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/HandLaidRecord.h"
#include "game/core/DataManager.h"
#include "support/DeviceTest.h"

namespace {

using testing::ElementsAre;

class CareerFile : public DeviceTest {
protected:
    CareerFile()
    {
        // Clears the shared game data before each test, and sets the day after that, so that no
        // test starts from what another has left.
        DataManager::Instance().ResetDataForRestart();
        DateManager::SetDate(Date(2025, 3, 4));
    }
};

// Every number is its field's place in the record, so that two fields cannot be swapped unnoticed.
Bytes ClubRecordBytes(std::string_view endDate)
{
    // Texts take a place in the count as well: the nine numbers are followed by two dates at 10
    // and 11, so the next number is 12, and "Scorer" is the 30th field.
    HandLaidRecord record;
    // Dates are written month first, so "1/2/2024" is 2 January. An empty end date marks a spell
    // that is still going on and is read as no value.
    record.I32({1, 2, 3, 4, 5, 6, 7, 8, 9}).Text({"6/7/2022", endDate});
    record.I32({12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}).Text({"Scorer"});
    record.I32({31, 32, 33, 34, 35, 36, 37}).Text({"Stalwart"}).I32({39, 40}).Text({"Veteran"});
    record.I32({42, 43}).Text({"Bought"}).I32({45, 46}).Text({"Sold"});
    return record.I32({48, 49, 50, 51, 52, 53}).Text({"Winner"}).F32(2.5f).Data();
}

Bytes MessageMemoryBytes()
{
    // i: 32 bits, c: 8 bits, b: flag, f: real, t: text, l: list of ids, n: headlines, e and z: enumerations.
    constexpr std::string_view kWidths = "iibbiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiniiiiiiibiiiiibbiiiiiiiiii"
                                         "ibiibzbiiiiiiiiibiillcccecccfbeibbiciiiiiiliiibicbcbiciictttiiccl";
    HandLaidRecord record;
    // Counts from 1, so a letter's position in the string is also the value written for it and the
    // one the test below expects.
    int place = 0;
    for (char width : kWidths) {
        ++place;
        switch (width) {
        case 'i': record.I32({place}); break;
        // A signed byte ends at 127, so places from 100 on lose their hundreds: 101 is written as
        // 1.
        case 'c': record.I8({place % 100}); break;
        // A flag can only say whether its place is odd.
        case 'b': record.I8({place % 2}); break;
        case 'f': record.F32(1.5f); break;
        case 't': record.Text({std::to_string(place)}); break;
        // One entry behind a 16-bit count, so that the reader has to go through the entry as well
        // as the count.
        case 'l': record.I16({1}).I32({place}); break;
        case 'n': record.I16({1}).Block(NewspaperData{}); break;
        case 'e': record.I8({2}); break;
        case 'z': record.I32({3}); break;
        }
    }
    return record.Data();
}

Bytes CareerBytes()
{
    HandLaidRecord record;
    // The numbers again follow the places of the fields, except where a field gets a value chosen
    // for it, such as the 308 in fifth place.
    record.Text({"Ada", "Stone", "Welsh", "3/4/2025"}).I16({308}).I32({6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
    record.F32(61.5f).I32({19, 120}).I8({2}).F32(0.25f).I32({23, 24, 25}).I8({1, 0, 1}).Text({"Tuesday"});
    record.I32({3}).I8({1}).I32({32});
    // Parts passed to Block as objects are not spelled out field by field here, unlike the club
    // records.
    record.I8({1}).Block(ConstructionJob(9, ConstructionType::academy, 30, 4, false));
    // Three club records in a row: the first two stand alone and have no end date, while the third
    // is the single entry of the list of past spells, behind its count.
    record.Raw(ClubRecordBytes("")).Raw(ClubRecordBytes("")).I16({1}).Raw(ClubRecordBytes("1/2/2024"));
    record.Block(TargetsController{}).I32({38, 39, 40}).I8({1}).Text({"E_1C"}).I32({41}).I32({2, 43, 44});
    record.Zeros(106).I8({1}).Zeros(99 * 2).Text({"My Cup"}).I32({47, 48, 49, 50, 51, 52}).I8({1}).I32({2});
    record.I8({1}).I16({500, 20}).I8({7}).I32({56}).I8({1}).Text({"E_1"}).I32({2023});
    record.I8({0}).I8({1, 0, 0, 0, 0, 0, 1}).I32({1, 61}).I32({1, 308});
    record.Block(FanbaseCampaignController{}).Block(CompetitionHistoryManager{}).I8({1, 0}).I32({2, 1, 69, 70});
    record.Raw(MessageMemoryBytes()).Zeros(68);
    // Lists do not all count in the same width: some have a 32-bit count and some a 16-bit one,
    // and a wrong width would shift all that follows.
    record.I32({1, 501}).I16({1}).I32({90, 2, 1}).I8({1}).F32(7.5f);
    // One loan offer, whose last value, 1'500, is read back as its highest bid.
    record.I32({1}).I32({502, 33, 3, 12, 1'000, 50, 1'500});
    record.I32({1}).Text({"E_2"}).I32({77}).I16({1}).I32({503, 8, 11});
    record.Zeros(107 * 9).Block(DiaryManager{}).I32({78, 79, 80, 110, 82}).Text({"6/7/2026"}).I32({84, 85, 86, 87});
    return record.I8({4, 1, 0, 10}).Data();
}

TEST_F(CareerFile, RecordIsReadAndWrittenByteForByte)
{
    const Bytes bytes = CareerBytes();
    ZEFUser user;
    // The reader must use up the record exactly; a field too few or too many shows here first.
    EXPECT_EQ(Deserialize(user, bytes), bytes.size());

    // Reading and writing could swap two fields in the same way and still give back the same
    // bytes. These named values, each at a known place, rule that out for the fields listed.
    EXPECT_THAT((std::array{user._avatar, user._coins, user._directorsPoints, user._club, user.contractExpiry,
                            user.managerialRating, user.CustomClub, user.champsWinner, user.uefaWinner,
                            user.GetDomCupWinner("E_1C"), user.monthlyWage, user.winBonus, user.hitTargetBonus,
                            user.U23OpponentClubID, user.reviewScoreOneYearAgo, user.lastDividend, user._overdraftLimit,
                            user._bankLoanInterestRate}),
                ElementsAre(6, 7, 8, 9, 12, 15, 25, 38, 39, 41, 49, 50, 51, 56, 69, 80, 82, 86));
    EXPECT_EQ(user.GatePrice(), GatePriceEnum::Increase2);
    EXPECT_TRUE(user.IsChairman());
    EXPECT_EQ(user.competitionNames.back(), "My Cup");
    EXPECT_EQ(user._retrainingTimers.at(0).newPos, PlayingPosition::CM);
    EXPECT_EQ(user.loanedPlayerData.at(0).matchStats.at(0).goals, 2);
    EXPECT_EQ(user.loanOffers.at(0).maxOffer, 1'500);
    EXPECT_EQ(user.monthlyLeagueAwards.at(0).topScorers.at(0).totalGoals, 11);
    EXPECT_EQ(user.overdraftExpiryDate, Date(2026, 6, 7));
    EXPECT_EQ(user.youthGenerationFormation, FormationID::Preset_433);

    const ClubRecord& spell = user._playerClubRecords.at(0);
    EXPECT_EQ(spell._endDate, Date(2024, 1, 2));
    EXPECT_EQ(user._currentClubRecords._endDate, std::nullopt);
    EXPECT_THAT((std::array{spell._points, spell.promotions, spell.recordLossOpponent, spell.mostGoalsScoredSeason,
                            spell.recordSigningFee, spell.longestUnbeatenStreak}),
                ElementsAre(8, 14, 25, 34, 45, 51));

    const UserMessageData& memory = user.userMessageData;
    EXPECT_THAT((std::array{memory.BudgetChangedRequested, memory.DaysOverBudget, memory.LowCoinsMessageShown,
                            memory.DaysOverTransferBudget, memory.SetTargetDifficulty, memory.UserSetClubCaptain,
                            memory.clubRepBoostDaysRemaining, memory.playersGivenGrowthBoost.at(0)}),
                ElementsAre(7, 21, 44, 79, 93, 106, 126, 130));

    // Whatever was read has to be written again unchanged, including the many fields not checked
    // by name.
    EXPECT_EQ(Serialize(user), bytes);
}

TEST_F(CareerFile, RecordCutShortAnywhereIsRejected)
{
    const Bytes bytes = CareerBytes();
    // Tries every seventh length, from an empty record up to just below the full one, so the cuts
    // fall within fields as well as between them.
    for (std::size_t length = 0; length < bytes.size(); length += 7) {
        // A new user for each length, so that nothing from a broken read is carried into the next.
        ZEFUser user;
        EXPECT_THROW(Deserialize(user, ByteSpan(bytes).first(length)), ReadError) << length;
    }
}

TEST_F(CareerFile, UnsetValuesComeBackAsTheirDefaults)
{
    ZEFUser written;
    // An entry without a competition is dropped, and of two entries for one cup the later counts,
    // which leaves a single winner, 7.
    written.domCupWinners = {{"", 5}, {"E_1C", 6}, {"E_1C", 7}};
    const Bytes bytes = Serialize(written);
    // An unset date is still written as text, as the first day of year 1, and the reader has to
    // turn that back into unset.
    EXPECT_THAT(std::string(AsText(bytes)), testing::HasSubstr("1/1/0001"));

    ZEFUser user;
    Deserialize(user, bytes);
    EXPECT_EQ(user.gatePrice, GatePriceEnum::Default);
    EXPECT_EQ(user.directorSalary, 100);
    EXPECT_EQ(user.PreferredPlaystyle, PlayStyle::Counter);
    EXPECT_FALSE(user.overdraftExpiryDate.IsSet());
    ASSERT_EQ(user.domCupWinners.size(), 1u);
    EXPECT_EQ(user.GetDomCupWinner("E_1C"), 7);
}

TEST_F(CareerFile, OverfullTrophyCabinetKeepsTheNewestAndStillSaves)
{
    ZEFUser written;
    // 300 trophies are more than the 255 an unsigned 8-bit count can tell. The oldest 45 are left
    // out and the year 300 stays last.
    for (int year = 1; year <= 300; ++year)
        written.trophiesWon.push_back({"E_1", year});

    ZEFUser user;
    Deserialize(user, Serialize(written));
    ASSERT_EQ(user.trophiesWon.size(), 255u);
    EXPECT_EQ(user.trophiesWon.back().year, 300);
}

} // namespace
