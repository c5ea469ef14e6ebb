#pragma once

#include "base/Colour.h"

class Club;
struct Kit;

/// What a side wears in today's match. Every match-day view dresses its players from the two kits held here.
struct MatchKit {
    int kitStyle = 0;
    Colour color1; ///< The shirt.
    Colour color2; ///< Its pattern.
    Colour color3; ///< The shorts.

    static MatchKit From(const Kit& kit);
    /// Whether two shirts are too alike to be told apart.
    static bool ColorClash(Colour home, Colour away);

    /// Decides today's kits: the home side wears its own colours, and so do the visitors unless theirs clash.
    static void ChooseKits(const Club& home, const Club& away);
    static const MatchKit& GetHomeKit();
    static const MatchKit& GetAwayKit();
    /// The home kit for the club that was given as the home side, else the away kit.
    static const MatchKit& WornBy(int clubID);

    bool operator==(const MatchKit&) const = default;
};
