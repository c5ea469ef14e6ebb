/*
 * Lays the ground round the stadium: one great square of meadow, and on it fields, roads, rows of
 * houses, a car park, ponds and woods. Town makes one RandomSource and hands it by reference to
 * the fields, roads and streets in turn, so adding or moving a draw changes what all the later
 * ones get. The third number given to Patch stacks the surfaces: 0 for meadow, 1 for crops and
 * lawns, 2 for paving, 3 for road and 4 for markings.
 */
#include "base/Random.h"
#include "screens/stadium/models/GroundsModels.h"
#include "screens/stadium/models/Props.h"

using namespace Paint;

namespace {

constexpr float kHorizon = 3000;
constexpr float kRoadWidth = 9;
constexpr float kRoadLength = 900;
constexpr float kCrossStreets[] = {-120, 120}; // Along x, either side of the stadium.
constexpr float kAvenues[] = {-140, 140};

void Road(const ModelKit& kit, RandomSource& chance)
{
    // The paving is 5 wider than the road laid over it, so it shows along the edges.
    kit.Patch(2 * kHorizon, kRoadWidth + 5, 2, kPaving);
    kit.Patch(2 * kHorizon, kRoadWidth, 3, kRoad);
    // The strip runs to the horizon, but lines and cars stop at kRoadLength: 75 dashes, from -450
    // to 438. With a 15% chance at each dash, a road gets about 11 cars.
    for (float x = -kRoadLength / 2; x < kRoadLength / 2; x += 12) {
        kit.At(x, 0).Patch(4, 0.35f, 4, kWhite);
        if (chance.Value() < 0.15f) {
            const float lane = chance.Value() < 0.5f ? -2.3f : 2.3f;
            Props::Car(kit.At(x, lane, 90), chance.Range(0, 100));
        }
    }
}

void Street(const ModelKit& kit, int houses, RandomSource& chance)
{
    // Brick and tile stand twice in their lists, which doubles their share of an even pick.
    constexpr Colour kWalls[] = {kBrick, kCream, kWhite, kBrick};
    constexpr Colour kRoofs[] = {kTile, kSlate, kTile};
    constexpr float kFrontage = 21;
    for (int i = 0; i < houses; ++i) {
        // Centres the row on the kit: 12 houses stand from -115.5 to 115.5, 8 from -73.5 to 73.5.
        // The 2.0f matters, as whole-number division would turn 5.5 into 5 and shift an even row
        // by half a plot.
        const ModelKit garden = kit.At((i - (houses - 1) / 2.0f) * kFrontage, 0);
        const Colour walls = chance.Pick(kWalls), roof = chance.Pick(kRoofs);
        garden.Patch(kFrontage - 1.5f, 26, 1, kLawn);
        Props::House(garden.At(0, 3), chance.Range(11.0f, 16.0f), 9, walls, roof);
        if (chance.Value() < 0.5f)
            Props::Tree(garden.At(6, -9), chance.Range(0, 100));
    }
}

/// A patchwork of crops on the land beyond the town.
void Fields(const ModelKit& kit, RandomSource& chance)
{
    constexpr Colour kCrops[] = {kLawn, Colour::Rgb(0xCDC46F), Colour::Rgb(0x72A65A), Colour::Rgb(0xA9C468), kMeadow};
    constexpr float kWidth = 140, kDepth = 120, kHeadland = 14;
    constexpr int kRings = 9, kTownRings = 3;
    for (int column = -kRings; column < kRings; ++column) {
        for (int row = -kRings; row < kRings; ++row) {
            // The half step makes the grid symmetrical, with cell centres from -8.5 to 8.5. Those
            // within 3 either way, 6 by 6 of them, are left empty for the town.
            const float x = column + 0.5f, z = row + 0.5f;
            if (std::max(std::abs(x), std::abs(z)) > kTownRings)
                kit.At(x * kWidth, z * kDepth).Patch(kWidth - kHeadland, kDepth - kHeadland, 1, chance.Pick(kCrops));
        }
    }
}

} // namespace

void GroundsModels::Meadow(const ModelKit& kit)
{
    kit.Patch(2 * kHorizon, 2 * kHorizon, 0, kMeadow);
}

void GroundsModels::Town(const ModelKit& kit, const Livery& livery)
{
    RandomSource chance;
    Fields(kit, chance);
    for (const float z : kCrossStreets)
        Road(kit.At(0, z), chance);
    for (const float x : kAvenues)
        Road(kit.At(x, 0, 90), chance);

    // The middle row is 252 wide and ends at 126, and the side rows begin at 151, which keeps the
    // avenues at 140 clear. The rows are 40 apart, so the lane at z - 20 runs midway between two
    // of them.
    for (const float z : {-142, -182, -222}) {
        Street(kit.At(0, z), 12, chance);
        for (const float x : {-235, 235})
            Street(kit.At(x, z), 8, chance);
        kit.At(0, z - 20).Patch(660, 6, 3, kRoad);
    }
    Street(kit.At(-235, 142, 180), 8, chance);

    Props::CarPark(kit.At(200, -60), 26, 6);
    for (const float x : {170, 186, 202})
        Props::Van(kit.At(x, -100), 12, livery.main);
    kit.At(200, -100).Patch(87, 14, 3, kRoad);

    // The centres are about 31 apart and the radii add up to 46, so the two circles merge into one
    // pond. Water at 2 covers the rims at 1 where they cross.
    for (const auto& [x, z, radius] : {Vec3{205, 175, 26}, Vec3{232, 190, 20}}) {
        kit.At(x, z).Disc(radius + 2.5f, 1, kCream);
        kit.At(x, z).Disc(radius, 2, kWater);
    }
    Props::Wood(kit.At(295, 0), 70, 210, 55);
    Props::Wood(kit.At(-345, 0), 55, 210, 45);
    Props::Wood(kit.At(0, 235), 255, 50, 45);
    Props::Wood(kit.At(295, 175), 60, 80, 20);
    Props::Wood(kit.At(-235, 195), 160, 60, 30);
    Props::Wood(kit.At(0, -275), 255, 50, 40);
    Props::Wood(kit.At(-240, -275), 170, 50, 30);
}
