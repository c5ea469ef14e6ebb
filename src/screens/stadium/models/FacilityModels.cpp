/*
 * Builds the models of five kinds of building from simple solids, each for a given level and in
 * the club's colours. At() and Up() yield a shifted kit, so a part is placed relative to the one
 * it belongs to. The main building is swapped for another as the level rises, while most other
 * parts are added at a threshold and then stay. Negative z is the back of the plot and positive z
 * the side of the road. Flat shapes carry a layer number that settles which of them lies on top.
 */
#include "screens/stadium/models/GroundsModels.h"
#include "screens/stadium/models/Props.h"

using namespace Paint;
using namespace Props;

namespace {

/// A hedged lawn with trees along its back, and a path to the road.
void Plot(const ModelKit& kit, float width, float depth)
{
    kit.Patch(width, depth, 1, kLawn);
    // The path runs from the middle of the plot to 4 beyond its front edge: at a depth of 80 it is
    // centred on 22 and 44 long, so it covers 0 to 44.
    kit.At(0, depth / 4 + 2).Patch(5, depth / 2 + 4, 2, kPaving);
    TreeRow(kit.At(0, 3 - depth / 2), width - 6);
    for (const float side : {-1, 1}) {
        kit.At(side * (width / 2 - 1), 0).Box(1, 1.2f, depth - 1, kTurf);
        // The front hedge starts 3.5 from the middle on either side, whatever the width, which
        // leaves a gap of 7 for the path of 5.
        kit.At(side * (width / 4 + 1.5f), depth / 2 - 1).Box(width / 2 - 4, 1.2f, 1, kTurf);
    }
}

/// Trees on land that a later level will clear.
void Copse(const ModelKit& kit, int level, int clearedAt)
{
    // The level given must be the one at which something is built on the same spot, or trees and
    // building would overlap. With 4, the trees stand at levels 1 to 3.
    if (level < clearedAt)
        Wood(kit, 20 + clearedAt, 18, 7);
}

void Flags(const ModelKit& kit, const Livery& livery)
{
    // The middle flag, where i is 0, takes the trim colour and the outer two the main one.
    for (const int i : {-1, 0, 1})
        Flag(kit.At(i * 5, 0), i ? livery.main : livery.trim);
}

void Fountain(const ModelKit& kit)
{
    kit.Drum(5, 5, 0.7f, 14, kWhite);
    // The water is 0.1 higher than the white drum around it, which is solid and would hide it
    // otherwise.
    kit.Drum(4.3f, 4.3f, 0.8f, 14, kWater);
    kit.Drum(0.4f, 1.6f, 2.6f, 8, kWhite);
    kit.Up(2.6f).Drum(0.9f, 0, 2.4f, 6, Mix(kWater, kWhite, 0.6f));
}

void RunningTrack(const ModelKit& kit, float straight, float radius)
{
    constexpr Colour kCinder = Colour::Rgb(0xCB6448);
    const auto oval = [&](float reach, int layer, Colour colour) {
        kit.Patch(straight, 2 * reach, layer, colour);
        for (const float end : {-straight / 2, straight / 2})
            kit.At(end, 0).Disc(reach, layer, colour);
    };
    // Each oval covers the middle of the one below, so only rims remain. A radius of 13 gives
    // cinder out to 13, a white line from 10.75 to 11, cinder again down to 8.8, and turf inside.
    oval(radius, 3, kCinder);
    oval(radius - 2, 4, kWhite);
    oval(radius - 2.25f, 5, kCinder);
    oval(radius - 4.2f, 6, kMownTurf);
}

/// The green cross of first aid, on a white board.
void FirstAidSign(const ModelKit& kit, float size)
{
    kit.Box(size, size, 0.4f, kWhite);
    // Both bars are centred on the board: the upright covers 0.1 to 0.9 of its height and the
    // crossbar 0.37 to 0.63. They are deeper than the board, 0.7 against 0.4, and so stand out on
    // both faces.
    kit.Up(size * 0.1f).Box(size * 0.26f, size * 0.8f, 0.7f, kGreen);
    kit.Up(size * 0.37f).Box(size * 0.8f, size * 0.26f, 0.7f, kGreen);
}

void Helipad(const ModelKit& kit, Colour helicopter)
{
    kit.Disc(8.5f, 4, kSlate);
    kit.Ring(6.8f, 7.4f, 5, kAmber);
    const ModelKit craft = kit.At(0, 0, -30).Up(0.8f);
    craft.Box(4.4f, 2, 2.2f, helicopter);
    craft.At(2.6f, 0).Box(1.2f, 1.6f, 1.9f, kGlass);
    craft.Beam({-2, 1.5f, 0}, {-7, 2, 0}, 0.6f, helicopter);
    craft.Beam({-7, 1.4f, 0}, {-7.4f, 3.4f, 0}, 0.4f, kWhite);
    // Two bars at right angles, each 11 long and crossing at the middle, make four blades.
    for (const float turn : {35, 125})
        craft.At(0, 0, turn).Up(2.5f).Box(11, 0.12f, 0.5f, kDark);
}

} // namespace

