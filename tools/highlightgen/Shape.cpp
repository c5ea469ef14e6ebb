/*
 * Places both sides for open play and for set pieces, in yards, with the attack towards larger z.
 * Open play is worked out from the ball and the depth of the back line; corners and penalties are
 * fixed tables. A free kick starts from open play, so each slot has a place before the wall, the
 * pairs and the goalkeeper overwrite theirs.
 */
#include "highlightgen/Shape.h"

using namespace Field;

namespace {

struct Spot {
    float x, z;
};

constexpr Vec3 kIdleKeeper = {0, 0, -38};
constexpr float kTenYards = 10;

/// Across the pitch, and ahead of the ball.
constexpr Spot kAttack[] = {{-25, -12}, {-9, -23}, {9, -23}, {25, -12}, {-22, 3},
                            {-7, -8},   {8, -4},   {22, 3},  {-6, 12},  {6, 9}};
/// Across the pitch, and in front of the back line.
constexpr Spot kDefence[] = {{-16, 0.6f}, {-5, 0}, {5, 0},   {16, 0.6f}, {-18, 10},
                             {-6, 8},     {6, 9},  {18, 11}, {-6, 19},   {7, 23}};

Places Stations(std::initializer_list<Spot> outfield, Vec3 keeper)
{
    Places places = {kIdleKeeper};
    places[kDefendingKeeper] = keeper;
    int slot = 0;
    for (const Spot spot : outfield) {
        // The list holds outfield players alone, so the count steps over the goalkeeper's slot:
        // with eleven a side, 10 is followed by 12.
        slot += slot + 1 == kDefendingKeeper ? 2 : 1;
        places[slot] = {spot.x, 0, spot.z};
    }
    return places;
}

} // namespace

float Shape::DefensiveLine(Vec3 ball)
{
    // The gap to the ball shrinks as it comes closer: at z = 20 the line is at 34, at 40 it is at
    // 49, and from 46 on it stays at 53.5.
    return Clamp(0.75f * ball.z + 19, 20.0f, 53.5f);
}

Vec3 Shape::Keeper(Vec3 ball)
{
    const Vec3 out = ball.Flat() - kGoal;
    // He comes out 11% of the ball's distance, so 2.2 yards for a ball 20 yards away.
    const Vec3 spot = kGoal + out.Unit() * Clamp(0.11f * out.Length(), 1.3f, 4.0f);
    return {Clamp(spot.x, -2.6f, 2.6f), 0, std::min(spot.z, kGoalLine - 0.9f)};
}

Vec3 Shape::OpenPlay(int slot, Vec3 ball, float line)
{
    if (slot % KytData::kTeamSize == 0)
        return slot == 0 ? kIdleKeeper : Keeper(ball);
    // Both sides close ranks as the ball nears the goal.
    const float width = Lerp(1, 0.62f, InverseLerp(24, 50, ball.z));
    if (slot < kDefendingKeeper) {
        const Spot role = kAttack[slot - 1];
        const float pull = role.z > 5 ? 0.1f : 0.28f;
        // However far the role reaches, he ends at least 1.2 yards short of the line.
        return {role.x * width + pull * ball.x, 0, std::min(std::min(ball.z, 45.0f) + role.z, line - 1.2f)};
    }
    const Spot role = kDefence[slot - kDefendingKeeper - 1];
    return {role.x * width + (0.18f + 0.012f * role.z) * ball.x, 0, line - role.z * (0.3f + 0.7f * width)};
}

// The ten attackers, and then the ten defenders.
// clang-format off
Places Shape::ForCorner()
{
    return Stations({{-14, 22}, {-4, 46.5f}, {3, 45}, {12, 24}, {-11, 44}, {-5, 38}, {9, 39}, {27, 47}, {0.5f, 54}, {8, 49},
                     {3.6f, 57}, {-3, 52.5f}, {2, 54.4f}, {7, 53}, {-9.5f, 46}, {-3.4f, 48}, {3.4f, 46.8f}, {26, 54},
                     {7.2f, 50.5f}, {2, 37}},
                    {-0.6f, 0, 57});
}

Places Shape::ForPenalty()
{
    return Stations({{-20, 22}, {-7, 14}, {8, 15}, {21, 26}, {-15.5f, 39}, {-10, 39}, {10.2f, 39}, {16, 39}, {-3, 34.5f}, {3, 35},
                     {-13, 39.3f}, {-8.4f, 39.3f}, {8.5f, 39.3f}, {12.5f, 39.3f}, {-19, 38.5f}, {-5.5f, 36.6f},
                     {5.8f, 36.8f}, {20, 38}, {0, 32}, {5, 22}},
                    {0, 0, 57.7f});
}
// clang-format on

Places Shape::ForFreeKick(Vec3 ball, int wall)
{
    const float side = Sign(ball.x);
    const Vec3 toPost = (kGoal + Vec3{2 * side, 0, 0} - ball).Unit();
    const Vec3 middle = ball + toPost * kTenYards;
    const float line = std::max(middle.z, 42.0f);
    // Measured towards the ball's side, so one set of numbers serves both flanks.
    const float nearest = Clamp(side * middle.x - 7, -9.0f, 8.0f);

    Places places;
    for (int slot = 0; slot < KytData::kFigures; ++slot)
        places[slot] = OpenPlay(slot, ball, line);
    // Five pairs wait along the line.
    constexpr std::pair<int, int> kPairs[] = {{10, 15}, {9, 14}, {3, 13}, {2, 12}, {5, 20}};
    float across = nearest;
    for (const auto& [attacker, marker] : kPairs) {
        places[attacker] = {side * across, 0, line - 1.1f};
        places[marker] = {side * (across + 1.1f), 0, line};
        across -= 3.3f;
    }
    for (int slot = kWall; slot < kWall + 4; ++slot) {
        // Centres the wall on the line to the post: four men stand at -1.5, -0.5, 0.5 and 1.5
        // times 0.82 yards. Slots beyond `wall` drop in four yards in front of the line.
        const float place = slot - kWall - (wall - 1) / 2.0f;
        places[slot] = slot < kWall + wall ? middle + toPost.Right() * (0.82f * place)
                                           : Vec3{side * (22 - 6 * place) * 0.4f, 0, line - 4};
    }
    places[21] = {-side * 12, 0, ball.z - 4};
    places[kDefendingKeeper] = {-side * 0.7f, 0, 56.8f};
    return places;
}
