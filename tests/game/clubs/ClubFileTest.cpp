/*
 * Lays out one club record by hand and checks that Club reads it into the right fields and writes
 * the same bytes back. ClubBytes puts the values in stored order, and its two parameters let the
 * other tests plant a missing board type or a repeated competition.
 */
#include "HandLaidRecord.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "support/DeviceTest.h"

namespace {

using ClubFile = DeviceTest;

Bytes ClubBytes(int boardType, std::string_view secondCompetition)
{
    Ledger ledger;
    ledger._balance = 1'234'567;
    HandLaidRecord record;
    record.I16({321}).Text({"Åsby Town"}).I16({308}).I8({2, 3}).Text({"The Mill"});
    record.I8({4, boardType, 3, 17, 1, 2, 3, 4, 5, 9}).Text({"FF0000", "00FF00", "0000FF"});
    record.I32({250'000}).I8({12, 8, 50, 10, 5, 3, 2}).I32({21'000, 9'000});
    // The 2 counts the goal entries that follow, each a competition name and a 16-bit number, so
    // adding an entry means raising it too.
    record.I8({2}).Text({"E_2"}).I16({300}).Text({secondCompetition}).I16({4});
    return record.Block(ledger).Data();
}

TEST_F(ClubFile, RecordIsReadAndWrittenByteForByte)
{
    const Bytes bytes = ClubBytes(2, "E_1C");
    Club club;
    EXPECT_EQ(Deserialize(club, bytes), bytes.size());

    EXPECT_EQ(club._clubName, "Åsby Town");
    EXPECT_EQ(club._countryID, Country::England);
    EXPECT_EQ(club._playingStyle, PlayStyle::LongBall);
    EXPECT_THAT((std::array{club._tier, club._lastTier, club._boardStyle, club._stadiumLevel, club._facilitiesLevel,
                            club._trainingLevel, club._youthLevel, club._fitnessLevel, club._medicalLevel,
                            club._expectedRank, club._oldRank, club._lastSeasonRank}),
                testing::ElementsAre(2, 3, 4, 17, 1, 2, 3, 4, 5, 12, 8, 50));
    EXPECT_EQ(club.GetHomeKit(), (Kit{9, "FF0000", "00FF00", "0000FF"}));
    // These away colours occur nowhere in the bytes, so they cannot have been read from the
    // record.
    EXPECT_EQ(club.GetAwayKit(), (Kit{4, "E1C699", "654321", "E1C699"}));
    EXPECT_EQ(club._seasonStats.lowestAttendance, 9'000);
    EXPECT_EQ(club._seasonStats.GoalsIn("E_2"), 300);
    EXPECT_EQ(club.Finances()._balance, 1'234'567);
    EXPECT_EQ(Serialize(club), bytes);

    Club::EditorExportData exported = club.GetEditorExportData();
    EXPECT_EQ(Serialize(exported), HandLaidRecord()
                                       .I16({321})
                                       .Text({"Åsby Town", "The Mill"})
                                       .I8({9})
                                       .Text({"FF0000", "00FF00", "0000FF"})
                                       .Data());
}

TEST_F(ClubFile, MissingBoardTypeIsDrawn)
{
    Club club;
    // A stored 0 stands for no board type, and reading replaces it with a value from 1 to 5.
    Deserialize(club, ClubBytes(0, "E_1C"));
    EXPECT_THAT(club._boardType, testing::AnyOf(1, 2, 3, 4, 5));
}

TEST_F(ClubFile, CompetitionListedTwiceIsDamage)
{
    Club club;
    // Both entries now name E_2, and reading throws instead of keeping one of the two counts.
    EXPECT_THROW(Deserialize(club, ClubBytes(2, "E_2")), ReadError);
}

} // namespace
