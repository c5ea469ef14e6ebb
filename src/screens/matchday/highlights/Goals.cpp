/*
 * Builds both goals and the corner flags as quads in a shared batch, then moves and queues them.
 * The constructor creates every quad once; later calls only shift net corners or hand the quads
 * over for sorting, so the batch must outlive this object. Shake starts a swing, and each call of
 * Pitch_RenderGoals advances it by one step until it dies away.
 */
#include "screens/matchday/highlights/Goals.h"

#include <cmath>

using namespace KytData;

namespace {

constexpr int kColumns = 4;
constexpr float kHalfWidth = 4.1f * kYardSize;
constexpr float kUpperRow = 0.3f;
constexpr float kDepth = 47.25f;
constexpr float kTopNetEdge = Goals::kGoalLine + 2 * kDepth;
constexpr float kTopNetSag = 12;
constexpr float kBottomNetTop = -1251, kBottomNetEdge = -1350;
constexpr float kHardestShake = 12;

// Sort keys. A figure's is minus his y, so the top goal is behind everybody and the bottom one in front.
constexpr int kTopShadowKey = -1310, kTopNetKey = -1300, kTopFlagsKey = -1200;
// The bottom shadow normally sorts behind everything else queued here. The celebrating key lifts
// it above whatever lies between the two values, though still below the top goal.
constexpr int kBottomShadowKey = -2300, kBottomShadowKeyCelebrating = -1359, kBottomFlagsKey = 1300,
              kBottomNetKey = 1360;

} // namespace

Goals::Goals(QuadBatch& batch, const TSpritePage& page) : _batch(batch)
{
    goalTs = CastShadow(page.GetElement(GOALTS), kGoalLine, 70);
    goalBs = CastShadow(page.GetElement(GOALBS), -kGoalLine - kDepth, 84);
    goalB = HangNet(page.GetElement(GOALB), kBottomNetTop, kBottomNetEdge);
    goalT = HangNet(page.GetElement(GOALT), kTopNetEdge, kGoalLine);

    const auto plant = [&](float x, float y) {
        const TQuadEle flag = batch.Quad_Create(1);
        batch.Layer(flag).SetQuadVerts2({x, y}, page.GetElement(IG_CORNERFLAG));
        return flag;
    };
    _topFlags = {plant(-kTouchline, kGoalLine), plant(kTouchline, kGoalLine)};
    _bottomFlags = {plant(-kTouchline, -kGoalLine), plant(kTouchline, -kGoalLine)};
}

TQuadEle Goals::CastShadow(const SpritePageElement& sprite, float bottom, float height)
{
    constexpr float kShadowHalfWidth = 90, kSkew = 25;
    const TQuadEle shadow = _batch.Quad_Create(1);
    _batch.Layer(shadow).SetQuadVertsWHSkew({0, bottom}, sprite, kShadowHalfWidth, height, kSkew);
    _batch.Layer(shadow).SetColour(kShadowColour);
    return shadow;
}

// Layers 0 to 3 are the upper row and 4 to 7 the lower, left to right; Pitch_RenderGoals relies on
// this numbering. The rows meet 30% of the way down, in the sprite as on the pitch: the top net is
// 94.5 deep, so its fold lies 28.35 below its upper edge.
TQuadEle Goals::HangNet(const SpritePageElement& sprite, float top, float bottom)
{
    const TQuadEle net = _batch.Quad_Create(2 * kColumns);
    const float fold = top + (bottom - top) * kUpperRow;
    for (int column = 0; column < kColumns; ++column) {
        const float from = static_cast<float>(column) / kColumns, to = from + 1.0f / kColumns;
        const float left = (2 * from - 1) * kHalfWidth, right = (2 * to - 1) * kHalfWidth;
        const Quad upper = _batch.Layer(net, column), lower = _batch.Layer(net, kColumns + column);
        upper.SetQuadRect(left, top, right, fold);
        upper.SetQuadUVCrop(sprite, from, 0, to, kUpperRow);
        lower.SetQuadRect(left, fold, right, bottom);
        lower.SetQuadUVCrop(sprite, from, kUpperRow, to, 1);
    }
    return net;
}

// One end shakes at a time, so a call during a shake replaces both the end and the strength.
void Goals::Shake(EEnd end)
{
    _shaking = end;
    fAmplitude = kHardestShake;
}

void Goals::Pitch_RenderGoals()
{
    // The phase and the amplitude run on while the nets are still, so no shake starts where the last one left off.
    for (int seam = 0; _shaking && seam < kColumns - 1; ++seam) {
        // Four columns have three inner seams, and only these swing; the net's outer corners stay
        // fixed. The 0.9 between neighbouring seams makes the swing travel along the net as a
        // wave.
        const float swing = fAmplitude * std::sin(0.9f * seam + _phase);
        if (_shaking == NORTH) {
            // Corners 1 and 0 are the upper right of one column and the upper left of the next.
            // Both must get the same height, or a gap opens at the seam.
            _batch.Layer(goalT, seam)[1].position.y = _batch.Layer(goalT, seam + 1)[0].position.y =
                kTopNetEdge - kTopNetSag + swing;
        } else {
            // The bottom net swings by its lower edge, hence the lower row and its corners 2 and
            // 3.
            _batch.Layer(goalB, kColumns + seam)[2].position.y =
                _batch.Layer(goalB, kColumns + seam + 1)[3].position.y = kBottomNetEdge + swing;
        }
    }
    _phase += 0.1f;
    // A full shake falls from 12 to below 1 in 94 steps, and the net then rests where the last
    // step put it.
    fAmplitude *= 37.0f / 38;
    if (fAmplitude < 1)
        _shaking.reset();
}

void Goals::Queue(bool celebrating) const
{
    _batch.Quad_AddToSorted(goalTs, kTopShadowKey);
    _batch.Quad_AddToSorted(goalT, kTopNetKey);
    _batch.Quad_AddToSorted(goalBs, celebrating ? kBottomShadowKeyCelebrating : kBottomShadowKey);
    _batch.Quad_AddToSorted(goalB, kBottomNetKey);
    // The fixed keys put the top flags in front of the top net and the bottom flags behind the
    // bottom net.
    for (const TQuadEle& flag : _topFlags)
        _batch.Quad_AddToSorted(flag, kTopFlagsKey);
    for (const TQuadEle& flag : _bottomFlags)
        _batch.Quad_AddToSorted(flag, kBottomFlagsKey);
}
