#include "game/clubs/Crests.h"

#include "base/Colour.h"
#include "game/clubs/Club.h"
#include "game/core/World.h"

#include <cmath>

namespace {

/// Apart by less than this, in red, green and blue from 0 to 1, two colours look the same on a crest the size of a
/// thumbnail: a deep green and a bright one are one, as are gold and a paler gold.
constexpr float kLeastColourDistance = 0.3f;

bool LookTheSame(const std::string& one, const std::string& other)
{
    const Colour a = Utils::HexToColor(one), b = Utils::HexToColor(other);
    return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b) < kLeastColourDistance;
}

bool SameColours(const Club& one, const Club& other)
{
    // A field in the first colour with a border in the second reads much as one the other way round.
    return (LookTheSame(one._color1, other._color1) && LookTheSame(one._color2, other._color2)) ||
           (LookTheSame(one._color1, other._color2) && LookTheSame(one._color2, other._color1));
}

/// The kinds of outline, by the art library's outlines in order: most are shields, two are roundels, and a hexagon and
/// a lens stand alone.
enum class Outline { Shield, Roundel, Hexagon, Lens };
constexpr Outline kOutlineKinds[Crests::kOutlines] = {
    Outline::Shield,  Outline::Roundel, Outline::Shield, Outline::Hexagon, Outline::Shield, Outline::Shield,
    Outline::Roundel, Outline::Shield,  Outline::Shield, Outline::Shield,  Outline::Lens,
};

Outline KindOf(const Club& club)
{
    return kOutlineKinds[Crests::OutlineOf(Crests::DesignOf(club._clubID))];
}

} // namespace

int Crests::DesignOf(int clubID)
{
    return clubID == kFreeAgentClub || clubID < 0 ? 0 : clubID % kDesigns + 1;
}

bool Crests::LookAlike(const Club& one, const Club& other)
{
    return ChargeOf(DesignOf(one._clubID)) == ChargeOf(DesignOf(other._clubID)) && SameColours(one, other);
}

bool Crests::LookClose(const Club& one, const Club& other)
{
    return KindOf(one) == KindOf(other) && SameColours(one, other);
}
