#pragma once

#include "engine/Widgets.h"

class ConstructionJob;

/// Up to this many days a job's time left is counted in days, above it in weeks.
inline constexpr int kMostDaysCounted = 28;

/// A stadium/Progress: how far a job has come.
struct ConstructionDisplay : Widget {
    using Widget::Widget;

    /// Null hides it.
    void Show(const ConstructionJob* job) const;

    Meter progressBar = Find("progress");
    Text remainingDuration = Find("remaining");
    Text percentComplete = Find("percent");
};
