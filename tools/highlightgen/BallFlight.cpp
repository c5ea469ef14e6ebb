/*
 * Works out where the ball is in each frame, either along a planned path or by stepping its
 * velocity. Flight only computes a path from the present ball and leaves it to the caller to
 * append, while Roll and RunLoose write to the script at once. Now() and Ball() read the end of
 * that list, so each movement starts where the last one stopped and also moves the clock on.
 */
#include "highlightgen/Director.h"

using namespace Field;
using namespace KytData;

namespace {

constexpr float kBallRadius = 0.28f;
constexpr float kLastBounce = 0.9f; // Any slower, and it rolls.

/// The net takes the pace off it. True when it is struck.
bool StayInNet(Vec3& ball, Vec3& velocity)
{
    const Vec3 held = {Clamp(ball.x, kBallRadius - kPost, kPost - kBallRadius),
                       std::min(ball.y, kCrossbar - kBallRadius), std::min(ball.z, kBackOfNet)};
    // Compared before the ball is overwritten. Being held down under the bar alone neither counts
    // as a strike nor changes the velocity.
    const bool back = held.z != ball.z, side = held.x != ball.x;
    if (back)
        velocity = {-0.25f * ball.x, 0.3f * velocity.y, -0.9f};
    else if (side)
        velocity = {-0.05f * velocity.x, velocity.y, 0.6f * velocity.z};
    ball = held;
    return back || side;
}

void StayInGround(Vec3& ball, Vec3& velocity)
{
    constexpr float kSideNetting = kPost + 2 * kBallRadius;
    // A ball behind the goal line but not in the net is put back beside the goal, 0.56 outside the
    // post, and a fifth of its sideways speed is turned round.
    if (ball.z > kGoalLine && std::abs(ball.x) < kSideNetting) {
        ball.x = Sign(ball.x) * kSideNetting;
        velocity.x *= -0.2f;
    }
    if (ball.z > kEndBoards - 0.4f) {
        ball.z = kEndBoards - 0.4f;
        velocity = {0.45f * velocity.x, 0.5f * velocity.y, -std::min(2.0f, 0.2f * velocity.z)};
    }
}

} // namespace

std::vector<Vec3> Director::Flight(Vec3 to, float seconds, float curl, float arc) const
{
    constexpr float kAirDrag = 0.14f;
    // With at least two frames, even the shortest flight has a point between its ends.
    const int frames = std::max(Frames(seconds), 2);
    const Vec3 from = Ball(), sideways = (to - from).Flat().Unit().Right();
    std::vector<Vec3> path;
    for (int frame = 1; frame <= frames; ++frame) {
        // The hump is 0 at the end and 0.25 halfway, so the path finishes on its target, and
        // `curl` is the greatest sideways shift. With an arc of 1, a flight of one second rises
        // about 1.34 above the straight line.
        const float share = static_cast<float>(frame) / frames, hump = share * (1 - share);
        Vec3 point = Mix(from, to, share + kAirDrag * hump) + sideways * (4 * curl * hump);
        point.y = Lerp(from.y, to.y, share) + arc * kGravity / 2 * seconds * seconds * hump;
        path.push_back(point);
    }
    return path;
}

void Director::Roll(Vec3 to, float seconds, float slowing)
{
    const int frames = Frames(seconds);
    const Vec3 from = Ball();
    for (int frame = 1; frame <= frames; ++frame) {
        const float share = static_cast<float>(frame) / frames;
        // A `slowing` of 0.3 sets off at 1.3 times the average speed and arrives at 0.7 times.
        // Above 1 the ball would overshoot and come back.
        _script.ball.push_back(Mix(from, to, share + slowing * share * (1 - share)));
    }
}

void Director::RunLoose(Vec3 velocity, float seconds)
{
    constexpr float kStep = 1 / kFramesASecond;
    Vec3 ball = Ball();
    // Settled once, before the ball moves, so a ball is held by the net or kept out of the goal
    // for the whole run.
    const bool inNet = ball.z >= kGoalLine && std::abs(ball.x) < kPost;
    bool netStruck = false;
    for (int frame = Frames(seconds); frame > 0; --frame) {
        velocity.y -= kGravity * kStep;
        ball += velocity * kStep;
        if (ball.y <= 0) {
            // A ball that lands at 2 goes up again at 1.1; one that lands at 0.9 or less stays
            // down and loses pace gradually.
            const bool bounces = velocity.y < -kLastBounce;
            ball.y = 0;
            velocity =
                velocity.Flat() * (bounces ? 0.8f : 1 - 1.4f * kStep) + Vec3{0, bounces ? -0.55f * velocity.y : 0, 0};
        }
        if (!inNet)
            StayInGround(ball, velocity);
        else if (StayInNet(ball, velocity) && !std::exchange(netStruck, true))
            Raise(GOAL_ANIM | SFX_NET);
        _script.ball.push_back(ball);
    }
}
