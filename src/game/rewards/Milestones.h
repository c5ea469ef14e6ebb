#pragma once

#include "game/rewards/Achievement.h"

#include <span>

/// An achievement that a figure of the career earns when it reaches a mark: a fee, a crowd, a year's revenue.
struct Milestone {
    int mark;
    Achievement achievement;
};

/// Whether a figure that stands exactly at the mark has earned it, or must go past it.
enum class MarkReached { AtTheMark, PastTheMark };

/// Unlocks every milestone of the table that `figure` has reached.
void UnlockMilestones(std::span<const Milestone> milestones, int figure, MarkReached reached);
