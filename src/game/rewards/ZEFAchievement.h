#pragma once

#include "game/rewards/Achievement.h"

class RecordIo;

/// How far the user has come with one achievement. The career record holds one for each.
class ZEFAchievement {
public:
    double percentCompleted = 0;
    bool completed = false;

    void Fields(RecordIo& io);
    bool operator==(const ZEFAchievement&) const = default;

    bool IsCompleted() const { return completed; }
    /// Progress never goes back; at 100 the achievement is completed and announced.
    void ReportProgress(double progress);
};
