/*
 * Builds trees, vehicles, pitches and buildings as stacks of boxes, drums, beams and flat patches.
 * Two helpers carry much of the layout: AlongEachSide hands out a kit for each side of a rectangle
 * and Spaced one for each share of a length, and nesting them lays out windows, posts and fences.
 * Random choices are seeded from the arguments, so the same call builds the same shapes each time.
 * Block and Rotunda answer a roof kit on which more can be built.
 */
#include "screens/stadium/models/Props.h"

#include "base/Random.h"
#include "base/Rounding.h"

using namespace Paint;

namespace {

constexpr float kStorey = 4;
constexpr Colour kLeaves[] = {Colour::Rgb(0x4C9A4F), Colour::Rgb(0x6DB04E), Colour::Rgb(0x35805A),
                              Colour::Rgb(0x5AA655), Colour::Rgb(0x9DBB4A)};
constexpr Colour kCarPaints[] = {kWhite, Colour::Rgb(0xD1473F), kSlate, Colour::Rgb(0x3573C4), kSteel, kAmber, kDark};

void Goal(const ModelKit& kit, float width)
{
    // A width of 8 gives a height of 2.67. The net slopes down towards +x, so the caller must
    // point the kit's x axis away from the pitch.
    const float z = width / 2, height = width / 3;
    for (const float side : {-z, z}) {
        kit.Beam({0, 0, side}, {0, height, side}, 0.3f, kWhite);
        kit.Beam({0, height, side}, {height * 0.8f, 0, side}, 0.15f, kWhite);
    }
    kit.Beam({0, height, -z}, {0, height, z}, 0.3f, kWhite);
    kit.Polygon({{0, height, -z}, {0, height, z}, {height * 0.8f, 0, z}, {height * 0.8f, 0, -z}},
                Mix(kWhite, kTurf, 0.35f));
}

/// Calls `build(kit, length)` for each side of a rectangle, with a kit that faces outwards.
void AlongEachSide(const ModelKit& kit, float width, float depth, auto build)
{
    for (const float turn : {0, 180}) {
        // Turning first and stepping out second makes +z point outwards on each side. The sides
        // come in the order south, west, north, east; the first and third are as long as the
        // width, the others as long as the depth.
        build(kit.At(0, 0, turn).At(0, depth / 2), width);
        build(kit.At(0, 0, turn + 90).At(0, width / 2), depth);
    }
}

/// Calls `build(kit, index, share)` in the middle of each of the equal shares of a length.
void Spaced(const ModelKit& kit, float length, float spacing, auto build)
{
    // The spacing is only a target: a length of 11 at a spacing of 4 gives three shares of 3.67,
    // centred on -3.67, 0 and 3.67. At least one is built, however short the length.
    const int count = std::max(RoundToInt(length / spacing), 1);
    for (int i = 0; i < count; ++i)
        build(kit.At(length * ((i + 0.5f) / count - 0.5f), 0), i, length / count);
}

void Pane(const ModelKit& wall, float width, float height, Colour colour)
{
    const float x = width / 2, z = 0.12f;
    wall.Polygon({{-x, 0, z}, {x, 0, z}, {x, height, z}, {-x, height, z}}, colour);
}

void Crane(const ModelKit& kit, float height)
{
    const float jib = height * 0.9f;
    kit.Box(5, 1.2f, 5, kConcrete);
    AlongEachSide(kit, 2, 2, [&](const ModelKit& side, float) {
        // Each side adds the leg at one of its ends, so the four sides together make four legs.
        // Braces fill whole steps of 3 only: a height of 25 gets eight to a side.
        side.Beam({1, 0, 0}, {1, height, 0}, 0.4f, kAmber);
        for (float y = 0; y + 3 <= height; y += 3)
            side.Beam({-1, y, 0}, {1, y + 3, 0}, 0.25f, kAmber);
    });
    const ModelKit top = kit.Up(height);
    top.At(0, 1.8f).Up(-2.5f).Box(2.4f, 2.4f, 2, kWhite);
    top.Beam({-jib / 3, 0, 0}, {jib, 0, 0}, 1.1f, kAmber);
    top.Beam({}, {0, 6, 0}, 0.8f, kAmber);
    for (const float end : {-jib / 3, jib * 0.7f})
        top.Beam({0, 6, 0}, {end, 0, 0}, 0.2f, kSlate);
    top.At(-jib / 3 + 1, 0).Up(-2.5f).Box(3.5f, 2.5f, 2, kSlate);
    top.Beam({jib * 0.8f, 0, 0}, {jib * 0.8f, -height / 4, 0}, 0.15f, kDark);
    top.At(jib * 0.8f, 0, 40).Up(-height / 4 - 1).Box(7, 1, 1.4f, kOrange);
}

} // namespace

