#pragma once

#include "base/Date.h"

/// A planned match day that fits every season: a weekday of a fixture week.
struct TargetDate {
    int targetWeek = 0; ///< 0 is the week before week one.
    DayOfWeek targetDay = DayOfWeek::Saturday;
    int matchCount = 0;
    int round = 0;
};
