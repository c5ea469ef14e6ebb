#pragma once

#include "game/calendar/FixtureManager.h"

/// A choice among the season's fixtures, as a list of fixtures and results shows it.
struct FixtureQuery {
    enum class Days { All, FromToday, Today };

    /// A fixture, or the heading of the cup round that this fixture opens.
    struct Line {
        const Fixture* fixture = nullptr;
        bool isDivider = false;
    };

    std::string compID; ///< Empty for all competitions. A league brings its play-off.
    int month = 0;      ///< 0 for any.
    bool yourClubOnly = false;
    Days days = Days::All;

    /// By date; friendlies by their hosts' country and tier.
    FixtureManager::List Fixtures() const;
    std::vector<Line> Lines() const;

    /// A league's fixtures on the first of the next three days that has any.
    static FixtureManager::List NextMatchDay(std::string_view leagueID);
};