void Props::Tree(const ModelKit& kit, int variety)
{
    // Sizes run from 2.6 to 4.28 and leaves through five colours, so a size and colour recur
    // together after 35 varieties. Variety 12 gives a size of 4 and the third colour, which is the
    // one shaped as a conifer.
    const float size = 2.6f + variety % 7 * 0.28f;
    const Colour leaves = kLeaves[variety % std::size(kLeaves)];
    const ModelKit crown = kit.At(0, 0, variety * 37).Up(size * 0.6f);
    kit.Drum(0.45f, 0.35f, size * 0.6f, 4, Mix(kTimber, kDark, 0.5f));
    if (variety % std::size(kLeaves) == 2) {
        crown.Drum(size, 0, size * 2.2f, 6, leaves);
        return crown.Up(size * 1.1f).Drum(size * 0.75f, 0, size * 1.9f, 6, leaves);
    }
    crown.Drum(size * 0.55f, size, size * 0.6f, 6, leaves);
    crown.Up(size * 0.6f).Drum(size, size * 0.85f, size * 0.7f, 6, leaves);
    crown.Up(size * 1.3f).Drum(size * 0.85f, size * 0.3f, size * 0.5f, 6, leaves);
}

void Props::TreeRow(const ModelKit& kit, float length)
{
    Spaced(kit, length, 13, [&](const ModelKit& spot, int i, float) { Tree(spot, i * 3 + ToInt(length)); });
}

void Props::Wood(const ModelKit& kit, float width, float depth, int trees)
{
    RandomSource chance(ToInt(width * depth) + trees);
    for (int i = 0; i < trees; ++i) {
        const float x = chance.Range(-width, width) / 2, z = chance.Range(-depth, depth) / 2;
        Tree(kit.At(x, z), chance.Range(0, 100));
    }
}

void Props::Car(const ModelKit& kit, int variety)
{
    const Colour paint = kCarPaints[variety % std::size(kCarPaints)];
    kit.Box(2, 1.1f, 4.4f, paint);
    kit.Up(1.1f).Box(1.8f, 0.6f, 2.4f, Mix(kGlass, kDark, 0.6f));
    kit.Up(1.7f).Patch(1.8f, 2, 1, paint);
}

void Props::Van(const ModelKit& kit, float length, Colour stripe)
{
    kit.Box(length - 1, 0.7f, 2.4f, kDark);
    kit.Up(0.7f).Box(length, 1.1f, 2.6f, stripe);
    kit.Up(1.8f).Box(length - 0.1f, 0.8f, 2.5f, Mix(kGlass, kDark, 0.6f));
    kit.Up(2.6f).Box(length, 0.5f, 2.6f, kWhite);
}

