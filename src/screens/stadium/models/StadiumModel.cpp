/*
 * Builds the stadium for a tier and a seating level, and the fences for its rebuilding. A table
 * row for each tier describes the stands; Stadium picks a stand for each sector, RunsOf turns the
 * sector into stations along the front edge, and a StandBuilder sweeps steps, walls and roof
 * between neighbouring stations. All measurements are taken from the pitch's centre, so the kit
 * must stand there. Tiers run from 1 to 7, and other values would read outside the table.
 */
#include "base/Rounding.h"
#include "screens/stadium/models/GroundsModels.h"
#include "screens/stadium/models/Props.h"

using namespace Paint;

namespace {

// The stands rise from a rounded rectangle about the pitch. One step of the model stands for several rows of seats.
constexpr float kHalfLength = 60, kHalfWidth = 41;
constexpr float kTread = 1.6f;
constexpr float kLowestRise = 0.7f, kExtraRisePerDeck = 0.2f;
constexpr float kFrontWall = 1.3f, kDeckWall = 3, kHeadroom = 4.5f;
constexpr float kAisleShare = 0.12f;

struct Stand {
    int decks = 0;
    int steps = 0;     ///< In each deck.
    float cover = 0;   ///< The share of its depth that is roofed.
    int shortenBy = 0; ///< Bays left off at each end.

    float Depth() const { return decks * steps * kTread; }
};

/// In the order in which more seating rebuilds them.
enum Sector { West, East, South, Corners, North };

// Sectors index both arrays, whose length is North, so the order of the enum is tied to the rows
// of the table. North has no entry in them: its stand is main, whatever the seating.
struct Design {
    Stand before[North], after[North], main;
    float cornerRadius;
    Colour walls;
    float pylons; ///< The height of the floodlights; without any, lamps line the roof.
    float wave;   ///< How far the roof swells over the long sides.
};

// clang-format off
constexpr Design kDesigns[] = {
    {{}, {{1, 3, 0, 1}, {1, 3, 0, 1}, {1, 3, 0, 2}, {1, 2}}, {1, 4, 0.9f, 4}, 5, kTimber, 15, 0},
    {{{1, 3}, {1, 3}, {1, 3, 0, 1}, {}}, {{1, 6, 0.7f}, {1, 6, 0.7f}, {1, 5, 0.6f}, {1, 4}}, {1, 8, 0.7f, 1}, 5, kBrick, 26, 0},
    {{{1, 7, 0.6f}, {1, 7, 0.6f}, {1, 6, 0.6f}, {}}, {{1, 11, 0.6f}, {1, 11, 0.6f}, {1, 10, 0.5f}, {1, 7}}, {2, 6, 0.6f}, 6, kBrick, 36, 0},
    {{{1, 11, 0.6f}, {1, 11, 0.6f}, {1, 10, 0.5f}, {1, 5}}, {{2, 7, 0.55f}, {2, 7, 0.55f}, {2, 7, 0.55f}, {2, 7, 0.55f}}, {2, 9, 0.6f}, 9, kCream, 44, 0},
    {{{2, 7, 0.5f}, {2, 7, 0.5f}, {2, 7, 0.5f}, {1, 7}}, {{3, 7, 0.5f}, {3, 7, 0.5f}, {3, 7, 0.5f}, {3, 7, 0.5f}}, {3, 7, 0.5f}, 13, kConcrete, 0, 0},
    {{}, {{3, 8, 0.5f}, {3, 8, 0.5f}, {3, 8, 0.5f}, {3, 8, 0.5f}}, {3, 8, 0.5f}, 17, kWhite, 0, 6},
    {{}, {{4, 7, 0.5f}, {4, 7, 0.5f}, {4, 7, 0.5f}, {4, 7, 0.5f}}, {4, 7, 0.5f}, 19, kWhite, 0, 9},
};
// clang-format on

/// A spot on the stands' front edge, and the way that leads from it away from the pitch.
struct Station {
    Vec3 foot, outwards;

