#pragma once

#include "ui/Lists.h"

struct TargetExpectation : Widget {
    Text targetType = Find("type");
    Text targetExpectation = Find("expectation");
    Text targetCurrentValue = Find("current");

    void UpdateTarget(int slot) const;
};

/// `season/Targets`: what the board expects of the season, and how the club stands.
struct TargetsExpectationsPanel : ScrollList<TargetExpectation> {
    using ScrollList::ScrollList;

    /// Leaves the rows as they are while the user has no club.
    void UpdatePanel();
};
