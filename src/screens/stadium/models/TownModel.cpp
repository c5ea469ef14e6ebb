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
    kit.Patch(2 * kHorizon, kRoadWidth + 5, 2, kPaving);
    kit.Patch(2 * kHorizon, kRoadWidth, 3, kRoad);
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
    constexpr Colour kWalls[] = {kBrick, kCream, kWhite, kBrick};
    constexpr Colour kRoofs[] = {kTile, kSlate, kTile};
    constexpr float kFrontage = 21;
    for (int i = 0; i < houses; ++i) {
        const ModelKit garden = kit.At((i - (houses - 1) / 2.0f) * kFrontage, 0);
        const Colour walls = chance.Pick(kWalls), roof = chance.Pick(kRoofs);
        garden.Patch(kFrontage - 1.5f, 26, 1, kLawn);
        Props::House(garden.At(0, 3), chance.Range(11.0f, 16.0f), 9, walls, roof);
        if (chance.Value() < 0.5f)
            Props::Tree(garden.At(6, -9), chance.Range(0, 100));
    }
}

void Wood(const ModelKit& kit, float width, float depth, int trees, RandomSource& chance)
{
    for (int i = 0; i < trees; ++i) {
        const float x = chance.Range(-width, width) / 2, z = chance.Range(-depth, depth) / 2;
        Props::Tree(kit.At(x, z), chance.Range(0, 100));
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
    for (const float z : kCrossStreets)
        Road(kit.At(0, z), chance);
    for (const float x : kAvenues)
        Road(kit.At(x, 0, 90), chance);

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

    for (const auto& [x, z, radius] : {Vec3{205, 175, 26}, Vec3{232, 190, 20}}) {
        kit.At(x, z).Disc(radius + 2.5f, 1, kCream);
        kit.At(x, z).Disc(radius, 2, kWater);
    }
    Wood(kit.At(295, 0), 70, 210, 55, chance);
    Wood(kit.At(-345, 0), 55, 210, 45, chance);
    Wood(kit.At(0, 235), 255, 50, 45, chance);
    Wood(kit.At(295, 175), 60, 80, 20, chance);
    Wood(kit.At(-235, 195), 160, 60, 30, chance);
    Wood(kit.At(0, -275), 255, 50, 40, chance);
    Wood(kit.At(-240, -275), 170, 50, 30, chance);
}
