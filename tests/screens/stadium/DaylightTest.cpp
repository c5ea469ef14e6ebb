#include "engine/Solid.h"

#include <gtest/gtest.h>

namespace {

constexpr Colour kGrass = Colour::Rgb(0x60A040);

void AddQuad(Solid& solid, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Colour colour)
{
    solid.push_back({a, b, c, colour});
    solid.push_back({a, c, d, colour});
}

/// A post two and a half metres high on a lawn, seen from a hundred metres straight above. Its walls are begun at the
/// top, since the shadow map spans the first corners of what casts a shadow.
Bitmap PostOnALawn()
{
    Solid solid;
    AddQuad(solid, {-50, 0, -43}, {61, 0, -43}, {61, 0, 50}, {-50, 0, 50}, kGrass);
    constexpr float kHalf = 0.5f, kHigh = 2.5f;
    const Vec3 foot[] = {{-kHalf, 0, -kHalf}, {kHalf, 0, -kHalf}, {kHalf, 0, kHalf}, {-kHalf, 0, kHalf}};
    for (int i = 0; i < 4; ++i) {
        const Vec3 from = foot[i], to = foot[(i + 1) % 4];
        AddQuad(solid, from + Vec3{0, kHigh, 0}, to + Vec3{0, kHigh, 0}, to, from, Colour::Rgb(0xEEEEEE));
    }
    return Rasterise(solid, {.position = {0, 100, 0}, .pitch = 90, .fieldOfView = 30}, 101, 101);
}

/// The pixel that shows a point of the lawn.
Rgba LawnAt(const Bitmap& picture, float east, float south)
{
    const float pixelsPerMetre = 50.5f / (100 * std::tan(Radians(15)));
    return picture.pixels[static_cast<int>(50.5f - south * pixelsPerMetre) * picture.width +
                          static_cast<int>(50.5f + east * pixelsPerMetre)];
}

} // namespace

// The sun stands in the south-west, so a shadow falls to the north-east of what casts it.
TEST(Daylight, APostCastsItsShadowAwayFromTheSun)
{
    const Bitmap picture = PostOnALawn();
    const Rgba shaded = LawnAt(picture, 1.2f, -0.63f), lit = LawnAt(picture, -1.2f, 0.63f);
    EXPECT_LT(shaded.g, lit.g);
    for (const auto& [east, south] : {std::pair(-1.2f, -0.63f), std::pair(1.2f, 0.63f), std::pair(20.0f, -20.0f)})
        EXPECT_EQ(LawnAt(picture, east, south), lit) << east << ", " << south;
}
