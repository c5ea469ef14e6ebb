#pragma once

#include "screens/matchday/highlights/Anim.h"

#include <span>

class RandomSource;

/// In feet: x across the pitch, y above it and z along it.
struct KytVector {
    float x = 0, y = 0, z = 0;
};

struct KytBall {
    /// Rolls and bounces on for one step.
    void Update();

    KytVector vPos, vVel;
    /// Where it was one and two displayed frames ago.
    KytVector vPosP1, vPosP2;
};

/// A figure that runs free once a recording has handed over to the celebration.
class KytPlayer {
public:
    /// What the figures of a celebration go by.
    struct Celebration {
        const KytPlayer& scorer;
        /// 1 when the goal was scored at the top end, else -1.
        float end;
        RandomSource& random;
    };

    /// Index 0 of a side keeps goal.
    KytPlayer(int index, KytVector position, int heading);

    /// Carries on from a frame of a recording, with that step a frame in recorded units.
    void TakeOver(KytVector position, KytVector step, int frame);
    /// The scorer sets off on a lap, and his team-mates after him.
    void CelebrateInit(const Celebration& celebration);
    void Celebrate(const Celebration& celebration);
    /// Runs on, and eases off.
    void Nothing() { RunToPos(vDest, 1); }
    /// Moves and animates the figure, after it has been steered by one of those.
    void Update(float rate);

    void SetAnim(KytData::AnimID id, bool restart);
    void SetDest(KytVector destination);
    /// With `deccelClose` above 0 it slows down on the way in.
    void RunToPos(KytVector destination, int deccelClose);
    void SetNewVelocity();

    Anim::AnimCtrl tAnim;
    KytVector vPos, vVel, vDest;
    float fSpeed = 0; ///< About 0 to 2.
    int iHeading = 0;
    int iDir = 0; ///< The heading that it wants.

private:
    void HeadForWayPoint(float end);
    void ChaseScorer(const Celebration& celebration);

    int iPosIDX;
    float fDestDist = 0;
    bool bAccel = false;
    std::span<const KytVector> pPath;
    size_t iWayPointID = 0;
    float fWayPointXFlip = 1;
};
