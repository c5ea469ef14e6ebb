#pragma once

#include "engine/Widgets.h"
#include "game/match/live/MatchReport.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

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

/// One side's goals in a line, in the order they went in: each scorer is named once, at his first goal, followed by
/// the minute of every goal of his. The line may break between two goals, but not between a name and its minute.
class ScorerLine {
public:
    void Add(int playerID, std::string_view name, std::string_view minute);
    const std::string& Text() const { return _text; }

private:
    struct Scorer {
        int playerID;
        std::string goals;
    };
    std::vector<Scorer> _scorers;
    std::string _text;
};

/// Gives an item's `homeColour` and `awayColour` today's shirt colours, and likewise any `homeTrim` and `awayTrim`.
void ShowKitColours(const Node& item);