    Vec3 At(float back, float height) const { return foot + outwards * back + Vec3{0, height, 0}; }
    // Between two corner stations the direction comes out a little shorter than 1. That keeps the
    // spot on the straight line between them, so that seats, aisles and doors lie flush in the
    // flat bay.
    Station Towards(const Station& other, float share) const
    {
        return {foot + (other.foot - foot) * share, outwards + (other.outwards - outwards) * share};
    }
};

using Run = std::vector<Station>;

/// The runs of bays that a sector is made of: one for a side, four for the corners.
std::vector<Run> RunsOf(Sector sector, float radius, int shortenBy)
{
    constexpr int kCornerBays = 6;
    // The centres of the rounded corners, and so also where the straight sides end: with a radius
    // of 5 the east side ends at (60, 36), which is where the south-east corner begins.
    const float x = kHalfLength - radius, z = kHalfWidth - radius;
    if (sector == Corners) {
        const Vec3 centres[] = {{x, 0, z}, {-x, 0, z}, {-x, 0, -z}, {x, 0, -z}};
        std::vector<Run> corners(std::size(centres));
        for (size_t corner = 0; corner < corners.size(); ++corner) {
            for (int bay = 0; bay <= kCornerBays; ++bay) {
                const Vec3 outwards = OnCircle(90.0f * corner + 90.0f * bay / kCornerBays, 1);
                corners[corner].push_back({centres[corner] + outwards * radius, outwards});
            }
        }
        return corners;
    }

    const bool behindGoal = sector == West || sector == East;
    const float side = sector == West || sector == North ? -1 : 1;
    const int bays = behindGoal ? 7 : 12;
    Run run;
    // Leaving 2 off at each end of 12 bays runs from station 2 to station 10, which makes 8 bays.
    // Build needs at least one station, so the shortening may not exceed half the bays.
    for (int bay = shortenBy; bay <= bays - shortenBy; ++bay) {
        const float along = 2.0f * bay / bays - 1;
        run.push_back(behindGoal ? Station{{side * kHalfLength, 0, along * z}, {side, 0, 0}}
                                 : Station{{along * x, 0, side * kHalfWidth}, {0, 0, side}});
    }
    return {run};
}

/// Builds one stand, bay by bay.
class StandBuilder {
public:
    StandBuilder(const ModelKit& kit, int tier, const Stand& stand, const Livery& livery)
        : _kit(kit), _tier(tier), _design(kDesigns[tier - 1]), _stand(stand), _livery(livery), _depth(stand.Depth())
    {
        float height = 0;
        for (int step = 0; step < stand.decks * stand.steps; ++step) {
            const int deck = step / stand.steps;
            // Two decks of six steps: the front wall of 1.3 and five rises of 0.7 end at 4.8; the
            // second deck starts 3 higher, at 7.8, and its five rises of 0.9 end at 12.3.
            height += step == 0                 ? kFrontWall
                      : step % stand.steps == 0 ? kDeckWall
                                                : kLowestRise + deck * kExtraRisePerDeck;
            _heights.push_back(height);
        }
    }

    void Build(const Run& run) const
    {
        for (size_t bay = 0; bay + 1 < run.size(); ++bay) {
            Seats(run[bay], run[bay + 1], bay);
            BackWall(run[bay], run[bay + 1]);
            if (_stand.cover > 0)
                Roof(run[bay], run[bay + 1], bay);
            if (_design.wave > 0)
                Shell(run[bay], run[bay + 1]);
        }
        // One for each station and not for each bay, or the pillars that neighbouring bays share
        // would be built twice.
        if (_stand.cover > 0)
            std::ranges::for_each(run, [this](const Station& station) { Truss(station); });
        EndWall(run.front());
        EndWall(run.back());
    }

private:
    struct Point {
        float back, height;
    };

    void Sweep(const Station& a, const Station& b, Point from, Point to, Colour colour) const
    {
        _kit.Polygon({a.At(from.back, from.height), b.At(from.back, from.height), b.At(to.back, to.height),
                      a.At(to.back, to.height)},
                     colour);
    }

    float Eaves(const Station& station) const
    {
        // The squared z of the direction from the pitch's centre is 1 at the middle of a long side
        // and 0 behind the middle of a goal, so the swell fades smoothly round the corners. A wave
        // of 6 adds 3 at 45 degrees.
        const Vec3 place = station.At(_depth, 0).Unit();
        return _heights.back() + kHeadroom + _design.wave * place.z * place.z;
    }

    /// On the roof, from 0 at its back to 1 at its lip.
    Vec3 OnRoof(const Station& station, float share) const
    {
        // With a depth of 9.6 and a cover of 0.7 the roof reaches from 10.4 to 2.88 behind the
        // front edge. Without a wave it climbs evenly, here by 0.81 at the lip; with one it bulges
        // by up to 3 and is back to about 1 at the lip.
        const float span = _depth * _stand.cover;
        const float arch = _design.wave > 0 ? 3 * std::sin(Radians(160 * share)) : span * 0.12f * share;
        return station.At(_depth + 0.8f - (span + 0.8f) * share, Eaves(station) + arch);
    }

