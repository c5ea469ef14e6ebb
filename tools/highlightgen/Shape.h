#pragma once

#include "highlightgen/Script.h"

/// Where players stand when they are not on the ball. Both sides line up 4-4-2, numbered from the back and the left.
namespace Shape {

/// How deep the back four stand when nobody drags them back.
float DefensiveLine(Vec3 ball);
Vec3 OpenPlay(int slot, Vec3 ball, float line);
Vec3 Keeper(Vec3 ball);

Places ForCorner();
Places ForPenalty();
/// The wall is made of the slots from `kWall` on.
Places ForFreeKick(Vec3 ball, int wall);
constexpr int kWall = 16;

} // namespace Shape