void Props::CarPark(const ModelKit& kit, int bays, int rows)
{
    constexpr float kBay = 3.2f, kRow = 11;
    RandomSource chance(bays * rows);
    // Eleven bays in two rows give a surface of 39.2 by 22, with the rows centred 5.5 to either
    // side of the spot. It lies on layer 3 so that the bay lines on layer 4 show.
    kit.Patch(bays * kBay + 4, rows * kRow, 3, kRoad);
    for (int row = 0; row < rows; ++row) {
        Spaced(kit.At(0, (row - (rows - 1) / 2.0f) * kRow), bays * kBay, kBay, [&](const ModelKit& bay, int, float) {
            bay.At(kBay / 2, 0).Patch(0.2f, 5, 4, kWhite);
            if (chance.Value() < 0.6f)
                Car(bay, chance.Range(0, 100));
        });
    }
}

void Props::Flag(const ModelKit& kit, Colour colour)
{
    kit.Beam({}, {0, 10, 0}, 0.22f, kWhite);
    // Two quads folded along a shared edge, since a single polygon bent there would not be flat.
    kit.Polygon({{0, 7.6f, 0}, {1.8f, 7.5f, 0.5f}, {1.8f, 9.8f, 0.5f}, {0, 10, 0}}, colour);
    kit.Polygon({{1.8f, 7.5f, 0.5f}, {3.6f, 7.3f, 0}, {3.6f, 9.6f, 0}, {1.8f, 9.8f, 0.5f}}, colour);
}

void Props::Parasol(const ModelKit& kit, Colour colour)
{
    kit.Beam({}, {0, 2.6f, 0}, 0.15f, kWhite);
    kit.Up(2.4f).Drum(2, 0, 0.9f, 8, colour);
}

void Props::People(const ModelKit& kit, int count, float spread, Colour shirt)
{
    RandomSource chance(count + ToInt(spread));
    for (int i = 0; i < count; ++i) {
        // Drawn in its own statement: the order in which a call's arguments are evaluated is not
        // fixed, so two draws in one call could swap. The crowd is half as deep as it is wide.
        const float x = chance.Range(-spread, spread) / 2;
        const ModelKit spot = kit.At(x, chance.Range(-spread, spread) / 4);
        spot.Drum(0.3f, 0.4f, 1, 4, kDark);
        spot.Up(1).Drum(0.45f, 0.5f, 0.9f, 5, shirt);
        spot.Up(1.9f).Drum(0.3f, 0.26f, 0.5f, 5, Mix(kCream, kTile, chance.Value()));
    }
}

void Props::Pitch(const ModelKit& kit, float length)
{
    // Lines and goals shrink less than the rest, so that they still show on a small pitch. A
    // length of 105 gives a unit of 1, lines of 0.45 and goals 8 wide; half that length gives
    // lines of 0.325 and goals of 5.5.
    const float unit = length / 105, width = 68 * unit, line = 0.2f + 0.25f * unit;
    // Turf, stripes and markings take layers 4, 5 and 6, so ground painted under a pitch must stay
    // on layer 3 or lower.
    kit.Patch(length + 6, width + 6, 4, kTurf);
    Spaced(kit, length, length / 14, [&](const ModelKit& stripe, int i, float share) {
        if (i % 2)
            stripe.Patch(share, width, 5, kMownTurf);
    });
    kit.Outline(length, width, line, 6, kWhite);
    kit.Patch(line, width, 6, kWhite);
    kit.Ring(9.15f * unit - line, 9.15f * unit, 6, kWhite);
    for (const float turn : {0, 180}) {
        // The spot is now on the goal line with +x leading off the pitch, so distances into the
        // pitch are negative.
        const ModelKit end = kit.At(0, 0, turn).At(length / 2, 0);
        end.At(-8.25f * unit, 0).Outline(16.5f * unit, 40.3f * unit, line, 6, kWhite);
        end.At(-2.75f * unit, 0).Outline(5.5f * unit, 18.3f * unit, line, 6, kWhite);
        end.At(-11 * unit, 0).Patch(0.6f, 0.6f, 6, kWhite);
        Goal(end, 3 + 5 * unit);
    }
}