void GroundsModels::Facilities(const ModelKit& kit, int level, const Livery& livery)
{
    Plot(kit, 100, 80);
    Copse(kit.At(-33, -12), level, 4);
    Copse(kit.At(33, -16), level, 5);
    kit.At(0, 14).Patch(34 + 10 * level, 16 + 4 * level, 2, kPaving);
    // One kiosk for each level up to four, in a row leading left from -10 in steps of 9. From
    // level 4, when the hall stands on that side, the row lies 8 nearer the road.
    for (int i = 0; i < std::min(level, 4); ++i)
        Kiosk(kit.At(-10 - 9 * i, 12 + (level > 3 ? 8 : 0)), i % 2 ? kAmber : livery.main);
    // Gives level + 1 parasols in two staggered rows. The whole-number division matters: i = 0 to
    // 3 give x = 10, 15.5, 15.5 and 21, with odd ones 5 further forward.
    for (int i = 0; i <= level; ++i)
        Parasol(kit.At(10 + 5.5f * (i / 2 + i % 2), 15 + 5 * (i % 2)), i % 2 ? kWhite : livery.main);
    People(kit.At(0, 17), 6 * level, 14 + 4 * level, livery.main);

    if (level == 1)
        House(kit.At(4, 0), 14, 9, kTimber, livery.main);
    else if (level == 2)
        Block(kit.At(0, -3), 28, 14, 1, kBrick, livery.main);
    else
        SolarPanels(Block(kit.At(0, -8), 36, 22, level < 5 ? 2 : 3, kCream, livery.main), level + 1);
    if (level >= 3)
        Flags(kit.At(-14, 32), livery);
    if (level >= 4)
        Hall(kit.At(-33, -10, 90), 34, 22, livery.main, kWhite);
    if (level >= 5) {
        Block(kit.At(33, -16), 22, 20, level == 5 ? 4 : 8, kWhite, livery.main);
        Fountain(kit.At(0, 26));
    }
    if (level >= 6) {
        // Rotunda returns a kit that stands on its roof. The two drums there meet at their narrow
        // ends and form a cup.
        const ModelKit museumRoof = Rotunda(kit.At(37, 10), 9, 2, livery.main);
        museumRoof.Drum(2, 0.5f, 2.5f, 8, kAmber);
        museumRoof.Up(2.5f).Drum(0.5f, 2.6f, 4, 8, kAmber);
    }
}

