/*
 * Compares the four-lane float operations with their scalar counterparts or with fixed results.
 * The comparison is by bits, so a vector version that treats NaN or a negative zero differently
 * fails.
 */
#include "base/Float4.h"
#include "base/Rounding.h"

#include <array>
#include <bit>
#include <cstdint>
#include <gmock/gmock.h>
#include <limits>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// By their bits, so that the sign of a zero and a NaN count too.
void ExpectLanes(Float4 lanes, const std::array<float, 4>& expected)
{
    for (int lane = 0; lane < 4; ++lane)
        EXPECT_EQ(std::bit_cast<uint32_t>(lanes[lane]), std::bit_cast<uint32_t>(expected[lane])) << "lane " << lane;
}

} // namespace

TEST(FourAtATime, BoundsGiveWhatTheyGiveOneAtATimeToTheBit)
{
    // Holds NaN, both zeros, infinities, and values on and just beside the bounds.
    const std::array<float, 4> cases[] = {{-0.0f, 0.0f, kNaN, -1},
                                          {0.05f, 0.1f, 150, 250},
                                          {100, 100.5f, -kInfinity, kInfinity},
                                          {200, 199.99f, 1e-9f, -0.0f}};
    for (const std::array<float, 4>& values : cases) {
        std::array<float, 4> atLeast{}, atMost{}, clamped{};
        for (int lane = 0; lane < 4; ++lane) {
            // The scalar functions supply the expected values, so this test demands agreement and
            // not any particular result.
            atLeast[lane] = AtLeast(values[lane], 0.0f);
            atMost[lane] = AtMost(values[lane], 100.0f);
            clamped[lane] = Clamp(values[lane], 0.1f, 200.0f);
        }
        const Float4 lanes = Load4(values.data());
        ExpectLanes(AtLeast(lanes, 0.0f), atLeast);
        ExpectLanes(AtMost(lanes, 100.0f), atMost);
        ExpectLanes(Clamp4(lanes, 0.1f, 200.0f), clamped);
    }
}

TEST(FourAtATime, MasksKeepOrDropWholeLanesAndBytesBecomeReals)
{
    const std::array<int32_t, 4> mask{-1, 0, -1, 0};
    // A mask lane of -1 has all its bits set and keeps the value, even the sign of -0.0. A lane of
    // 0 gives plain zero, even from NaN.
    ExpectLanes(Keep(Float4{1.5f, 2, -0.0f, kNaN}, LoadMask4(mask.data())), {1.5f, 0, -0.0f, 0});
    // 5 and 3 exceed 2, so lanes 1 and 2 take the 7 and the others the last argument.
    ExpectLanes(Select(Float4{1, 5, 3, 0} > 2, Splat4(7), Float4{1, 2, 3, 4}), {1, 7, 7, 4});
    const uint8_t bytes[] = {0, 1, 200, 255};
    // 200 and 255 would turn negative if the bytes were read as signed.
    ExpectLanes(Load4(bytes), {0, 1, 200, 255});
}
