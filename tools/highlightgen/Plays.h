#pragma once

#include "game/match/Tactics.h"

#include <span>
#include <vector>

/// A way of making a chance, up to the moment of the shot. Places are in yards, with the goal at z = 58.
struct Play {
    enum class Kind {
        // How it begins.
        Start,
        Tackle,
        Corner,
        FreeKick,
        Penalty,
        // Where the ball goes next.
        Carry,
        Pass,
        Return,  ///< To the man who has just passed it.
        Through, ///< Behind the defence.
        Loft,
        Parried, ///< A shot that the goalkeeper pushes out to there.
        OffThePost,
    };
    enum class Strike { Foot, Head, DivingHead };

    struct Step {
        Kind kind;
        float x, z;
    };

    ShotType shotType;
    int buildUp; ///< A `HighlightsDB::BuildUp`.
    Strike strike;
    std::vector<Step> steps;
};

std::span<const Play> AllPlays();
