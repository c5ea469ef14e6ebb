#pragma once

#include "game/calendar/FixtureQuery.h"
#include "ui/ClubBadge.h"
#include "ui/Emblems.h"
#include "ui/Lists.h"

class Club;

/// A club's name, or what stands for a side that has yet to be drawn.
std::string SideName(const Club* club);

/// A line of `season/Fixtures`: a match, or the heading of a cup round.
struct FixtureEntry : Widget {
    Text home = Find("home");
    Text away = Find("away");
    Text score = Find("score");
    ClubBadge homeBadge = Find("homeCrest");
    ClubBadge awayBadge = Find("awayCrest");
    CompetitionBadge competitionBadge = Find("badge");

    /// "V" before the match; after a shoot-out only the two tallies, in brackets.
    static std::string ScoreOf(const Fixture& fixture);
    /// Green for a win of the user's club, red for a defeat, quiet before the match.
    static Tone OutcomeOf(const Fixture& fixture);
    /// After a shoot-out, the score of the match that led to it ("Pens, after 2–2"); empty otherwise.
    static std::string ShootOutOf(const Fixture& fixture);

    void SetFixture(const Fixture& fixture) const;
    void SetAsDivider(const std::string& roundName) const;
};

struct FixtureList : ManagedScrollList<FixtureEntry> {
    using ManagedScrollList::ManagedScrollList;

    /// Shows the fixtures, scrolled to the first that is still to be played.
    void OnChangeLeague(const FixtureQuery& query);
};

struct FixtureResultEntry : Widget {
    /// After a shoot-out the goals of the match, each with its side's tally: "1 (4)P – P(3) 1".
    static std::string ScoreOf(const Fixture& fixture);

    void SetFixture(const Fixture& fixture) const;
};

/// A league's next match day, if one is near.
struct FixturesResultsDisplay : ScrollList<FixtureResultEntry> {
    using ScrollList::ScrollList;

    void UpdateDisplay(std::string_view leagueID);
};
