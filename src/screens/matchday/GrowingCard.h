#pragma once

#include "engine/Widgets.h"

/// A card that grows from nothing to its full size, with a sound.
class GrowingCard : public Widget {
public:
    using Widget::Widget;

    /// Back to nothing, and waiting.
    void Shrink();
    void StartLerp();
    /// Grows by one frame, once it has been started.
    void Grow();
    bool IsStarted() const { return lerpStarted; }
    bool CanAdvance() const { return scale >= 1; }

private:
    float scale = 0;
    bool lerpStarted = false;
};

/// Starts the first of the cards that is shown and not yet at its full size. For each frame.
void StartNextCard(auto& cards)
{
    for (GrowingCard& card : cards) {
        if (!card.IsVisible() || card.CanAdvance())
            continue;
        if (!card.IsStarted())
            card.StartLerp();
        return;
    }
}
