#pragma once

#include "screens/matchday/highlights/KytData.h"
#include "screens/matchday/highlights/QuadBatch.h"

/// The two goals, with their shadows and nets that shake, and the corner flags.
class Goals {
public:
    static constexpr float kGoalLine = 58 * KytData::kYardSize;
    static constexpr float kTouchline = 38 * KytData::kYardSize;

    Goals(QuadBatch& batch, const TSpritePage& page);

    void Shake(KytData::EEnd end);
    /// Moves the back of a shaking net by one step.
    void Pitch_RenderGoals();
    void Queue(bool celebrating) const;

private:
    /// Four columns in two rows.
    TQuadEle HangNet(const SpritePageElement& sprite, float top, float bottom);
    TQuadEle CastShadow(const SpritePageElement& sprite, float bottom, float height);

    QuadBatch& _batch;
    TQuadEle goalTs, goalBs, goalB, goalT;
    std::array<TQuadEle, 2> _topFlags, _bottomFlags;
    /// The first step settles the top net into its sag.
    std::optional<KytData::EEnd> _shaking = KytData::NORTH;
    float fAmplitude = 1;
    float _phase = 0;
};
