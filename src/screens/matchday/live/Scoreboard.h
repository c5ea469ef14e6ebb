#pragma once

#include "engine/Widgets.h"
#include "game/match/live/MatchReport.h"

#include <array>

class MatchEngine;

/// The `Scoreboard` at the head of every screen from the kick-off on.
struct Scoreboard : Widget {
    using Widget::Widget;

    /// The clubs in today's colours, the competition, the ground, the crowd and the date.
    void SetFixture(const Fixture& fixture) const;
    void SetScore(const MatchReport::Scoreline& score) const;
    /// The time, or the name of the break.
    void SetClock(std::string_view text) const { Set("clock", text); }
    void SetScorers(const std::array<std::string, 2>& scorers) const;
    /// The fixture and the score of a match that is over, with a word on its shoot-out.
    void SetResult(const MatchEngine& engine) const;

private:
    void SetVenue(const Fixture& fixture, int attendance) const;
};

/// Gives an item's `homeColour` and `awayColour` today's shirt colours, and likewise any `homeTrim` and `awayTrim`.
void ShowKitColours(const Node& item);