void Props::Rail(const ModelKit& kit, float width, float depth)
{
    AlongEachSide(kit, width, depth, [](const ModelKit& side, float length) {
        side.Beam({-length / 2, 1.3f, 0}, {length / 2, 1.3f, 0}, 0.25f, kWhite);
        Spaced(side, length, 5, [](const ModelKit& post, int, float) { post.Beam({}, {0, 1.3f, 0}, 0.25f, kWhite); });
    });
}

void Props::Floodlight(const ModelKit& kit, float x, float z, float height)
{
    // The front, +z, must look back along (-x, -z), which takes a clockwise turn of atan2(x, -z).
    // A mast due north has x = 0 and turns by 0, facing south; one due east turns by 90, facing
    // west.
    const ModelKit mast = kit.At(x, z, std::atan2(x, -z) / Radians(1));
    const float size = height / 6;
    mast.Drum(height / 40, height / 80, height, 5, kSteel);
    mast.Up(height).Box(size * 1.3f, size * 0.85f, 0.7f, kSlate);
    for (const float level : {0.08f, 0.46f}) {
        Spaced(mast.At(0, 0.35f).Up(height + level * size), size * 1.2f, size * 0.4f,
               [&](const ModelKit& lamp, int, float) { Pane(lamp, size * 0.3f, size * 0.3f, Colour::Rgb(0xFFF9DB)); });
    }
}

void Props::Floodlights(const ModelKit& kit, float width, float depth, float height)
{
    for (const float x : {-width / 2, width / 2}) {
        for (const float z : {-depth / 2, depth / 2})
            Floodlight(kit, x, z, height);
    }
}

void Props::Pool(const ModelKit& kit, float width, float depth)
{
    kit.Patch(width + 4, depth + 4, 4, kWhite);
    kit.Patch(width, depth, 5, kWater);
    // Turned by 90, so that the lines are spread over the depth and run along the width, each down
    // the middle of its lane.
    Spaced(kit.At(0, 0, 90), depth, 2.5f,
           [&](const ModelKit& lane, int, float) { lane.Patch(0.3f, width - 3, 6, Mix(kWater, kDark, 0.35f)); });
}

void Props::House(const ModelKit& kit, float width, float depth, Colour walls, Colour roof)
{
    kit.Box(width, kStorey, depth, walls);
    kit.Up(kStorey).Vault(width + 0.8f, depth * 0.36f, depth + 1.2f, 2, roof, roof, walls);
    // At 0.42 of the depth it clears the ridge at 0.36: 4.2 against 3.6 for a depth of 10.
    kit.At(width / 4, -depth / 6).Up(kStorey).Box(1, depth * 0.42f, 1, kBrick);
    AlongEachSide(kit, width, depth, [](const ModelKit& wall, float length) {
        Spaced(wall.Up(1.5f), length, 4, [](const ModelKit& spot, int, float) { Pane(spot, 1.7f, 1.5f, kGlass); });
    });
}

ModelKit Props::Block(const ModelKit& kit, float width, float depth, int storeys, Colour walls, Colour trim)
{
    const float height = storeys * kStorey;
    kit.Box(width, height, depth, walls);
    AlongEachSide(kit, width, depth, [&](const ModelKit& wall, float length) {
        for (int storey = 0; storey < storeys; ++storey) {
            Spaced(wall.Up(storey * kStorey + 1.1f), length - 1.5f, 3.5f,
                   [&](const ModelKit& spot, int i, float share) {
                       // The shade depends on window and storey alone: window 1 of storey 2 gives
                       // 13 % 5 = 3, so 18 per cent white. The 0.45 taken off leaves a strip of
                       // wall between windows.
                       Pane(spot, share - 0.45f, 2.1f, Mix(kGlass, kWhite, (i * 7 + storey * 3) % 5 * 0.06f));
                   });
        }
        // The extra 0.6 carries each band past the wall's ends, so that the bands meet at the
        // corners. They stand 0.7 above the roof as a parapet.
        wall.Up(height - 0.2f).Box(length + 0.6f, 0.9f, 0.6f, trim);
    });
    kit.At(0, depth / 2).Box(3, 3, 0.6f, kDark);
    kit.At(0, depth / 2 + 1.2f).Up(3.2f).Box(std::min(width / 2, 8.0f), 0.45f, 2.6f, trim);

    const ModelKit roof = kit.Up(height);
    // One layer above the lid of the walls' box. The answered kit is at the lid itself, so paint
    // on the roof needs layer 2 or higher.
    roof.Patch(width, depth, 1, kConcrete);
    roof.At(width / 2 - 3, 2.5f - depth / 2).Box(2.6f, 1.3f, 2, kSteel);
    return roof;
}

