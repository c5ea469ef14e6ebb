/*
 * Moves the ball and the figures that run free after a recording. TakeOver carries a figure on
 * from its last recorded frame; then in each step a steering call such as Celebrate or Nothing
 * sets the wanted heading and whether to speed up, and Update moves the figure and works out its
 * next velocity. Steering must come before Update, which acts on the iDir, bAccel and fDestDist
 * that RunToPos leaves behind.
 */
#include "screens/matchday/highlights/KytPlayer.h"

#include "base/Random.h"
#include "base/Rounding.h"

#include <numbers>

using namespace KytData;

namespace {

constexpr float kSpeedScale = 0.18857144f; // Feet a step at speed 1.
constexpr float kTopSpeed = 2;
constexpr float kSlowestRun = 0.1f;
constexpr float kCoasting = 0.9758f;
constexpr float kStrideTicks = 8.8f;
constexpr float kEndOfTheGrass = 186;
constexpr float kFreshDestination = 300;
constexpr float kArrived = 0.999f;
constexpr float kWayPointReached = 3;
constexpr int kWidestRunningTurn = 724;
constexpr int kSector = kTurn / kDirections;
constexpr float kHalfTurnOverPi = kTurn / 2 / std::numbers::pi_v<float>;

// Team-mates pull up short of the goal.
constexpr float kGoalMouthHalfWidth = 15, kGoalMouth = 171, kBehindTheLine = 177, kShortOfTheGoal = 169.5f;

constexpr KytVector vCelebrate[] = {{43.5f, 0, 171}, {15, 0, 186}, {12, 0, 183}, {-90, 0, 183}};
constexpr KytVector vCelebrate2[] = {{66, 0, 171}, {84, 0, 177}, {114, 0, 183}, {96, 0, 171}};
constexpr KytVector vCelebrate3[] = {{114, 0, 30}, {66, 0, 177}, {78, 0, 183}, {90, 0, 183}};
// Two of the paths are listed twice, which gives them twice the weight in an even pick.
constexpr std::span<const KytVector> kCelebrationPaths[] = {vCelebrate, vCelebrate2, vCelebrate2, vCelebrate3,
                                                            vCelebrate3};

int Wrapped(int angle)
{
    // Works for negative angles too, as kTurn is a power of two: -1 becomes 4095.
    return angle & (kTurn - 1);
}

/// From half a turn one way to half a turn the other.
int AngleBetween(int a, int b)
{
    // For 100 and 4000 this gives 196, the short way across zero, rather than -3900.
    return Wrapped(a - b + kTurn / 2) - kTurn / 2;
}

int HeadingOf(float x, float z)
{
    // With x as the first argument, 0 points along +z and +x is a quarter turn, 1024.
    return Wrapped(ToInt(std::atan2(x, z) * kHalfTurnOverPi));
}

float Acceleration(float speed)
{
    // Speed gained per step: about 0.13 from a standstill, 0.07 from 0.8 and 0.006 from 1.4.
    return speed < 0.8f ? 2 / (24 - 8.64f) : speed < 1.4f ? 2 / (42 - 14.4f) : 2 / (320 - 9.6f);
}

} // namespace

void KytBall::Update()
{
    constexpr float kDrag = 0.97f, kGravity = 0.01f, kBounce = 0.7f;
    vPos = {vPos.x + vVel.x, vPos.y + vVel.y, vPos.z + vVel.z};
    vVel = {vVel.x * kDrag, vVel.y - kGravity, vVel.z * kDrag};
    if (vPos.y <= 0) {
        vPos.y = 0;
        vVel.y *= -kBounce;
    }
}

KytPlayer::KytPlayer(int index, KytVector position, int heading) : vPos(position), iHeading(heading), iPosIDX(index)
{
    // A figure that hands over in a frame of no animation of its own stands, rather than showing a diving header.
    SetAnim(ANIM_STAND, true);
}

void KytPlayer::SetAnim(AnimID id, bool restart)
{
    // The keeper's standing and running animations directly follow the common ones, so adding 1
    // selects them. Callers pass the common id: ANIM_GK_STAND for index 0 would turn into
    // ANIM_RUN.
    const bool keepersOwn = iPosIDX == 0 && id < ANIM_SLIDE;
    tAnim.Start(keepersOwn ? static_cast<AnimID>(id + 1) : id, restart);
}

void KytPlayer::SetDest(KytVector destination)
{
    vDest = destination;
    // The old distance belonged to the old destination; a large one keeps Update from taking the
    // figure as arrived before RunToPos measures again.
    fDestDist = kFreshDestination;
}

void KytPlayer::TakeOver(KytVector position, KytVector step, int frame)
{
    constexpr float kLookAhead = 3, kSpeedOfAStep = 1.6f;
    vPos = {position.x, vPos.y, position.z};
    vDest = {position.x + kLookAhead * step.x, vDest.y, position.z + kLookAhead * step.z};
    iHeading = HeadingOf(step.x, step.z);
    fSpeed = std::min(kTopSpeed, kSpeedOfAStep * std::hypot(step.x, step.z));

    const Frame::Group group = Frame::GroupOf(frame);
    // The drawn direction replaces the heading from the step, since a step of zero would turn a
    // standing figure up the screen. Frame 152 is RUN in direction 2, so the heading is 1024.
    if (group == Frame::STAND || group == Frame::RUN)
        iHeading = iDir = group.DirectionOf(frame) * kSector;
    if (group == Frame::STAND || group == Frame::G_STAND)
        SetAnim(ANIM_STAND, true);
    else if (group == Frame::RUN || group == Frame::G_RUN)
        SetAnim(ANIM_RUN, true);
}

