/*
 * Pins the saved byte layout of players, staff and fixtures, and checks that both ways of writing
 * it agree. Layout turns readable hex into bytes, which the three layout tests read into records,
 * compare field by field and write back. After that Serialize serves as the reference:
 * WriteRecords must match it for extreme texts and dates, for many records in a row and for files
 * written repeatedly. The last two tests read a damaged record and one whose style is overridden
 * at run time.
 */
#include "SmallWorldTest.h"
#include "base/RecordIo.h"
#include "game/calendar/GameController.h"
#include "game/core/Fixture.h"
#include "game/core/RecordFile.h"

#include <limits>

namespace {

using RecordsTest = SmallWorldTest;

/// Pairs of hexadecimal digits, and texts in single quotes, which get their 16-bit count.
Bytes Layout(std::string_view layout)
{
    // Numbers are typed as they lie in the file, low byte first: E02E0000 is 0x2EE0, or 12,000.
    // The high byte of a text's count is fixed at zero, so a text must stay under 256 bytes, and
    // it can't contain a single quote.
    Bytes bytes;
    for (size_t at = 0; at < layout.size(); ++at) {
        if (layout[at] == '\'') {
            const std::string_view text = layout.substr(at + 1, layout.find('\'', at + 1) - at - 1);
            bytes.insert(bytes.end(), {static_cast<uint8_t>(text.size()), 0});
            bytes.insert(bytes.end(), text.begin(), text.end());
            // Lands on the closing quote, which the loop's own step then passes.
            at += text.size() + 1;
        } else if (layout[at] != ' ') {
            // The at++ and the loop's step together pass both digits, so spaces may stand between
            // bytes but not inside one.
            bytes.push_back(std::stoi(std::string(layout.substr(at++, 2)), nullptr, 16));
        }
    }
    return bytes;
}

// The name counts as 9 bytes because ü takes two in UTF-8. Dates are texts with the month first,
// and of the three only the contract's end is padded with zeros. Fractions are 32-bit floats:
// 00008042 is 0x42800000, or 64.
const Bytes kPlayerBytes = Layout("0201 'J.Müller' '3/9/1999' 3901 0700 E02E0000 '7/1/2021' '06/30/2025'"
                                  "0A 03 00008042 000080BF 01"          // Position to scouted.
                                  "00002042 0000A042 0000B442 00004842" // Aggression to sharpness.
                                  "0000803F 00000040 00004040 00008040 0000A040 0000C040 0000E040" // Skills.
                                  "0000003F 04030201 50C30000 04 00009042 09000000" // Growth to last club.
                                  "04 02 00 01 1E000000 FF 0E"                      // Status to 2nd position.
                                  "01 0200 0300 0400 0500 0600 0700 0800 0900 0A 0B00 0C00 0D" // The season.
                                  "BC02 8A02 5802 00007042 0000F041 0000A041" // Ratings and temperament.
                                  "01 00 0C 01 65000000 17 02 4B000000 B4000000 FFFF");

// The contract's start is a text but its end is a 16-bit year: E907 is 0x07E9, or 2025, and reads
// back as 30 June.
const Bytes kStaffBytes = Layout("0501 'R.Stone' '4/2/1970' 0C 8813 C4090000 5401 05 0B 02 01 02 47 04030201 00004842"
                                 "'1/7/2022' E907 09000000 01 00 04 0000803F 00000040 00004040 00008040 0000A040");

TEST_F(RecordsTest, PlayerIsLaidOutAsTheFormatSays)
{
    Player p;
    // The result is the number of bytes read. The 165 fixed bytes include the four 16-bit text
    // counts; the other terms are the lengths of the name and the three dates.
    ASSERT_EQ(Deserialize(p, kPlayerBytes), 165u + 9 + 8 + 8 + 10);

    EXPECT_EQ(std::tie(p._pID, p._playerName, p._dateOfBirth, p._countryID, p._clubID, p._wages),
              std::tuple(258, "J.Müller", Date(1999, 3, 9), Country::Germany, 7, 12'000));
    EXPECT_EQ(std::tie(p._contractStartDate, p._contractEndDate), std::tuple(Date(2021, 7, 1), Date(2025, 6, 30)));
    EXPECT_EQ(std::tie(p._position, p._preferredPlaystyle, p._morale, p._moraleChange, p._potentialScouted),
              std::tuple(PlayingPosition::CAM, 3, 64, -1, true));
    EXPECT_EQ(std::tie(p._aggression, p._potential, p._fitness, p._matchSharpness), std::tuple(40, 80, 90, 50));
    EXPECT_EQ(std::tie(p._goalkeeping, p._defending, p._midfielding, p._attacking, p._finishing, p._crossing, p._pace),
              std::tuple(1, 2, 3, 4, 5, 6, 7));
    EXPECT_EQ(std::tie(p._cumulativeGrowth, p._avatarID, p._listedValue, p._transferState, p._overall, p._lastClubID),
              std::tuple(0.5, 0x01020304, 50'000, Player::TransferState::OnLoanBlocked, 72, 9));
    EXPECT_EQ(std::tie(p._squadStatus, p._banDuration, p._retiring, p._wontRenew, p._lastFitnessUpdate, p._injuryIndex,
                       p._secondaryPosition),
              std::tuple(SquadStatus::Prospects, 2, false, true, 30, -1, PlayingPosition::Count));
    // Thirteen different values show up any two counters that trade places. The first, tenth and
    // last take one byte, the others two.
    EXPECT_EQ(p._seasonStats, (PlayerSeasonStats{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(std::tie(p._matchRating, p._personality, p._behaviour, p._workRate),
              std::tuple(std::array{700, 650, 600}, 60, 30, 20));
    EXPECT_EQ(std::tie(p._canRecallFromLoan, p._optionToBuy, p._loanExpiryMonth, p._onInternationalDuty,
                       p._totalMatchesPlayedForClub),
              std::tuple(true, false, 12, true, 101));
    EXPECT_EQ(std::tie(p._shirtNumber, p._dominantFoot, p._weight, p._height, p._lastClubMatchStartTime),
              std::tuple(23, Side::LeftPrefersRight, 75, 180, -1));
    // The checks above compare dates as days, so the zero padding of the contract's end is tested
    // by this round trip alone.
    EXPECT_EQ(Serialize(p), kPlayerBytes);
}

TEST_F(RecordsTest, StaffMemberIsLaidOutAsTheFormatSays)
{
    Staff s;
    // The contract's end adds no term here, as its two bytes belong to the fixed 60.
    ASSERT_EQ(Deserialize(s, kStaffBytes), 60u + 7 + 8 + 8);

    EXPECT_EQ(std::tie(s._staffID, s._name, s._dateOfBirth, s._position, s._clubID, s._wage, s._countryID),
              std::tuple(261, "R.Stone", Date(1970, 4, 2), StaffType::DefensiveCoach, 5000, 2500, Country::Wales));
    EXPECT_EQ(std::tie(s._personality, s._preferredFormation, s.preferredPlayStyle, s._mentality, s._tactic, s._rating),
              std::tuple(5, FormationID::Preset_4231, 2, 1, 2, 71));
    EXPECT_EQ(std::tie(s._avatarID, s._morale, s._contractStartDate, s._contractEndDate, s._lastClub),
              std::tuple(0x01020304, 50, Date(2022, 1, 7), Date(2025, 6, 30), 9));
    EXPECT_EQ(std::tie(s._wontRenew, s._retiring, s._selection),
              std::tuple(true, false, SelectionPreference::Tinkerer));
    EXPECT_EQ(std::tie(s._attribute1, s._attribute2, s._attribute3, s._attribute4, s._attribute5),
              std::tuple(1, 2, 3, 4, 5));
    EXPECT_EQ(Serialize(s), kStaffBytes);
}

TEST_F(RecordsTest, FixtureIsLaidOutAsTheFormatSays)
{
    // FFFFFFFF is a signed -1 for the replay. The 01 after it means played, then come the scores
    // and the penalties, home side first in each pair.
    const Bytes bytes = Layout("'E_1' 07000000 '8/13/2022' 06 FFFFFFFF 01 02 03 04 05 0A000000 09000000 02");
    Fixture f;
    ASSERT_EQ(Deserialize(f, bytes), 39u);

    EXPECT_EQ(std::tie(f._compID, f._gameID, f._matchDate, f._round, f._replay, f._played),
              std::tuple("E_1", 7, Date(2022, 8, 13), 6, -1, true));
    EXPECT_EQ(std::tie(f._homeScore, f._awayScore, f._homePenalties, f._awayPenalties), std::tuple(2, 3, 4, 5));
    EXPECT_EQ(std::tie(f._homeTeamID, f._awayTeamID, f._fixtureType), std::tuple(10, 9, FixtureType::League));
    EXPECT_EQ(Serialize(f), bytes);
}

TEST_F(RecordsTest, ARecordWrittenInOnePieceIsTheFieldByFieldBytesHoweverLongItsTextsAndDates)
{
    // Each record is written alone into an empty writer, which takes no more room than the record's bound: had the
    // bound been short, the writing would have run past the buffer and ended the run.
    Player player;
    Deserialize(player, kPlayerBytes);
    Staff staff;
    Deserialize(staff, kStaffBytes);
    Fixture fixture;
    Deserialize(fixture, Layout("'E_1' 07000000 '8/13/2022' 06 FFFFFFFF 01 02 03 04 05 0A000000 09000000 02"));
    // Years of one to five digits change the length of a date's text, and the last entry is the
    // largest day number an int can hold.
    const Date kDates[] = {Date(),
                           Date::FromDayNumber(-1),
                           Date(1, 1, 2),
                           Date(999, 12, 31),
                           Date(1000, 1, 1),
                           Date(2025, 12, 31),
                           Date(9999, 12, 31),
                           Date(10'000, 10, 10),
                           Date::FromDayNumber(std::numeric_limits<int>::max())};
    // Ødegård has 7 letters but 9 bytes, and 32,767 bytes is the longest text accepted.
    for (const std::string& text : {std::string(), std::string("Ødegård"), std::string(32'767, 'x')}) {
        for (const Date date : kDates) {
            player._playerName = staff._name = fixture._compID = text;
            player._dateOfBirth = player._contractStartDate = player._contractEndDate = date;
            // The contract's end is not varied for staff, since a year of fixed width can't change
            // the record's length.
            staff._dateOfBirth = staff._contractStartDate = date;
            fixture._matchDate = date;
            const auto inOnePiece = [&](auto& record) {
                EXPECT_EQ(WriteRecords(std::vector{&record}), Serialize(record))
                    << text.size() << " " << date.DayNumber();
            };
            inOnePiece(player);
            inOnePiece(staff);
            inOnePiece(fixture);
        }
    }

    // Records back to back in one buffer, which grows between them.
    player._playerName = "A.Name";
    player._contractEndDate = Date(2027, 6, 30);
    const Bytes one = Serialize(player);
    Bytes many;
    for (int count = 0; count < 500; ++count)
        many.insert(many.end(), one.begin(), one.end());
    // A mistake about where one record ends would shift all the records behind it.
    EXPECT_EQ(WriteRecords(std::vector<Player*>(500, &player)), many);

    // One byte over the limit must throw, not be cut short or saved with a wrong count. The three
    // record types are tried separately.
    player._playerName = staff._name = fixture._compID = std::string(32'768, 'x');
    EXPECT_THROW(WriteRecords(std::vector{&player}), std::length_error);
    EXPECT_THROW(WriteRecords(std::vector{&staff}), std::length_error);
    EXPECT_THROW(WriteRecords(std::vector{&fixture}), std::length_error);
}

TEST_F(RecordsTest, AFileWrittenAgainHoldsEveryDateAsItNowStandsWhereverItsRecordHasMoved)
{
    // The texts of the dates are kept from one file to the next by each record's place in the file.
    std::vector<Player> players(6);
    std::vector<Staff> staff(3);
    for (Player& player : players)
        Deserialize(player, kPlayerBytes);
    for (Staff& member : staff)
        Deserialize(member, kStaffBytes);
    // Compares one whole file with its records serialized singly and joined in the same order.
    const auto fileOf = [](auto& records) {
        std::vector<std::remove_reference_t<decltype(records[0])>*> list;
        Bytes expected;
        for (auto& record : records) {
            list.push_back(&record);
            const Bytes alone = Serialize(record);
            expected.insert(expected.end(), alone.begin(), alone.end());
        }
        EXPECT_EQ(WriteRecords(list), expected);
    };
    // The last day of 2025 and the first of 2026 are neighbours, but unpadded their texts take 10
    // and 8 characters, so such a change moves the records behind it.
    const Date kDates[] = {Date(), Date(999, 12, 31), Date(2025, 12, 31), Date(2026, 1, 1), Date(10'000, 10, 10)};
    // Changes carry over from file to file. In file 0, players 0 and 3 get birth dates from the
    // list and players 1 and 5 contract ends, then players 0 and 1 trade places.
    for (int file = 0; file < 12; ++file) {
        for (size_t at = 0; at < players.size(); ++at) {
            Player& player = players[at];
            // Some dates stay as they were, some change, and two records trade places.
            if ((file + at) % 3 == 0)
                player._dateOfBirth = kDates[(file + at) % std::size(kDates)];
            if ((file + at) % 4 == 1)
                player._contractEndDate = kDates[(file * 2 + at) % std::size(kDates)];
            if (file % 5 == 2)
                player._contractStartDate = kDates[at % std::size(kDates)];
        }
        // A swap gives a place in the file another record's dates without any date being assigned.
        // The index wraps, so file 5 swaps the last player with the first.
        std::swap(players[file % players.size()], players[(file + 1) % players.size()]);
        staff[file % staff.size()]._contractStartDate = kDates[file % std::size(kDates)];
        fileOf(players);
        fileOf(staff);
    }
}

TEST_F(RecordsTest, ReadingMendsMissingTraitsAndBadBirthDates)
{
    Player blank;
    blank._playerName = "X.Y";
    blank._dateOfBirth = Date(2000, 1, 1);
    Bytes bytes = Serialize(blank);
    // Offset 9 is the first character of the birth date, after 2 bytes of ID, 2 of count, 3 of
    // name and 2 of count. The length stays right, so just the date is unreadable.
    bytes[9] = '?';

    Player player;
    Deserialize(player, bytes);

    using testing::AllOf, testing::Ge, testing::Le;
    EXPECT_THAT(player._preferredPlaystyle, AllOf(Ge(1), Le(4)));
    // The bounds form a chain: with a personality of 50, behaviour may reach 55, and aggression
    // may then reach 65.
    EXPECT_THAT(player._behaviour, AllOf(Ge(20), Le(player._personality + 5)));
    EXPECT_THAT(player._aggression, AllOf(Ge(20), Le(player._behaviour + 10)));
    EXPECT_THAT(player._height, AllOf(Ge(150), Le(180)));
    // An unreadable birth date doesn't reject the record: the player is given an age of 29 and the
    // bad text is logged.
    EXPECT_EQ(player.GetAge(), 29);
    EXPECT_THAT(logged, testing::ElementsAre("Player X.Y has invalid birth date of: ?/1/2000"));
}

TEST_F(RecordsTest, AManagerIsSavedWithHisOwnStyleAndNotTheForcedOne)
{
    Club& club = AddClub();
    User()._club = club._clubID;
    GameController::Create();
    Staff& manager = AddStaff(StaffType::Manager, 70, &club);
    manager.preferredPlayStyle = 1;
    User().PreferredPlaystyle = PlayStyle::Counter;
    User().ForceManagerToMatchYourPlayStyle = 1;

    Staff loaded;
    Deserialize(loaded, Serialize(manager));

    // The same loaded record answers 4 with the setting on and 1 with it off, so the override
    // applies when the style is asked for. Had the forced style been saved, the second answer
    // would be 4 too.
    EXPECT_EQ(loaded._preferredPlaystyle(), 4);
    User().ForceManagerToMatchYourPlayStyle = 0;
    EXPECT_EQ(loaded._preferredPlaystyle(), 1);
}

} // namespace