    void Seats(const Station& a, const Station& b, int bay) const
    {
        // Half an aisle is left at either end of the bay, and joins the half in the next one.
        const Station first = a.Towards(b, kAisleShare / 2), last = a.Towards(b, 1 - kAisleShare / 2);
        for (int step = 0; step < std::ssize(_heights); ++step) {
            const int row = step % _stand.steps;
            const Point foot = {step * kTread, step ? _heights[step - 1] : 0};
            const Point nose = {foot.back, _heights[step]}, heel = {foot.back + kTread, _heights[step]};
            const bool hoop = _stand.steps > 5 && row == _stand.steps - 3;
            const Colour seats = hoop ? _livery.trim : _livery.main;
            Sweep(first, last, nose, heel, seats);
            // The first step of a deck is a wall that Frontage covers over the whole bay, so the
            // aisles below leave it out too.
            if (row > 0)
                Sweep(first, last, foot, nose, Mix(seats, kDark, 0.2f));
            else
                Frontage(a, b, foot, nose, bay);
            for (const auto& [from, to] : {std::pair(a, first), std::pair(last, b)}) {
                Sweep(from, to, nose, heel, kConcrete);
                if (row > 0)
                    Sweep(from, to, foot, nose, kConcrete);
            }
        }
    }

    /// Advertising boards at the pitch's edge, and a row of boxes under each upper deck.
    void Frontage(const Station& a, const Station& b, Point foot, Point top, int bay) const
    {
        constexpr Colour kBoards[] = {kWhite, kGlass, kAmber, kWhite, kDark};
        // Only the very first step has its foot at 0. The others that come here are 3 high, and
        // split into 1.9 of dark glass and 1.1 of white.
        if (foot.back == 0)
            return Sweep(a, b, foot, top, kBoards[bay % std::size(kBoards)]);
        const Point sill = {foot.back, top.height - 1.1f};
        Sweep(a, b, foot, sill, Mix(kGlass, kDark, 0.6f));
        Sweep(a, b, sill, top, kWhite);
    }

    void BackWall(const Station& a, const Station& b) const
    {
        const float top = _heights.back() + 1.2f, proud = _depth + 0.15f;
        Sweep(a, b, {_depth, 0}, {_depth, top - 1.5f}, _design.walls);
        Sweep(a, b, {_depth, top - 1.5f}, {_depth, top}, _livery.main);
        if (top < 6)
            return;
        Sweep(a.Towards(b, 0.35f), a.Towards(b, 0.65f), {proud, 0}, {proud, 3}, kDark);
        // A row needs 4.5 below the top, which also keeps its 2.6 of glass clear of the coloured
        // band. A top of 18.3 gets two rows, at 5 and 9.5; a third would need more than 18.5.
        for (float sill = 5; sill + 4.5f < top; sill += 4.5f)
            Sweep(a.Towards(b, 0.1f), a.Towards(b, 0.9f), {proud, sill}, {proud, sill + 2.6f}, kGlass);
    }

    void EndWall(const Station& end) const
    {
        for (int step = 0; step < std::ssize(_heights); ++step) {
            const float front = step * kTread, back = front + kTread, top = _heights[step] - 0.05f;
            _kit.Polygon({end.At(front, 0), end.At(back, 0), end.At(back, top), end.At(front, top)}, _design.walls);
        }
    }

    void Roof(const Station& a, const Station& b, int bay) const
    {
        const Colour sheet = _tier <= 2 ? kSteel : kWhite;
        const Colour panel = Mix(sheet, kSlate, bay % 2 * 0.07f);
        const Colour skylight = _tier >= 4 ? Mix(kGlass, kWhite, 0.55f) : panel;
        // The shares at which the bands meet are those at which Truss joins its ribs. They must
        // change together, or the ribs would stray from the facets of a curved roof.
        const std::pair<float, Colour> bands[] = {{0.35f, panel}, {0.68f, panel}, {0.93f, skylight}, {1, _livery.main}};
        float from = 0;
        for (const auto& [to, colour] : bands) {
            _kit.Polygon({OnRoof(a, from), OnRoof(b, from), OnRoof(b, to), OnRoof(a, to)}, colour);
            from = to;
        }
        const Vec3 drop = {0, -1, 0};
        for (const float edge : {0, 1})
            _kit.Polygon({OnRoof(a, edge), OnRoof(b, edge), OnRoof(b, edge) + drop, OnRoof(a, edge) + drop},
                         _livery.main);
        if (_design.pylons == 0)
            _kit.Beam(OnRoof(a.Towards(b, 0.3f), 1.02f), OnRoof(a.Towards(b, 0.7f), 1.02f), 0.8f, kWhite);
    }

