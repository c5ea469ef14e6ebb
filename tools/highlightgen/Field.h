#pragma once

#include "highlightgen/Geometry.h"

/// The pitch, in yards from the centre spot.
namespace Field {

constexpr float kGoalLine = 58, kTouchline = 38;
constexpr float kBoxLine = 40, kBoxHalfWidth = 22, kPenaltySpot = 46;
constexpr float kPost = 4, kCrossbar = 2.67f, kBackOfNet = 59.7f;
/// The advertising boards behind the goals and along the sides.
constexpr float kEndBoards = 62.3f, kSideBoards = 42;
constexpr Vec3 kGoal = {0, 0, kGoalLine};

} // namespace Field
