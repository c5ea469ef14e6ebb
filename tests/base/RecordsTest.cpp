/*
 * Tests the binary `RecordIo` and the text-based `JsonIo`, which both write and read a type
 * through its `Fields` method. `Sample` has an overload for each and serves most tests, as a round
 * trip, as exact output or as damaged input that must end in `ReadError`. Other tests compare the
 * writers with a simpler or independent way to make the same text: the date's own methods,
 * `std::to_chars` or the nlohmann parser.
 */
#include "base/JsonIo.h"
#include "base/RecordIo.h"

#include <charconv>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

struct Sample {
    // Not zero, so a test can tell a member that was read as 0 from one that was left alone.
    int id = -1;
    std::string name;
    bool flag = false;
    Date date;
    std::vector<int> scores;

    // The order of these calls is the layout of the bytes. No names are stored, so a reader
    // depends on the same order and widths.
    void Fields(RecordIo& io)
    {
        io.I16(id);
        io.Text(name);
        io.Bool(flag);
        io.DateText(date);
        io.List<int16_t>(scores, [&](int& score) { io.I8(score); });
    }

    void Fields(JsonIo& io)
    {
        io.TypeName("Sample");
        io.Member("id", id);
        io.Member("name", name);
        io.Member("flag", flag);
        io.Member("date", date);
        io.Member("scores", scores);
    }

    bool operator==(const Sample&) const = default;
};

Sample Filled()
{
    return {-2, "é", true, Date(2022, 6, 7), {-1, 3}};
}

// The low byte comes first: the id -2, a text length of 2 and the two bytes of "é", the flag, a
// length of 8 and "6/7/2022", then a count of 2 and the scores -1 and 3.
const Bytes kFilledBytes = {0xFE, 0xFF, 2,   0,   0xC3, 0xA9, 1, 8, 0,    '6', '/',
                            '7',  '/',  '2', '0', '2',  '2',  2, 0, 0xFF, 3};

} // namespace

TEST(RecordIo, OneFieldListWritesAndReadsTheSameBytes)
{
    Sample written = Filled(), read;
    EXPECT_EQ(Serialize(written), kFilledBytes);
    // The result is the number of bytes read, here all of them.
    EXPECT_EQ(Deserialize(read, kFilledBytes), kFilledBytes.size());
    EXPECT_EQ(read, written);
}

TEST(RecordIo, ARecordCutAnywhereOrWithAWildCountIsAReadError)
{
    Sample sample;
    // Each prefix is tried, from no bytes to all but the last.
    for (size_t length = 0; length < kFilledBytes.size(); ++length)
        EXPECT_THROW(Deserialize(sample, ByteSpan(kFilledBytes).first(length)), ReadError) << length;
    for (const uint8_t highByteOfCount : {0x7F, 0xFF}) {
        Bytes bytes = kFilledBytes;
        // Offset 18 is the high byte of the score count. With the low byte 2, 0x7F makes 32'514
        // scores, far more than the bytes that follow, and 0xFF makes -254.
        bytes[18] = highByteOfCount;
        EXPECT_THROW(Deserialize(sample, bytes), ReadError);
    }
}