void GroundsModels::TrainingGround(const ModelKit& kit, int level, const Livery& livery)
{
    Plot(kit, 160, 104);
    Copse(kit.At(-46, -28), level, 5);
    Copse(kit.At(44, -26), level, 4);
    Copse(kit.At(46, 20), level, 3);
    // Players, rail and floodlights are all placed from this kit, so they move with the pitch.
    const ModelKit pitch = kit.At(-40, 22);
    Pitch(pitch, 66);
    People(pitch, 5 + 2 * level, 44, livery.main);
    People(pitch, 4 + 2 * level, 40, kAmber);
    kit.At(0, -7).Patch(40 + 18 * level, 7, 2, kPaving);
    if (level == 1)
        Block(kit.At(0, -16), 14, 7, 1, kSteel, livery.main);
    else if (level == 2)
        House(kit.At(0, -18), 26, 12, kBrick, kSlate);
    else
        SolarPanels(Block(kit.At(0, -24), 24 + 3 * level, 20, (level + 1) / 2, kWhite, livery.main), level + 1);

    if (level >= 2)
        Rail(pitch, 73, 50);
    if (level >= 3) {
        Pitch(kit.At(40, 22), 66);
        Van(kit.At(-14, -7), 11, livery.main);
    }
    if (level >= 4) {
        Floodlights(pitch, 73, 50, 18);
        CarPark(kit.At(44, -20), 9, level == 4 ? 2 : 1);
    }
    if (level >= 5)
        Hall(kit.At(-51, -28), 50, 30, kWhite, livery.main);
    if (level >= 6) {
        // The position repeats that of the second pitch, added at level 3; the two must be changed
        // together.
        Floodlights(kit.At(40, 22), 73, 50, 18);
        Rotunda(kit.At(68, -32), 9, 5, livery.main);
        Block(kit.At(42, -36), 38, 14, 2, kTimber, livery.main);
        Flags(kit.At(14, -10), livery);
    }
}

void GroundsModels::YouthGround(const ModelKit& kit, int level, const Livery& livery)
{
    Plot(kit, 130, 90);
    Copse(kit.At(-38, -22), level, 4);
    Copse(kit.At(42, -22), level, 5);
    Copse(kit.At(46, 20), level, 4);
    const ModelKit pitch = kit.At(-32, 20);
    // The pitch grows to 50 at level 3. The floodlights at level 5 are set 57 apart for that size,
    // 7 more than its length, just as 73 goes with 66 on the training ground.
    Pitch(pitch, level < 3 ? 40 : 50);
    People(pitch, 4 + 2 * level, 30, livery.main);
    kit.At(0, -4).Patch(30 + 15 * level, 6, 2, kPaving);
    if (level <= 2)
        House(kit.At(0, -13), 4 + 9 * level, 9, kTimber, livery.main);
    else
        Block(kit.At(0, -19), 32, 18, level < 6 ? 2 : 3, kBrick, kCream).Vault(32, 5, 18, 2, kSlate, kSlate, kBrick);

    if (level >= 2)
        Pitch(kit.At(19, 14), 22);
    if (level >= 3) {
        Van(kit.At(20, -4), 7, livery.main);
        Flags(kit.At(-12, -5), livery);
    }
    if (level >= 4) {
        for (const float z : {-14, -30})
            House(kit.At(-40, z), 32, 10, kCream, livery.main);
        Pitch(kit.At(48, 14), 22);
    }
    if (level >= 5) {
        Floodlights(pitch, 57, 40, 15);
        Hall(kit.At(42, -22), 36, 24, livery.main, kWhite);
    }
    if (level >= 6) {
        const ModelKit clockTower = Block(kit.At(0, -10), 7, 7, 6, kBrick, kCream);
        // Four sides tapering to nothing make a pyramid. Its radius of 5.6 reaches past the
        // corners of the tower, which lie about 4.95 from the centre of a square of 7.
        clockTower.At(0, 0, 45).Drum(5.6f, 0, 7, 4, livery.main);
        // These lie in front of the two small pitches from levels 2 and 4, and complete a block of
        // four.
        for (const float x : {19, 48})
            Pitch(kit.At(x, 34), 22);
    }
}