void KytPlayer::Update(float rate)
{
    vPos.x += vVel.x * rate;
    vPos.z = Clamp(vPos.z + vVel.z * rate, -kEndOfTheGrass, kEndOfTheGrass);
    SetNewVelocity();
    // The running animation advances with the ground covered, so the stride fits the speed; others
    // advance by 1 a step.
    const float tick = tAnim.currentID == ANIM_RUN ? fSpeed * kSpeedScale * kStrideTicks * rate : 1;
    // Half a sector is added to round to the nearest direction: 300 gives 1, and 4000 wraps round
    // to 0.
    tAnim.Update(tick, (iHeading + kSector / 2) / kSector % kDirections);
    if (fDestDist < 1)
        bAccel = false;
}

void KytPlayer::SetNewVelocity()
{
    // The faster he runs, the wider he turns: 98 units a step at rest, about 33 at speed 2.
    const int sharpestTurn = ToInt(98 - 32.6144f * fSpeed);
    iHeading = Wrapped(iHeading + Clamp(AngleBetween(iDir, iHeading), -sharpestTurn, sharpestTurn));
    if (bAccel) {
        if (tAnim.currentID == ANIM_STAND || tAnim.currentID == ANIM_GK_STAND)
            SetAnim(ANIM_RUN, true);
        fSpeed += Acceleration(fSpeed);
        // A soft limit: only a fiftieth of the excess is taken off each step, so a long run
        // settles near 2.3.
        if (fSpeed > kTopSpeed)
            fSpeed -= (fSpeed - kTopSpeed) * 0.02f;
    } else if ((fSpeed *= kCoasting) < kSlowestRun) {
        fSpeed = 0;
        SetAnim(ANIM_STAND, true);
    }
    vVel.x = kSpeedScale * fSpeed * std::sin(iHeading / kHalfTurnOverPi);
    vVel.z = kSpeedScale * fSpeed * std::cos(iHeading / kHalfTurnOverPi);
}

void KytPlayer::RunToPos(KytVector destination, int deccelClose)
{
    constexpr float kBrakingSteps = 16, kCreeping = 0.08f;
    const float across = destination.x - vPos.x, along = destination.z - vPos.z;
    bAccel = false;
    fDestDist = std::hypot(across, along);
    if (fDestDist > kArrived) {
        iDir = HeadingOf(across, along);
        // Brakes within 16 steps' travel at the present speed, about 6 feet at speed 2; a
        // deccelClose of 2 halves that. Zero never brakes, and testing it first avoids the
        // division.
        const bool braking = deccelClose > 0 && fDestDist < kBrakingSteps / deccelClose * fSpeed * kSpeedScale;
        // When facing too far away from the target he coasts while he turns, instead of speeding
        // up in the wrong direction.
        bAccel = !braking && std::abs(AngleBetween(iDir, iHeading)) <= kWidestRunningTurn;
        return;
    }
    // Within a foot he closes an eighth of the gap per call, which avoids circling the spot.
    vPos.x = (destination.x + 7 * vPos.x) / 8;
    vPos.z = (destination.z + 7 * vPos.z) / 8;
    if (deccelClose != 2) {
        fDestDist = 0;
        fSpeed *= kCreeping;
    }
}

void KytPlayer::HeadForWayPoint(float end)
{
    // The paths are written for the right-hand side of the top end; the two signs mirror them to
    // the other side or end.
    SetDest({pPath[iWayPointID].x * fWayPointXFlip, 0, pPath[iWayPointID].z * end});
}

void KytPlayer::ChaseScorer(const Celebration& celebration)
{
    vDest.x = celebration.scorer.vPos.x + 3 * celebration.random.Range(-2, 2);
    vDest.z = celebration.scorer.vPos.z + 3 * celebration.random.Range(-2, 2);
}

void KytPlayer::CelebrateInit(const Celebration& celebration)
{
    // The scorer is recognised by address, so Celebration must refer to the figure itself, not to
    // a copy.
    if (this != &celebration.scorer)
        return ChaseScorer(celebration);
    fWayPointXFlip = vPos.x < 0 ? -1 : 1;
    pPath = celebration.random.Pick(kCelebrationPaths);
    iWayPointID = 0;
    HeadForWayPoint(celebration.end);
}

void KytPlayer::Celebrate(const Celebration& celebration)
{
    RunToPos(vDest, 0);
    if (this == &celebration.scorer) {
        // Moves on within 3 feet of a point, and stays with the last one.
        if (fDestDist < kWayPointReached && iWayPointID + 1 < pPath.size()) {
            ++iWayPointID;
            HeadForWayPoint(celebration.end);
        }
        return;
    }
    ChaseScorer(celebration);
    for (const float end : {1.0f, -1.0f}) {
        // A team-mate at x 5, z 160 with a target at z 180 is sent to 169.5 instead. One already
        // past 177 is left alone.
        if (end * vDest.z > kGoalMouth && end * vPos.z < kBehindTheLine && std::abs(vPos.x) < kGoalMouthHalfWidth)
            vDest.z = end * kShortOfTheGoal;
    }
}
