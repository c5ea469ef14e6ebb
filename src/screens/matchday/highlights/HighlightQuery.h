#pragma once

#include "game/match/Tactics.h"
#include "screens/matchday/highlights/HighlightsDB.h"

class RandomSource;

/// What the live match screen tells the highlight viewer of.
enum class MatchEvent {
    Pass,
    Foul,
    OutForThrow,
    ThrowTaken,
    FailedCross,
    SuccessfulCross,
    MissedShot,
    SavedShot,
    Goal,
    Tackle,
    Interception,
    OutForCorner,
    CornerFailed,
    CornerSuccess,
    OutForGoalKick,
    FreeKickGiven,
    FreeKickTaken,
    PenaltyGiven,
    PenaltyTaken
};

/// What to ask the catalogue for. As it starts out, it matches nothing.
struct HighlightQuery {
    HighlightsDB::Outcome outcome = HighlightsDB::Outcome::Goal;
    int action = 0;
    int buildUp = 0;
    int quality = HighlightsDB::Quality::Any;

    /// Now and then a miss is shown as a goal ruled out for offside.
    static HighlightQuery ForShot(MatchEvent event, ShotType shotType, bool shootout, bool resultedInCorner,
                                  RandomSource& random);
    static HighlightQuery ForFoul(MatchEvent event);

    std::vector<HighlightsDB::THDBEntry> Search(const HighlightsDB& catalogue) const
    {
        return catalogue.Search(outcome, action, buildUp, quality);
    }
};
