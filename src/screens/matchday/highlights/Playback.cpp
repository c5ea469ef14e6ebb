/*
 * Plays a recording and then, after a goal, a celebration. Update is called once per displayed
 * frame: PlayOn draws the current moment, advances the replay and reacts to its events, until a
 * celebration event hands the players over to ApplyPlayers, which moves them without the
 * recording. If a flag went up, the end of the recording leads to a second, slowed showing from
 * before the pass. Load must have run before a highlight is loaded, since loading already draws
 * the first frame.
 */
#include "screens/matchday/highlights/HighlightsDB.h"
#include "screens/matchday/highlights/KytVisual.h"

#include <numbers>

using namespace KytData;

namespace {

constexpr float kFeetOfAUnit = kRecordedUnitSize / kFootSize;
constexpr float kBallCameraLag = 4, kScorerCameraLag = 10;
constexpr float kLongCelebration = 40 * fCelebrationLength, kShortCelebration = 10 * fCelebrationLength;
constexpr float kCelebrationFootSize = kYardSize * 0.3333f;

// An offside is shown again from before the pass until after the flag, and all but stands still at the pass.
constexpr float kFramesBeforePass = 60, kFramesAfterFlag = 40, kFramesHeld = 2;
// At the usual rate of 1.2, a held step advances 1.2 * 0.05 = 0.06 frames, so the two held frames
// last about 33 steps.
constexpr float kHeldRate = 0.05f, kSlowMotionRate = 0.5f;

} // namespace

void KytVisual::LoadHighlight(const std::string& name)
{
    LoadHighlight(Replay::Load(HighlightsDB::kFolder + name));
}

void KytVisual::LoadHighlight(Replay replay)
{
    rep = std::move(replay);
    fProgress = fCutSceneTime = fOffsidePassProgress = fOffsideFlagProgress = 0;
    bShowFlagUp = bOffsideFound = bOffsideReplay = false;
    // Drawn first because it sets the ball's position, to which the camera then jumps instead of
    // gliding over from the last highlight.
    ApplyCurrentFrame();
    cam.position = CamConstrain(_ball.vPos);
}

bool KytVisual::Update(float rate)
{
    if (!cam.active)
        return false;
    rate = SlowedForOffside(rate);
    if (IsCelebrating())
        ApplyPlayers(rate);
    else if (fProgress < LastFrame())
        PlayOn(rate);
    _goals.value().Pitch_RenderGoals();

    // The repeat ends 40 frames after the flag, or with the recording if that comes sooner.
    if (bOffsideReplay && (fProgress >= LastFrame() || fProgress > fOffsideFlagProgress + kFramesAfterFlag))
        return true;
    if (!bOffsideReplay && bOffsideFound && fProgress >= LastFrame())
        StartOffsideReplay();
    // A celebration has its own clock and leaves fProgress alone, so the highlight is over when
    // that clock runs out, even with recorded frames left.
    if (!IsCelebrating())
        return fProgress >= LastFrame();
    fCutSceneTime -= rate;
    return !IsCelebrating();
}

// With the pass at 100 and the flag at 130, progress between 98 and 100 is nearly still, from 100
// up to 130 runs at half speed, and the rest keeps the full rate.
float KytVisual::SlowedForOffside(float rate) const
{
    if (!bOffsideReplay || fProgress <= fOffsidePassProgress - kFramesHeld || fProgress >= fOffsideFlagProgress)
        return rate;
    return rate * (fProgress < fOffsidePassProgress ? kHeldRate : kSlowMotionRate);
}

void KytVisual::PlayOn(float rate)
{
    ApplyCurrentFrame();
    // Stopping exactly at the last frame is what lets Update recognise the end with a plain
    // comparison.
    fProgress = std::min(fProgress + rate, LastFrame());
    rep.ProgressTo(fProgress);

    // Read without clearing, so that GetFrameEvents can still hand the flags to the caller.
    const int events = rep.current.iFlags;
    if (events & FLAG_UP && bOffsideReplay) {
        bShowFlagUp = true;
    } else if (events & FLAG_UP) {
        bOffsideFound = true;
        fOffsideFlagProgress = fProgress;
    }
    // Each pass overwrites the one before until a flag is seen, which leaves the last pass before
    // the flag.
    if (events & INTENTPASS && !bOffsideReplay && !bOffsideFound)
        fOffsidePassProgress = fProgress;
    if (events & CELEBRATION) {
        // The players need their positions from the recording before SetCelebration uses the
        // scorer's.
        ApplyCurrentFrameToPlayers();
        fCutSceneTime = bShowCelebration ? kLongCelebration : kShortCelebration;
        SetCelebration();
    }
    if (events & GOAL_ANIM)
        _goals->Shake(_ball.vPos.y > 0 ? NORTH : SOUTH);
}

void KytVisual::StartOffsideReplay()
{
    bOffsideReplay = true;
    // A pass at 100 restarts at 40; one at 30 restarts at 0.
    fProgress = std::max(0.0f, fOffsidePassProgress - kFramesBeforePass);
    rep.SetCurrent(0);
    rep.ProgressTo(fProgress);
    ApplyCurrentFrame();
}