    /// A pillar, and the rib that it carries. Mid-sized grounds hang the rib from a mast.
    void Truss(const Station& station) const
    {
        const float thickness = 0.3f + _stand.decks * 0.15f;
        _kit.Beam(station.At(_depth + 0.4f, 0), OnRoof(station, 0), thickness, kWhite);
        _kit.Beam(OnRoof(station, 0), OnRoof(station, 0.35f), thickness * 0.7f, kConcrete);
        _kit.Beam(OnRoof(station, 0.35f), OnRoof(station, 0.68f), thickness * 0.7f, kConcrete);
        _kit.Beam(OnRoof(station, 0.68f), OnRoof(station, 0.93f), thickness * 0.7f, kConcrete);
        if (_stand.decks < 2 || _design.wave > 0)
            return;
        // The mast leans in slightly, and its stay meets the rib at the joint at 0.68.
        const Vec3 masthead = station.At(_depth + 2.5f, Eaves(station) + 6);
        _kit.Beam(station.At(_depth + 3, 0), masthead, thickness, kWhite);
        _kit.Beam(masthead, OnRoof(station, 0.68f), 0.3f, kWhite);
    }

    /// The greatest grounds wear a bulging skin of facets in the club's colour.
    void Shell(const Station& a, const Station& b) const
    {
        constexpr int kCourses = 5;
        const auto point = [this](const Station& station, int course) {
            const float share = static_cast<float>(course) / kCourses;
            // The skin starts 5 above the ground, over the doors, which are 3 high. It bulges to
            // about 6.8 behind the seats and comes back to 0.8 at the top, where the roof begins.
            return station.At(_depth + 0.8f + 6 * std::sin(Radians(160 * share + 20)), Lerp(5, Eaves(station), share));
        };
        const Station middle = a.Towards(b, 0.5f);
        for (int course = 0; course < kCourses; ++course) {
            const Colour facet = Mix(_livery.main, kWhite, course * 0.1f);
            if (_tier < std::ssize(kDesigns)) {
                _kit.Polygon({point(a, course), point(b, course), point(b, course + 1), point(a, course + 1)},
                             course % 2    ? kGlass
                             : course == 2 ? _livery.main
                                           : kWhite);
                _kit.Beam(point(a, course), point(a, course + 1), 0.7f, kWhite);
                continue;
            }
            // Bases fall on even levels and tips on odd ones: course 0 goes from 0 up to 1, course
            // 1 from 2 down to 1, course 2 from 2 up to 3. Triangles that share a base form a
            // diamond, and the loop below fills the gaps at their sides with glass.
            const int base = course + course % 2, tip = course + 1 - course % 2;
            _kit.Polygon({point(a, base), point(b, base), point(middle, tip)}, facet);
            for (const Station& side : {a, b}) {
                _kit.Polygon({point(side, base), point(middle, tip), point(side, tip)}, Mix(kGlass, kWhite, 0.3f));
                _kit.Beam(point(side, base), point(middle, tip), 0.5f, kWhite);
            }
        }
    }

    ModelKit _kit;
    int _tier;
    const Design& _design;
    Stand _stand;
    Livery _livery;
    float _depth;
    std::vector<float> _heights; ///< Of each step.
};

/// Two arches that lean out over the long sides, with the roof hung from them.
void Arches(const ModelKit& kit)
{
    constexpr int kLinks = 24;
    for (const float side : {-1, 1}) {
        const auto point = [side](int link) {
            const float along = 2.0f * link / kLinks - 1, rise = 1 - along * along;
            return Vec3{along * 122, rise * 84, side * (62 + rise * 6)};
        };
        for (int link = 0; link < kLinks; ++link) {
            kit.Beam(point(link), point(link + 1), 2.4f, kWhite);
            // Hangers drop from links 6 to 18, where the arch is above 60. They end 48 high and 70
            // out, just under the top tier's roof, which is about 50.5 high there at the middle of
            // the side, so these numbers depend on that row of the table.
            if (point(link).y > 60)
                kit.Beam(point(link), {point(link).x, 48, side * 70}, 0.35f, kWhite);
        }
    }
}

void Forecourt(const ModelKit& kit, int tier, const Livery& livery)
{
    // Grows with the main stand, so that the paving runs past its back: tier 1 gives 6.4 + 3 + 2 =
    // 11.4, and so z = 52.4.
    const float reach = kDesigns[tier - 1].main.Depth() + 3 + 2 * tier;
    const float x = kHalfLength + reach, z = kHalfWidth + reach;
    kit.Patch(264, 224, 1, kLawn);
    kit.Patch(2 * x, 2 * z, 2, kPaving);
    kit.Patch(8 + 2 * tier, 228, 2, kPaving);
    kit.Patch(268, 8 + 2 * tier, 2, kPaving);
    // Layer 3 is the highest used here, as the pitch laid on top begins at layer 4.
    kit.Patch(2 * kHalfLength, 2 * kHalfWidth, 3, Mix(kTurf, kDark, 0.12f));
    for (int i = 0; i < tier; ++i) {
        for (const float side : {-1, 1})
            Props::Flag(kit.At(side * (14 + 11 * i), z - 1), i % 2 ? livery.trim : livery.main);
    }
    Props::People(kit.At(0, z - 2), 4 * tier, 8 + 2 * tier, livery.main);
    for (const float side : {-1, 1}) {
        for (const float turn : {0, 180}) {
            // The trees go once the paving comes near them. Tier 6 has z = 94.4 and x = 113.4 and
            // keeps them; tier 7 has 102.8 and 121.8 and loses them.
            if (z < 95)
                Props::TreeRow(kit.At(0, 0, turn).At(side * 70, 105), 104);
            if (x < 115)
                Props::TreeRow(kit.At(0, 0, turn + 90).At(side * 55, 125), 78);
        }
    }
    if (tier <= 2) {
        Props::House(kit.At(-36, -z - 8), 14 + 8 * tier, 10, kCream, livery.main);
        Props::CarPark(kit.At(40, -z - 13), 6 + 5 * tier, 2);
    }
}

} // namespace

