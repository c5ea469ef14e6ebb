#pragma once

#include "base/Random.h"
#include "game/match/day/AdBoard.h"
#include "ui/Avatar.h"
#include "ui/Lists.h"
#include "ui/art/PictureOf.h"

class Fixture;

/// `Versus` of layouts/matchday/: the two clubs of a match around its score, or before it around a "v".
struct VersusCard : Widget {
    using Widget::Widget;

    /// A shoot-out shows its tallies in brackets, and a second leg the aggregate beside the score.
    void SetFixture(const Fixture& fixture) const;
};

/// `DayFixtures`: a list of one day's matches, whose scores are kept back until the user's own is over.
class DayFixtures {
public:
    DayFixtures(Node list) : _list(std::move(list)) {}

    /// Shows the matches played alongside this one, which comes first.
    void ShowAround(Fixture& fixture);

private:
    struct Row : Widget {
        Text home = Find("home");
        Text away = Find("away");
        Text score = Find("score");
        Image homeCrest = Find("homeCrest");
        Image awayCrest = Find("awayCrest");
    };

    ManagedScrollList<Row> _list;
};

/// `PressRoom`: somebody at a desk in front of an advertising board.
struct PressRoom : Widget {
    using Widget::Widget;

    void SetupAdBoard(const Club& homeClub, AdBoard sponsors) const;
    /// Writes the name plate, and gives the portrait to fill.
    Avatar Seat(const std::string& name, const std::string& roleOrTeam) const;
};

/// The portrait seed of the reporter who covers the user's matches.
int ReporterPortrait();

/// Chance for what is only said about a match, so that saying it never changes the career.
RandomSource MatchDice(const Fixture& fixture, int topic);
