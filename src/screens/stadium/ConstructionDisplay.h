#pragma once

#include "engine/Widgets.h"

class ConstructionJob;

/// A stadium/Progress: how far a job has come.
struct ConstructionDisplay : Widget {
    using Widget::Widget;

    /// Null hides it.
    void Show(const ConstructionJob* job) const;

    Meter progressBar = Find("progress");
    Text remainingDuration = Find("remaining");
    Text percentComplete = Find("percent");
};