// At progress 10.25, a position of 100 with a step of 8 gives 102, or -102 when mirrored. Height
// is blended but not mirrored.
KytVector KytVisual::Place(const Replay::TReplayObj& object, const Replay::TReplayObjDelta& step) const
{
    const float share = fProgress - std::floor(fProgress);
    return {fXMulti * (object.iPX + share * step.iPX), object.iPY + share * step.iPY,
            fZMulti * (object.iPZ + share * step.iPZ)};
}

int KytVisual::MirroredFrame(int recordedSlot) const
{
    int frame = rep.current.tPlayers[recordedSlot].iAnimFrame;
    if (fXMulti < 0)
        frame = iFlipX[frame];
    return fZMulti < 0 ? iFlipY[frame] : frame;
}

float KytVisual::BallAngle() const
{
    int angle = rep.current.tBall.iDir;
    if (fXMulti < 0)
        angle = -angle;
    if (fZMulti < 0)
        angle = kTurn / 2 - angle;
    // The mask wraps negative angles into one turn, which needs kTurn to be a power of two.
    // Mirroring both ways adds up to half a turn.
    return (angle & (kTurn - 1)) * 2 * std::numbers::pi_v<float> / kTurn;
}

void KytVisual::ApplyCurrentFrame()
{
    const Replay::TReplayFrameDelta& next = rep.GetNextDelta(fProgress);
    for (int slot = 0; slot < kFigures; ++slot) {
        // The figure decides the kit, skin and hair; the part decides where it stands and how it
        // moves.
        const int part = PlayerOrder[slot];
        const KytVector at = Place(rep.current.tPlayers[part], next.tPlayers[part]);
        DrawFigure(slot, MirroredFrame(part), {kRecordedUnitSize * at.x, kRecordedUnitSize * at.z},
                   kHeightScale * kRecordedUnitSize * at.y);
    }

    const KytVector ball = Place(rep.current.tBall, next.tBall);
    pBall.vPosP2 = pBall.vPosP1;
    pBall.vPosP1 = pBall.vPos;
    pBall.vPos = {kFeetOfAUnit * ball.x, kHeightScale * kFeetOfAUnit * ball.y, kFeetOfAUnit * ball.z};
    DrawBall({kFootSize * pBall.vPos.x, kFootSize * pBall.vPos.z}, kFootSize * pBall.vPos.y,
             0.25f * kRecordedUnitSize * ball.y, BallAngle());

    FinishFrame();
    Follow(_ball.vPos, kBallCameraLag);
}

void KytVisual::ApplyCurrentFrameToPlayers()
{
    const Replay::TReplayFrameDelta& next = rep.GetNextDelta(fProgress);
    for (int slot = 0; slot < kFigures; ++slot) {
        // iScorer is a figure, for the camera to follow, whereas pPlayers below goes by the
        // recording's slots.
        if (PlayerOrder[slot] == rep.iKeyPlayerID)
            iScorer = slot;
        const Replay::TReplayObjDelta& step = next.tPlayers[slot];
        const KytVector at = Place(rep.current.tPlayers[slot], step);
        pPlayers[slot].TakeOver({kFeetOfAUnit * at.x, 0, kFeetOfAUnit * at.z},
                                {fXMulti * step.iPX, 0, fZMulti * step.iPZ}, MirroredFrame(slot));
    }
    const KytVector now = pBall.vPos, before = pBall.vPosP2;
    // The average movement over the last two drawn frames: 6 to 10 feet gives 2 a frame.
    pBall.vVel = {(now.x - before.x) / 2, (now.y - before.y) / 2, (now.z - before.z) / 2};
}

KytPlayer::Celebration KytVisual::CurrentCelebration() const
{
    // at() throws if the recording's key player is not a valid slot.
    return {pPlayers.at(rep.iKeyPlayerID), fZMulti, _random};
}

void KytVisual::SetCelebration()
{
    for (int part = 0; part < kTeamSize; ++part)
        pPlayers[part].CelebrateInit(CurrentCelebration());
}

void KytVisual::ApplyPlayers(float rate)
{
    for (int slot = 0; slot < kFigures; ++slot) {
        KytPlayer& player = pPlayers[PlayerOrder[slot]];
        // Slots below kTeamSize are the attackers, whichever kit their figures wear.
        if (PlayerOrder[slot] < kTeamSize)
            player.Celebrate(CurrentCelebration());
        else
            player.Nothing();
        player.Update(rate);
        DrawFigure(slot, player.tAnim.iFF, {kCelebrationFootSize * player.vPos.x, kCelebrationFootSize * player.vPos.z},
                   0);
    }

    const float lift = kHeightScale * kCelebrationFootSize * pBall.vPos.y;
    DrawBall({kCelebrationFootSize * pBall.vPos.x, kCelebrationFootSize * pBall.vPos.z}, lift, lift, 0);
    pBall.Update();

    FinishFrame();
    Follow(tSprites[iScorer].vPos, kScorerCameraLag);
}
