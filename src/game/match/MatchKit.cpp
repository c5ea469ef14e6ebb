/*
 * Holds the two kits of the current match in file-wide variables: ChooseKits fills them, and the
 * getters hand out references to them, so it must run first and its next call changes what earlier
 * callers see.
 */
#include "game/match/MatchKit.h"

#include "game/clubs/Club.h"

#include <cmath>

namespace {

constexpr float kLeastContrast = 0.5f; // The differences of red, green and blue, added up.

MatchKit s_homeKit;
MatchKit s_awayKit;
int s_homeClubID = -1;

} // namespace

MatchKit MatchKit::From(const Kit& kit)
{
    return {kit.style, Utils::HexToColor(kit.color1), Utils::HexToColor(kit.color2), Utils::HexToColor(kit.color3)};
}

bool MatchKit::ColorClash(Colour home, Colour away)
{
    // Differences of 0.1, 0.2 and 0.1 add up to 0.4 and clash; a sum of exactly 0.5 does not.
    return std::abs(home.r - away.r) + std::abs(home.g - away.g) + std::abs(home.b - away.b) < kLeastContrast;
}

void MatchKit::ChooseKits(const Club& home, const Club& away)
{
    s_homeClubID = home._clubID;
    s_homeKit = From(home.GetHomeKit());
    s_awayKit = From(away.GetHomeKit());
    if (ColorClash(s_homeKit.color1, s_awayKit.color1))
        s_awayKit = From(away.GetAwayKit());
}

const MatchKit& MatchKit::GetHomeKit()
{
    return s_homeKit;
}

const MatchKit& MatchKit::GetAwayKit()
{
    return s_awayKit;
}

const MatchKit& MatchKit::WornBy(int clubID)
{
    return clubID == s_homeClubID ? s_homeKit : s_awayKit;
}
