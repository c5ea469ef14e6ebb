/*
 * Covers rounding of amounts, conversion of reals to ints, colour texts and the random source.
 * Many cases sit on a border, where a plain cast, a different tie rule or one draw too many would
 * show. The random tests run two sources from one seed and expect them to stay in step.
 */
#include "base/Colour.h"
#include "base/Random.h"
#include "base/Rounding.h"

#include <cmath>
#include <gmock/gmock.h>

TEST(Rounding, AmountsGoToTheirStepAndHalvesToTheEvenMultiple)
{
    // In steps of 1'000, 12'500 is 12.5 steps and goes down to 12, while 13'500 is 13.5 and goes
    // up to 14. The negative amount is rounded to tens.
    const std::pair<float, int> cases[] = {{12'347, 12'000},       {12'500, 12'000},  {13'500, 14'000},
                                           {1'050, 1'000},         {1'150, 1'200},    {999, 1'000},
                                           {7'250'000, 7'000'000}, {-12'347, -12'350}};
    for (const auto& [amount, rounded] : cases)
        EXPECT_EQ(Utils::RoundToSignificantFigure(amount), rounded) << amount;
    EXPECT_EQ(Utils::GetSignificantFigureInterval(5'000'000, true), 500'000);
    EXPECT_EQ(Utils::GetSignificantFigureInterval(5'000'000, false), 100'000);
}

TEST(Rounding, ARealThatNoIntHoldsBecomesTheMostNegativeOne)
{
    // A plain cast of these values would be undefined in C++, so `ToInt` has to give them a fixed
    // result.
    for (const double value : {3e9, -3e9, double{INFINITY}, double{NAN}})
        EXPECT_EQ(ToInt(value), INT32_MIN);
    // Cuts towards zero, unlike `FloorToInt`, which would give -3.
    EXPECT_EQ(ToInt(-2.9f), -2);
}

TEST(Rounding, FlooringToAnIntIsTheFloorOfTheLibraryHeldToAnInt)
{
    // The border cases lie on both sides of an int's limits: 2147483647.9 still floors to a value
    // that fits, while -2147483648.5 floors to one that does not. -1e-300 must floor to -1.
    for (const double value : {0.0,
                               -0.0,
                               0.5,
                               -0.5,
                               -1.0,
                               -1.0000001,
                               2.9999999,
                               double{74.99f},
                               -1e-300,
                               2147483647.0,
                               2147483647.9,
                               2147483648.0,
                               -2147483648.0,
                               -2147483647.5,
                               -2147483648.5,
                               -2147483649.0,
                               1e300,
                               -1e300,
                               double{INFINITY},
                               -double{INFINITY},
                               double{NAN}})
        EXPECT_EQ(FloorToInt(value), ToInt(std::floor(value))) << value;
}

TEST(Colour, ReadsHexTextsAndGivesGreyForAnythingElse)
{
    // The flag inverts the colour but leaves alpha at 1.
    EXPECT_EQ(Utils::HexToColor("#FF0000", true), (Colour{0, 1, 1, 1}));
    EXPECT_FLOAT_EQ(Utils::HexToColor("0xff000080").a, 128 / 255.0f);
    EXPECT_EQ(Utils::ColorToHex(Utils::HexToColor("12ab56")), "12AB56");
    for (const char* text : {"", "12345", "12345G", "-12345", "FF0000G"})
        EXPECT_EQ(Utils::HexToColor(text), (Colour{0.5f, 0.5f, 0.5f, 1})) << text;
    // Past six digits only a text of exactly eight has an alpha; any other length reads as its first six.
    for (const char* text : {"FF00001", "#FF0000800", "0xFF00008000"})
        EXPECT_EQ(Utils::HexToColor(text), (Colour{1, 0, 0, 1})) << text;
}

TEST(Random, WholeRangesLeaveOutTheTopAndASeedRepeats)
{
    RandomSource source(7), twin(7);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        const int value = source.Range(-2, 2);
        ASSERT_EQ(value, twin.Range(-2, 2));
        seen.insert(value);
    }
    // The set is sorted, so this shows that -2 is drawn, 2 is not, and nothing between is missed.
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1));
    // An empty or reversed range gives its lower argument.
    EXPECT_EQ(source.Range(5, 5), 5);
    EXPECT_EQ(source.Range(5, 1), 5);
}

TEST(Random, ARealDrawRisesWithItsBitsFrom0To1EachWithinARoundingOfItsShare)
{
    constexpr uint32_t kLargest = 0xFFFFFF;
    EXPECT_EQ(RandomSource::ValueOf(0), 0);
    // The lowest eight bits do not count; the value comes from the 24 above them.
    EXPECT_EQ(RandomSource::ValueOf(0xFF), 0);
    EXPECT_EQ(RandomSource::ValueOf(0xFFFFFFFF), 1);
    float before = -1;
    for (uint32_t top = 0; top <= kLargest; ++top) {
        // Fills the ignored byte with changing bits, so that any influence of it could show as a
        // wrong value.
        const float value = RandomSource::ValueOf(top << 8 | (top & 0xFF));
        const double share = static_cast<double>(top) / kLargest;
        ASSERT_GE(value, before) << top;
        ASSERT_LE(value, 1.0f) << top;
        // The error allowed shrinks with the share, so at 0 the result must be exact.
        ASSERT_LE(std::abs(value - share), share * 0x1p-23) << top;
        before = value;
    }
}

TEST(Random, AShuffleFillsEachPlaceFromTheFirstWithADrawFromThatPlaceOn)
{
    RandomSource source(3), twin(3);
    std::vector<int> list{0, 1, 2, 3, 4, 5};
    source.Shuffle(list);

    std::vector<int> expected{0, 1, 2, 3, 4, 5};
    // Each place swaps with itself or a later one. Both the order of the swaps and the bounds of
    // the draws matter, as any change gives another list for the same seed.
    for (int i = 0; i < 6; ++i)
        std::swap(expected[i], expected[twin.Range(i, 6)]);
    EXPECT_EQ(list, expected);
    // The last place takes its draw as well.
    EXPECT_EQ(source.Bits(), twin.Bits());
}
