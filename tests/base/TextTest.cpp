/*
 * Checks the text helpers by tables of input and expected output: number patterns, placeholder
 * filling, UTF-8 handling and enum names. The placeholder tests run on the DeviceTest fixture,
 * because they also read the errors it gathers in logged.
 */
#include "base/Enums.h"
#include "base/Format.h"
#include "base/GoalDifference.h"
#include "base/Utf8.h"
#include "support/DeviceTest.h"

TEST(NumberPatterns, WriteWhatThePatternAsksFor)
{
    // Zero tells the patterns apart: "#,#" writes nothing for it and "N0" writes 0. Halves round
    // away from zero, so 6.5 gives 7, and -0.001 cut to one place loses its minus sign.
    const std::tuple<double, const char*, const char*> cases[] = {
        {1'200'000, "#,#", "1,200,000"},
        {-500, "#,#", "-500"},
        {0, "#,#", ""},
        {0, "N0", "0"},
        {1234.56, "n1", "1,234.6"},
        {0.5, "F2", "0.50"},
        {2.5, "0.##", "2.5"},
        {2, "0.##", "2"},
        {7, "00", "07"},
        {0.256, "0%", "26%"},
        {-0.001, "F1", "0.0"},
        {6.5, "0", "7"},
    };
    for (const auto& [value, pattern, text] : cases)
        EXPECT_EQ(FormatNumber(value, pattern), text) << pattern;
}

TEST(NumberPatterns, AGoalDifferenceCarriesItsSign)
{
    const std::pair<int, const char*> cases[] = {{12, "+12"}, {0, "0"}, {-3, "-3"}, {1500, "+1,500"}};
    for (const auto& [difference, text] : cases)
        EXPECT_EQ(FormatGoalDifference(difference), text);
}

using StringFormat = DeviceTest;

TEST_F(StringFormat, FillsPlaceholdersInAnyOrderAndNeverInsideValues)
{
    // A doubled brace is one literal brace, so {{{2:n0}}} gives {12,000}. The value "{1}" goes in
    // as it is and is not read again as a placeholder.
    EXPECT_EQ(Utils::StringFormat("{1} v {0}, {{{2:n0}}} {3}", "{1}", std::string("B"), 12000, 6.5f),
              "B v {1}, {12,000} 6.5");
}

TEST_F(StringFormat, ABadFormatIsLoggedAndShownAsItStands)
{
    for (const char* format : {"{1}", "{0", "a}", "{x}", "{-1}", "{}"}) {
        logged.clear();
        EXPECT_EQ(Utils::StringFormat(format, 1), format);
        EXPECT_THAT(logged, testing::ElementsAre(testing::StartsWith(std::string("String format failed: ") + format)));
    }
}

TEST(Utf8, MeasuresCutsAndCasesByCodePoint)
{
    EXPECT_EQ(Utf8::Length("Şahin 足球"), 8);
    EXPECT_EQ(Utf8::Substring("Şahin 足球", 6, 1), "足");
    EXPECT_EQ(Utf8::ToUpper("łódź ёж müller"), "ŁÓDŹ ЁЖ MÜLLER");
    EXPECT_EQ(Utf8::ToLower("ŠİMEK ЯР"), "šimek яр");
    // Each byte of a broken sequence gets its own U+FFFD: two for the cut-short E2 82 and two for
    // the overlong C0 80.
    EXPECT_EQ(Utf8::Repair("a\xE2\x82z\xC0\x80"), "a\uFFFD\uFFFDz\uFFFD\uFFFD");
}

enum class Weather { Sun, Rain, Snow = 3 };

TEST(Enums, KnowTheirOwnNames)
{
    EXPECT_EQ(EnumName<Weather::Snow>(Weather::Rain), "Rain");
    // 2 falls in the gap between Rain (1) and Snow (3), so it has no name.
    EXPECT_EQ(EnumName<Weather::Snow>(Weather{2}), "");
    EXPECT_EQ(EnumFromName<Weather::Snow>("Snow"), Weather::Snow);
    EXPECT_FALSE(EnumFromName<Weather::Snow>("Fog"));
}