void GroundsModels::FitnessCentre(const ModelKit& kit, int level, const Livery& livery)
{
    Plot(kit, 96, 72);
    kit.At(0, 0).Patch(16 + 12 * level, 7, 2, kPaving);
    Copse(kit.At(-31, -17), level, 5);
    Copse(kit.At(32, -16), level, 6);
    if (level == 1)
        Block(kit.At(0, -8), 13, 8, 1, kSteel, livery.main);
    else
        SolarPanels(Block(kit.At(0, -13), 14 + 3 * level, 17, (level + 1) / 2, kSlate, livery.main), level);
    // Two frames at level 1, three at level 2 and four from level 3 on. Mats of 4.6 at a spacing
    // of 5 leave a narrow strip between them.
    for (int i = 0; i < std::min(level + 1, 4); ++i) {
        const ModelKit bars = kit.At(8 + 5 * i, 7);
        bars.Patch(4.6f, 4.6f, 3, kGlass);
        for (const float x : {-1.3f, 1.3f})
            bars.Beam({x, 0, 0}, {x, 3, 0}, 0.25f, livery.main);
        bars.Beam({-1.3f, 3, 0}, {1.3f, 3, 0}, 0.2f, kWhite);
    }
    People(kit.At(0, 1), 2 + 2 * level, 12, livery.main);

    // The track takes the place of the small pitch. It measures 16 + 2 * 13 = 42 by 26, which
    // keeps it inside the hedges.
    if (level == 1)
        Pitch(kit.At(-19, 16), 20);
    else
        RunningTrack(kit.At(-25, 20), 16, 13);
    if (level >= 4)
        Pool(kit.At(24, 22), 28, 12);
    if (level >= 5)
        Hall(kit.At(-31, -16, 90), 24, 24, kWhite, livery.main);
    if (level >= 6) {
        Rotunda(kit.At(31, -14), 12, 4, livery.main).Drum(8, 3, 3, 16, kGlass);
        for (const float z : {15, 22, 29})
            Parasol(kit.At(43, z), livery.main);
    }
}

void GroundsModels::MedicalCentre(const ModelKit& kit, int level, const Livery& livery)
{
    Plot(kit, 96, 72);
    kit.At(0, 4).Patch(18 + 11 * level, 10, 2, kPaving);
    Copse(kit.At(-30, -14), level, 4);
    Copse(kit.At(30, -14), level, 5);
    const float depth = level == 1 ? 8 : 18;
    // Half the depth is taken off so that the front wall stays at z = -1 while the building grows
    // backwards: it covers -9 to -1 at level 1 and -19 to -1 afterwards. The sign is set 0.8
    // behind that wall, on the roof.
    const ModelKit roof =
        Block(kit.At(0, -1 - depth / 2), 8 + 4 * level, depth, std::max(level - 1, 1), kWhite, kGreen);
    FirstAidSign(roof.At(0, depth / 2 - 0.8f), 2.5f + level * 0.6f);
    People(kit.At(0, 5), 1 + 2 * level, 12, kWhite);
    // Halving in whole numbers gives no van at level 1, one at 2 and 3, two at 4 and 5, and three
    // at 6.
    for (int i = 0; i < level / 2; ++i)
        Van(kit.At(-10 - 8 * i, 6), 6, kGreen);

    CarPark(kit.At(-8 - 3 * level, 16), 2 + level, 1);
    if (level >= 4)
        SolarPanels(Block(kit.At(-29, -12), 26, 16, level - 3, kCream, livery.main), 4);
    if (level >= 5) {
        Hall(kit.At(30, -13), 24, 18, Mix(kGlass, kWhite, 0.4f), kGreen);
        Pool(kit.At(13, 20), 10, 7);
    }
    if (level >= 6)
        Helipad(kit.At(34, 22), livery.main);
}