ModelKit Props::Rotunda(const ModelKit& kit, float radius, int storeys, Colour trim)
{
    constexpr int kSides = 16;
    kit.Drum(radius, radius, storeys * kStorey, kSides, kGlass);
    for (int storey = 1; storey <= storeys; ++storey)
        kit.Up(storey * kStorey - 0.6f)
            .Drum(radius + 0.6f, radius + 0.6f, 0.8f, kSides, storey == storeys ? trim : kWhite);
    // The topmost band ends 0.2 above its storey, and the roof slab rests on it.
    const ModelKit roof = kit.Up(storeys * kStorey + 0.2f);
    roof.Drum(radius - 0.8f, radius - 1.2f, 0.4f, kSides, kWhite);
    return roof.Up(0.4f);
}

void Props::Hall(const ModelKit& kit, float width, float depth, Colour roof, Colour trim)
{
    Block(kit, width, depth, 1, kWhite, trim)
        .Vault(width, depth * 0.32f, depth, 8, roof, Mix(roof, kSteel, 0.3f), kGlass);
}

void Props::Kiosk(const ModelKit& kit, Colour awning)
{
    kit.Box(6, 3.2f, 4, kCream);
    kit.Up(3.2f).Box(6.4f, 0.4f, 4.4f, awning);
    Pane(kit.At(0, 2).Up(1.1f), 4.6f, 1.4f, kDark);
    Spaced(kit, 6, 1.2f, [&](const ModelKit& strip, int i, float share) {
        const float x = share / 2;
        strip.Polygon({{-x, 2.5f, 3.8f}, {x, 2.5f, 3.8f}, {x, 3.2f, 2}, {-x, 3.2f, 2}}, i % 2 ? kWhite : awning);
    });
}

void Props::SolarPanels(const ModelKit& kit, int count)
{
    Spaced(kit, count * 4, 4, [](const ModelKit& spot, int, float) {
        spot.Polygon({{-1.7f, 0.3f, 2}, {1.7f, 0.3f, 2}, {1.7f, 1.5f, -2}, {-1.7f, 1.5f, -2}}, Colour::Rgb(0x2D4A80));
    });
}

void Props::BuildingSite(const ModelKit& kit, float width, float depth, float craneHeight)
{
    AlongEachSide(kit, width, depth, [](const ModelKit& side, float length) {
        Spaced(side, length, 4, [](const ModelKit& panel, int i, float share) {
            panel.Box(share, 2.6f, 0.4f, i % 2 ? kWhite : kOrange);
        });
    });
    // Turned anticlockwise by 35 degrees, the jib swings from near the south-west corner in over
    // the plot.
    Crane(kit.At(-width / 3, depth / 2 - 4, -35), craneHeight);
    const ModelKit yard = kit.At(width / 2 - 6, depth / 2 - 4);
    yard.Box(7, 2.8f, 3, kAmber);
    yard.At(-9, 0).Drum(3, 0.4f, 2.2f, 7, kEarth);
    People(yard.At(-16, 0), 4, 8, kOrange);
}
