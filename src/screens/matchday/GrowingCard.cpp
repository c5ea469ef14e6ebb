/*
 * Scales a card from nothing to full size over a fifth of a second, one step per Grow call, once
 * StartLerp has released it; Shrink rewinds it for another run.
 */
#include "screens/matchday/GrowingCard.h"

#include "base/Routine.h"
#include "game/Presenter.h"

#include <algorithm>

namespace {
constexpr float lerpTime = 0.2f;
} // namespace

void GrowingCard::Shrink()
{
    scale = 0;
    lerpStarted = false;
    SetScale(0);
}

void GrowingCard::StartLerp()
{
    lerpStarted = true;
    if (IsVisible())
        Presenter::Current().PlaySound(SFX::tweet);
}

void GrowingCard::Grow()
{
    if (!lerpStarted || CanAdvance())
        return;
    // The cap makes the scale land exactly on 1, which CanAdvance waits for.
    scale = std::min(scale + Scheduler::FrameTime() / lerpTime, 1.0f);
    SetScale(scale);
}
