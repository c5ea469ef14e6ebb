#include "highlightgen/Poses.h"

#include "screens/matchday/highlights/KytData.h"

using namespace KytData::Frame;

namespace {

// Each is: left leg, right leg, left arm, right arm, and then the trunk.

constexpr Pose kStanding = {{8, 8, 12}, {2, 8, 10}, {-4, 15, 28}, {-4, 15, 28}, 5};
constexpr Pose kKeeperSet = {{32, 17, 50}, {32, 17, 50}, {22, 38, 45}, {22, 38, 45}, 22};
/// A leg thrust out at the ball with the arms wide: it shields the ball, and it strikes it.
constexpr Pose kStriking = {{-8, 4, 16}, {78, 6, 8}, {25, 78, 25}, {-40, 48, 20}, -8, 22, -6, -9};
constexpr Pose kSliding = {{5, 22, 100}, {27, 2, 4}, {-55, 32, 10}, {20, 105, 35}, 20, 0, -62, -12};
constexpr Pose kDivingHeader = {{-6, 8, 38}, {-12, 8, 14}, {55, 42, 55}, {55, 42, 55}, -14, 0, 80};

/// Tripped, and down.
constexpr Pose kFalling[] = {
    {{20, 10, 35}, {-25, 12, 65}, {110, 35, 20}, {95, 50, 25}, 8, 0, 48},
    {{2, 14, 62}, {0, 9, 12}, {150, 35, 45}, {25, 50, 70}, -8, 0, 90, 0},
};
/// Taking off, arched back, and through the ball.
constexpr Pose kHeading[] = {
    {{55, 6, 85}, {-8, 5, 14}, {45, 45, 70}, {45, 45, 70}, 6},
    {{-8, 9, 62}, {-16, 9, 48}, {25, 75, 65}, {25, 75, 65}, -16},
    {{26, 9, 45}, {10, 9, 58}, {-38, 48, 55}, {-38, 48, 55}, 30},
};
/// Hands behind the head, then flung high. They serve for despair and for triumph too.
constexpr Pose kThrowing[] = {
    {{4, 8, 8}, {4, 8, 8}, {0, 128, 0, 112}, {0, 128, 0, 112}, -5},
    {{14, 11, 32}, {-6, 11, 22}, {0, 148, 8, 10}, {0, 148, 8, 10}, -7},
};
/// To his right: the push, the flight, full stretch, and on the grass.
constexpr Pose kDiving[] = {
    {{15, 28, 22}, {48, 4, 85}, {45, 20, 70}, {35, 75, 35}, 18, 0, 0, 22},
    {{0, 10, 8}, {38, 4, 70}, {10, 150, 15, 35}, {10, 150, 10}, 5, 0, 0, 52},
    {{14, 14, 38}, {0, 0, 6}, {0, 168, 5, 16}, {0, 170, 5, 10}, 0, 0, 0, 80},
    {{28, 6, 55}, {12, 0, 26}, {0, 170, 18, 25}, {0, 172, 18, 5}, 6, 0, 0, 90},
};

Pose Running(int step)
{
    // One leg through the stride, from the foot's strike.
    constexpr Pose::Limb kStride[] = {{36, 4, 14},  {18, 4, 34}, {-10, 4, 26}, {-34, 4, 24},
                                      {-30, 4, 78}, {0, 4, 112}, {42, 4, 98},  {58, 4, 52}};
    constexpr float kBounce[] = {0.02f, 0, 0.02f, 0.11f};
    const Pose::Limb left = kStride[step], right = kStride[(step + 4) % 8];
    const float drive = 0.75f * (left.swing - right.swing);
    return {left, right, {-drive - 6, 17, 82}, {drive - 6, 17, 82}, 9, -0.2f * drive, 6, 0, kBounce[step % 4]};
}

Pose Mirrored(Pose pose)
{
    std::swap(pose.leftLeg, pose.rightLeg);
    std::swap(pose.leftArm, pose.rightArm);
    pose.roll = -pose.roll;
    pose.twist = -pose.twist;
    return pose;
}

Pose Shape(const Group& group, int direction, int step)
{
    // A dive goes to the screen's left or right, whichever way he faces.
    if (group == G_DIVEL || group == G_DIVER)
        return (group == G_DIVER) == (direction == 0) ? kDiving[step] : Mirrored(kDiving[step]);
    if (group == RUN || group == G_RUN)
        return Running(step);

    const std::pair<Group, const Pose*> stills[] = {
        {DIVEHEAD, &kDivingHeader}, {FALL, kFalling},   {G_STAND, &kKeeperSet}, {JUMPHEAD, kHeading},
        {SLIDE, &kSliding},         {THROW, kThrowing}, {SHIELD, &kStriking}};
    for (const auto& [still, poses] : stills) {
        if (still == group)
            return poses[step];
    }
    return kStanding;
}

} // namespace

Pose PoseOf(int frame)
{
    const Group group = GroupOf(frame);
    Pose pose = Shape(group, group.DirectionOf(frame), group.StepOf(frame));
    pose.keeper = frame >= G_DIVEL.first && frame < JUMPHEAD.first;
    return pose;
}