TEST(RecordIo, ANegativeTextLengthIsTheEmptyTextAndAnOverlongTextIsRefused)
{
    // The first two bytes are a length of -1. Reading 9 next shows that the reader consumed the
    // length and nothing more.
    const Bytes bytes = {0xFF, 0xFF, 9};
    ByteReader reader(bytes);
    EXPECT_EQ(reader.ReadText(), "");
    EXPECT_EQ(reader.Read<uint8_t>(), 9);
    // One more than the 32'767 that a signed 16-bit length can hold.
    EXPECT_THROW(ByteWriter().WriteText(std::string(32'768, 'x')), std::length_error);
}

TEST(RecordIo, ARealThatIsNotANumberOrInfiniteIsAReadError)
{
    struct Reals {
        float single = 0;
        double twice = 0;
        void Fields(RecordIo& io)
        {
            io.F32(single);
            io.F64(twice);
        }
    };
    const auto bytesOf = [](float single, double twice) {
        Reals reals{single, twice};
        return Serialize(reals);
    };
    Reals read;
    // The largest finite double must pass, so a check cannot simply refuse huge values.
    Deserialize(read, bytesOf(-1.5f, std::numeric_limits<double>::max()));
    EXPECT_EQ(read.twice, std::numeric_limits<double>::max());
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        EXPECT_THROW(Deserialize(read, bytesOf(bad, 0)), ReadError);
        // The minus sign also brings in negative infinity.
        EXPECT_THROW(Deserialize(read, bytesOf(0, -bad)), ReadError);
    }
}

TEST(JsonIo, LeavesOutDefaultsAndReadsThemBackAsZero)
{
    // The second sample has nothing but zero values, so its JSON keeps just the type and the list,
    // which is written even when empty. Its id must come back as 0 and not as the -1 that a new
    // `Sample` starts with.
    std::map<int, Sample> written = {{4, Filled()}, {9, {.id = 0}}};
    const std::string text = JsonIo::ToJSON(written);
    EXPECT_THAT(text, testing::HasSubstr(R"("9":{"$type":"Sample","scores":{"$type":"List","$values":[]}})"));
    EXPECT_EQ((JsonIo::FromJSON<std::map<int, Sample>>(text)), written);
}

TEST(JsonIo, ATextGivenBackServesTheNextTextOfItsSizeAndHoldsNothingOfItsOwn)
{
    std::vector<Sample> many(2000, Filled());
    const std::string expected = JsonIo::ToJSON(many);
    std::string written = JsonIo::ToJSON(many);
    // Kept to show that the later text lies in the same memory, not merely that it has the same
    // content.
    const char* const memory = written.data();
    // What a file's text held is gone when its memory serves the next text, the same or a shorter one.
    written.assign(written.size(), '#');
    JsonIo::GiveBack(std::move(written));
    std::string again = JsonIo::ToJSON(many);
    EXPECT_EQ(again.data(), memory);
    EXPECT_EQ(again, expected);
    JsonIo::GiveBack(std::move(again));
    // A much shorter text, where an old tail would be easiest to leave behind.
    std::vector<Sample> few(3, Filled());
    EXPECT_EQ(JsonIo::FromJSON<std::vector<Sample>>(JsonIo::ToJSON(few)), few);
}

TEST(JsonIo, DamageOfAnyKindIsAReadError)
{
    // So many nested lists must end in an error and not exhaust the stack.
    const std::string deep(100'000, '[');
    // Some of these are valid JSON of the wrong kind: a bare number, a null where a sample must
    // stand, numbers no int holds, a date that is none, and a list without its values.
    for (const char* text : {"", "{", "7", "[null]", R"([{"id":"x"}])", R"([{"id":1e30}])", R"([{"id":99999999999}])",
                             R"([{"date":"soon"}])", R"({"$type":"List"})", deep.c_str()})
        EXPECT_THROW(JsonIo::FromJSON<std::vector<Sample>>(text), ReadError) << std::string(text).substr(0, 30);
}

TEST(JsonIo, AnUnreadMemberIsParsedButLeftOutWhereverItStands)
{
    struct Pair {
        std::shared_ptr<Sample> sample;
        std::vector<Sample> samples;
        void Fields(JsonIo& io)
        {
            io.TypeName("Pair");
            io.Member("sample", sample);
            io.Member("samples", samples);
        }
    };
    // The names apply at any depth, here to samples behind a pointer and in a list inside each
    // pair.
    constexpr std::string_view kUnread[] = {"name", "date"};
    std::vector<Pair> written = {{std::make_shared<Sample>(Filled()), {Filled(), Filled()}}};
    const auto read = JsonIo::FromJSON<std::vector<Pair>>(JsonIo::ToJSON(written), kUnread);
    ASSERT_EQ(read.size(), 1u);
    Sample unread = Filled();
    // What is left out has the value of a new member, while the id, flag and scores must still
    // arrive.
    unread.name.clear();
    unread.date = {};
    EXPECT_EQ(*read[0].sample, unread);
    EXPECT_EQ(read[0].samples, std::vector({unread, unread}));

    // An unread value is still held to the grammar and to the depth of nesting.
    const std::string deep = R"([{"name":)" + std::string(100, '[') + std::string(100, ']') + "}]";
    for (const std::string& text : {std::string(R"([{"name":{"x":}}])"), std::string(R"([{"name":[1,,2]}])"), deep})
        EXPECT_THROW((JsonIo::FromJSON<std::vector<Sample>>(text, kUnread)), ReadError) << text.substr(0, 30);
    // The ids inside the unread value must not reach the sample, and reading must resume after it
    // to find the 5.
    EXPECT_EQ((JsonIo::FromJSON<std::vector<Sample>>(R"([{"name":{"id":[3,{"id":4}]},"id":5}])", kUnread)).at(0).id, 5);
}

TEST(RecordIo, DatesAreWrittenAsTheirShortTextInEveryCentury)
{
    struct Day {
        Date date;
        void Fields(RecordIo& io) { io.DateText(date); }
    };
    // Takes every 97th day, running past 9999 so that years of five digits are written too.
    for (int number = 0; number < Date(10'100, 1, 1).DayNumber(); number += 97) {
        Day day{Date::FromDayNumber(number)};
        // An unset date is the empty text, so its record is a length of 0 alone.
        const std::string text = day.date.IsSet() ? day.date.ToShortString() : "";
        // The text is far below 256 characters, so the high byte of its length is 0.
        Bytes expected = {static_cast<uint8_t>(text.size()), 0};
        expected.insert(expected.end(), text.begin(), text.end());
        ASSERT_EQ(Serialize(day), expected) << text;
    }
}

TEST(RecordIo, EveryDayOfTheFourDigitYearsIsWrittenWithItsOwnYearMonthAndDayAndItsYearAlone)
{
    ByteWriter writer;
    // Starts one day before the year 1000 and ends on the first day of 10'000, to cross both
    // changes in the number of digits.
    for (int number = Date(999, 12, 31).DayNumber(); number <= Date(10'000, 1, 1).DayNumber(); ++number) {
        const Date::Civil civil = Date::FromDayNumber(number).ToCivil();
        char text[16];
        // Builds the expected text without `Date`'s own formatting; `to_chars` adds no zeros, so
        // June 7 is "6/7/".
        char* end = std::to_chars(text, std::end(text), civil.month).ptr;
        *end++ = '/';
        end = std::to_chars(end, std::end(text), civil.day).ptr;
        *end++ = '/';
        end = std::to_chars(end, std::end(text), civil.year).ptr;
        ASSERT_EQ(YearOf(Date::FromDayNumber(number)), civil.year) << number;
        if (civil.year < 1000)
            continue; // Padded by `Date::ToShortString`, which the test above covers.
        // The writer is used again for each text and must be emptied, or the sizes below would
        // include earlier ones.
        writer.Clear();
        WriteDateText(writer, Date::FromDayNumber(number));
        const ByteSpan written = writer.Data();
        ASSERT_EQ(written.size(), 2 + static_cast<size_t>(end - text)) << number;
        // The first two bytes are the length, so the text starts at 2.
        ASSERT_EQ(AsText(written.subspan(2)), std::string_view(text, end)) << number;
        writer.Clear();
        // Writes the given beginning and then the year, under one length.
        WriteYearText(writer, "06/30/", Date::FromDayNumber(number));
        ASSERT_EQ(AsText(writer.Data().subspan(2)), "06/30/" + std::to_string(civil.year)) << number;
    }
}

TEST(JsonIo, DatesAreWrittenAsTheirIsoTextInEveryCentury)
{
    struct Day {
        Date date;
        void Fields(JsonIo& io) { io.Member("date", date); }
    };
    // Starts at 1, since the expected text here has no case for an unset date.
    for (int number = 1; number < Date(10'100, 1, 1).DayNumber(); number += 89) {
        Day day{Date::FromDayNumber(number)};
        ASSERT_EQ(JsonIo::ToJSON(day), R"({"date":")" + day.date.ToIsoString() + R"("})") << number;
        if (day.date.Year() <= 9999) { // The last year that a date is read in.
            ASSERT_EQ(JsonIo::FromJSON<Day>(JsonIo::ToJSON(day)).date, day.date) << number;
        }
    }
}

TEST(JsonIo, WritesTheTextThatTheParsersOwnWriterWould)
{
    struct Kinds {
        std::string text;
        float real = 0;
        std::optional<Sample> absent, present;
        std::vector<std::shared_ptr<Sample>> withGaps;
        std::map<int, std::vector<int>> flags;
        void Fields(JsonIo& io)
        {
            io.TypeName("Kinds");
            io.Member("text", text);
            io.Member("real", real);
            io.Member("absent", absent);
            io.Member("present", present);
            io.Member("withGaps", withGaps);
            io.Member("flags", flags);
        }
    };
    // The last two are not valid UTF-8: one ends within a character, the other has bytes that
    // never occur in it.
    const std::string texts[] = {"plain",    "quote \" and \\ back", "tab\tline\nbell\x07 del\x7f", "é and ✓",
                                 "cut \xC3", "stray \xFF\xFE bytes"};
    // Paired with the texts by index, so both arrays need the same length.
    const float reals[] = {0.1f, -3.0f, 1e20f, 1.5e-7f, 123456.78f, std::numeric_limits<float>::quiet_NaN()};
    for (size_t i = 0; i < std::size(texts); ++i) {
        Kinds kinds{texts[i],
                    reals[i],
                    std::nullopt,
                    Filled(),
                    {nullptr, std::make_shared<Sample>(Filled()), nullptr},
                    {{-4, {7, 0, -2}}, {12, {}}}};
        const std::string written = JsonIo::ToJSON(kinds);
        // Parsing the text and writing it again must change nothing. That checks the escapes, the
        // form of the numbers and the spacing at once, and `ordered_json` keeps the members in
        // their order.
        EXPECT_EQ(written, nlohmann::ordered_json::parse(written).dump(
                               -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
        // A null in a list is written, since leaving it out would shift the later places. An
        // absent optional member is left out with its name.
        EXPECT_THAT(written, testing::HasSubstr(R"("withGaps":{"$type":"List","$values":[null,{"$type":"Sample")"));
        EXPECT_THAT(written, testing::Not(testing::HasSubstr("absent")));
    }
    // The unique pointer provides an object that holds no sample and lives until the call is over.
    EXPECT_EQ(JsonIo::ToJSON(*std::make_unique<std::shared_ptr<Sample>>()), "null");
}

TEST(JsonIo, ACharacterToEscapeIsEscapedWhereverItStandsInANameOrAText)
{
    struct Named {
        std::map<std::string, std::string> members;
        void Fields(JsonIo& io)
        {
            // The member takes one function to turn a key into its name and one to turn a name
            // back into a key; here both keep the text.
            const auto same = [](const std::string& text) { return text; };
            const auto read = [](const std::string& text) { return std::optional(text); };
            io.Member("members", members, same, read);
        }
    };
    for (const std::string_view odd : {"\"", "\\", "\t", "\x1f", "\x7f", "\x80", "\xC3\xA9"}) {
        // Puts the odd character at every place of texts up to 18 bytes long, so a writer that
        // handles several bytes at a time is tested at each offset. A two-byte character has no
        // place in a length of 1.
        for (size_t length = 1; length <= 18; ++length) {
            for (size_t at = 0; at + odd.size() <= length; ++at) {
                std::string text(length, 'k');
                text.replace(at, odd.size(), odd);
                // The text is both the name and the value, so both paths of the writer are
                // checked.
                Named named{{{text, text}}};
                const std::string written = JsonIo::ToJSON(named);
                ASSERT_EQ(written, nlohmann::ordered_json::parse(written).dump(
                                       -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace))
                    << text;
                if (odd != "\x80") { // A byte that is no UTF-8 is read back as the replacement character.
                    ASSERT_EQ(JsonIo::FromJSON<Named>(written).members, named.members) << text;
                }
            }
        }
    }
}

TEST(JsonIo, AMemberWrittenFromItsMadeTextIsTheMemberAsWrittenInPlace)
{
    struct Holder {
        std::shared_ptr<Sample> sample;
        bool made = true;
        void Fields(JsonIo& io)
        {
            io.TypeName("Holder");
            // Reading has no made text, so it goes the ordinary way, as do the holders that serve
            // for comparison.
            if (!made || io.IsReading())
                return io.Member("sample", sample);
            // A null sample writes nothing, which must match what `Member` does with it.
            if (sample) {
                // `WriteValue` must replace this; if it appended, the two outputs below would
                // differ.
                std::string text = "left from before";
                JsonIo::WriteValue(sample, text);
                io.MadeMember("sample", text);
            }
        }
    };
    const auto one = std::make_shared<Sample>(Filled()), other = std::make_shared<Sample>(Sample{.id = 5});
    // The first and third holders share one sample, and the third must still read back complete.
    std::vector<Holder> made = {{one}, {other}, {one}, {nullptr}, {std::make_shared<Sample>()}};
    std::vector<Holder> plain = made;
    for (Holder& holder : plain)
        holder.made = false;
    EXPECT_EQ(JsonIo::ToJSON(made), JsonIo::ToJSON(plain));
    EXPECT_EQ(JsonIo::FromJSON<std::vector<Holder>>(JsonIo::ToJSON(made)).at(2).sample->name, "é");
}