void GroundsModels::Stadium(const ModelKit& kit, int tier, int seating, const Livery& livery)
{
    const Design& design = kDesigns[tier - 1];
    Forecourt(kit, tier, livery);
    Props::Pitch(kit, 105);
    for (const Sector sector : {West, East, South, Corners, North}) {
        // A seating of 1 rebuilds nothing, 2 the west stand, 3 the east one as well, and 5
        // everything up to the corners. Above tier 5 the finished stands are used at any seating.
        const bool rebuilt = tier > kLastTierWithSeatingSteps || sector < seating - 1;
        const Stand& stand = sector == North ? design.main : rebuilt ? design.after[sector] : design.before[sector];
        // StandBuilder reads the height of its last step, so a stand without steps must not reach
        // it.
        if (stand.decks == 0)
            continue;
        for (const Run& run : RunsOf(sector, design.cornerRadius, stand.shortenBy))
            StandBuilder(kit, tier, stand, livery).Build(run);
    }

    if (tier == 1)
        Props::Rail(kit, 114, 76);
    if (design.pylons > 0) {
        // Taken from the corners' finished depth, so the masts stay put as the seating grows.
        // Three quarters of it is enough on the diagonal: at tier 2 the masts are 16.7 from the
        // centre of the rounded corner, and the stand there ends at 11.4.
        const float back = design.after[Corners].Depth() * 0.75f + 2;
        Props::Floodlights(kit, 2 * (kHalfLength + back), 2 * (kHalfWidth + back), design.pylons);
    }
    if (tier == std::ssize(kDesigns))
        Arches(kit);
}

void GroundsModels::StadiumFences(const ModelKit& kit, int tier)
{
    const float reach = kDesigns[tier - 1].main.Depth() + 14;
    Props::BuildingSite(kit, 2 * (kHalfLength + reach), 2 * (kHalfWidth + reach), 25 + reach * 0.7f);
}

void GroundsModels::SeatingFences(const ModelKit& kit, int tier, int seating)
{
    // Going from one seating to the next rebuilds sector seating - 1 in Stadium, so a seating of 1
    // fences the west. Only 1 to 4 are valid: 5 would be North, which the array does not hold.
    const auto sector = static_cast<Sector>(seating - 1);
    const float depth = kDesigns[tier - 1].after[sector].Depth() + 10, crane = 14 + depth * 0.8f;
    // Along the sides the plots reach 1 inside the stands' front edge. Of the four corners only
    // the south-east one is fenced, turned so that the crane stands on the outside.
    if (sector == South)
        Props::BuildingSite(kit.At(0, kHalfWidth + depth / 2 - 1), 2 * kHalfLength - 8, depth, crane);
    else if (sector == Corners)
        Props::BuildingSite(kit.At(kHalfLength + depth / 2 - 5, kHalfWidth + depth / 2 - 5, -90), depth + 2, depth + 2,
                            crane);
    else
        Props::BuildingSite(kit.At(0, 0, sector == West ? 90 : -90).At(0, kHalfLength + depth / 2 - 1),
                            2 * kHalfWidth - 8, depth, crane);
}
