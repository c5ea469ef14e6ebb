// The in-game page's own sprites: goals, ball, corner flag and weather.

#include "base/Rounding.h"
#include "highlightgen/Geometry.h"
#include "highlightgen/Package.h"
#include "highlightgen/Painter.h"
#include "screens/matchday/highlights/KytData.h"

using namespace KytData;

namespace {

constexpr Colour kWhite = {1, 1, 1};
constexpr Colour kCord = {1, 1, 1, 0.55f};

// A goal is painted in render units across, and in rows of texels down.
constexpr float kGoalWidth = 184.5f;
// About two columns to a unit but one row to a unit, so the same thickness covers twice as many
// texels across as down.
constexpr int kGoalColumns = 370, kGoalRows = 68;
constexpr float kPost = 4.6f;

// The rectangle does not depend on how finely the sprite was painted: the ball has 28 texels
// across and a radius of 7, so two texels go to each pixel of the scene.
Sprite Centred(const Painter& painter, int radius)
{
    return {painter.Finish(), -radius, -radius, radius, radius};
}

// `strength` thins the cords and the haze between them together. Upright cords stand 6.15 units
// apart, and none is drawn at the two sides, where the stays and posts go.
void Net(Painter& painter, float top, float bottom, float mesh, float strength)
{
    constexpr int kCords = 30;
    const Colour cord = {1, 1, 1, kCord.a * strength};
    painter.Rectangle({0, top}, {kGoalWidth, bottom}, {1, 1, 1, 0.1f * strength});
    for (int i = 1; i < kCords; ++i)
        painter.Line({i * kGoalWidth / kCords, top}, {i * kGoalWidth / kCords, bottom}, 0.8f, cord);
    // A cord of 0.67 covers two of the three rows of samples in a texel. As long as `top` and
    // `mesh` are whole numbers, all level cords come out equally strong.
    for (float y = top; y < bottom; y += mesh)
        painter.Rectangle({0, y}, {kGoalWidth, y + 0.67f}, cord);
}

// Both goals call this last, so that the frame lies over the ends of the net and the stays. The
// bar follows the posts to cover their shaded side at the top, and its own shade runs only between
// them.
void Woodwork(Painter& painter, float bar, float foot)
{
    const Colour shade = Colour::Rgb(0xAEB8C4);
    for (const float x : {0.0f, kGoalWidth - kPost}) {
        painter.Rectangle({x, bar}, {x + kPost, foot}, kWhite);
        painter.Rectangle({x + 0.7f * kPost, bar}, {x + kPost, foot}, shade);
    }
    painter.Rectangle({0, bar}, {kGoalWidth, bar + 3}, kWhite);
    painter.Rectangle({kPost, bar + 3}, {kGoalWidth - kPost, bar + 4}, shade);
}

void Stays(Painter& painter, float top, float bottom)
{
    for (const float x : {0.0f, kGoalWidth - 1.8f})
        painter.Rectangle({x, top}, {x + 1.8f, bottom}, {0.9f, 0.92f, 0.95f, 0.9f});
}

/// Seen through its mouth: the roof lies above the bar.
Sprite TopGoal()
{
    // The roof fills rows 0 to 31 and the mouth the rest. The back of the net shows through the
    // mouth down to row 42, fainter and with a closer mesh.
    constexpr float kBar = 31, kFootOfNet = 42;
    Painter painter(kGoalWidth, kGoalRows, kGoalColumns, kGoalRows);
    painter.Rectangle({0, 0}, {kGoalWidth, kGoalRows}, {0, 0, 0, 0.12f});
    Net(painter, 0, kBar, 4, 1);
    Net(painter, kBar, kFootOfNet, 3, 0.7f);
    painter.Rectangle({0, kFootOfNet}, {kGoalWidth, kFootOfNet + 1}, kCord);
    painter.Rectangle({0, 0}, {kGoalWidth, 1.3f}, {1, 1, 1, 0.85f});
    Stays(painter, 0, kBar);
    Woodwork(painter, kBar, kGoalRows);
    return {painter.Finish()};
}

/// Seen from behind: the roof, and below it the back of the net.
Sprite BottomGoal()
{
    // The roof takes rows 2 to 34, and the back of the net hangs from there to the foot of the
    // picture. The posts stop at the goal line, row 38, so they do not run down over the whole
    // net.
    constexpr float kBar = 2, kBackOfRoof = 34, kGoalLine = 38;
    Painter painter(kGoalWidth, kGoalRows, kGoalColumns, kGoalRows);
    Net(painter, kBar, kBackOfRoof, 4, 0.85f);
    Net(painter, kBackOfRoof, kGoalRows, 4, 1);
    for (const float y : {kBackOfRoof, kGoalRows - 1.0f})
        painter.Rectangle({0, y}, {kGoalWidth, y + 1}, {1, 1, 1, 0.85f});
    Stays(painter, kBar, kGoalRows);
    Woodwork(painter, kBar, kGoalLine);
    return {painter.Finish()};
}

Sprite GoalShadow()
{
    Painter painter(kGoalWidth, kGoalRows, kGoalColumns / 2, kGoalRows);
    painter.Rectangle({0, 8}, {kGoalWidth, kGoalRows}, {1, 1, 1, 0.3f});
    for (const float x : {0.0f, kGoalWidth - kPost})
        painter.Rectangle({x, 8}, {x + kPost, kGoalRows}, {1, 1, 1, 0.5f});
    return {painter.Finish()};
}

/// Rolling up the picture. Its twelve dark patches come round again after half a turn.
Sprite Ball(int frame)
{
    constexpr float kGolden = std::numbers::phi_v<float>;
    // Six corners of an icosahedron. The other six lie opposite, and the absolute value in the
    // test below finds them.
    const Vec3 patches[] = {{0, 1, kGolden},  {0, -1, kGolden}, {1, kGolden, 0},
                            {-1, kGolden, 0}, {kGolden, 0, 1},  {kGolden, 0, -1}};
    // The frames share out half a turn and stop one step short of it, since the next step would
    // show frame 0 again.
    const float c = std::cos(kPi * frame / kBallFrames), s = std::sin(kPi * frame / kBallFrames);
    Painter painter(2, 2, 28, 28);
    // The ball itself reaches only to 0.88, so the rest of this disc stays as a dark outline.
    painter.Disc({1, 1}, 0.98f, Colour::Rgb(0x20242C, 0.8f));
    painter.Fill({0, 0}, {2, 2}, [&](Painter::Point at) {
        const float x = (at.x - 1) / 0.88f, y = (at.y - 1) / 0.88f, squared = 1 - x * x - y * y;
        if (squared <= 0)
            return kClear;
        const float z = std::sqrt(squared);
        const Vec3 point = {x, y * c + z * s, z * c - y * s};
        // A patch reaches about 16 degrees from its middle, as the cosine of that is 0.962.
        const bool dark =
            std::ranges::any_of(patches, [point](Vec3 patch) { return std::abs(point.Dot(patch.Unit())) > 0.962f; });
        return Shaded(dark ? Colour::Rgb(0x3A4660) : kWhite, Lerp(0.8f, 1, 1.6f * z));
    });
    return Centred(painter, 7);
}

Sprite Ring(int radius, float size, float thickness, Colour colour)
{
    Painter painter(2, 2, 32, 32);
    painter.Fill({0, 0}, {2, 2}, [=](Painter::Point at) {
        return std::abs(std::hypot(at.x - 1, (at.y - 1) * 1.7f) - size) < thickness / 2 ? colour : kClear;
    });
    return Centred(painter, radius);
}

/// A triangle whose point is up or down.
Sprite Wedge(bool pointsUp, Colour colour)
{
    Painter painter(2, 2, 24, 24);
    painter.Fill({0, 0}, {2, 2}, [=](Painter::Point at) {
        return 2.4f * std::abs(at.x - 1) < (pointsUp ? at.y : 2 - at.y) ? colour : kClear;
    });
    return Centred(painter, 6);
}

// With a hardness of 2.5 it is solid out to 0.6 of the radius and then fades, while with 1 it
// fades from the very middle. Either way it is clear at the rim.
Sprite Puff(int radius, float hardness)
{
    Painter painter(2, 2, 32, 32);
    painter.Fill({0, 0}, {2, 2}, [=](Painter::Point at) {
        return Colour{1, 1, 1, Clamp(hardness * (1 - std::hypot(at.x - 1, at.y - 1)), 0.0f, 1.0f)};
    });
    return Centred(painter, radius);
}

Sprite Plain()
{
    return {Bitmap(16, 16, {214, 230, 244, 150}), -1, -1, 1, 1};
}

Sprite CornerFlag()
{
    Painter painter(24, 38, 42, 66);
    painter.Line({3, 35}, {17, 27}, 1.8f, {0, 0, 0, 0.3f});
    painter.Fill({3, 2}, {20, 15}, [](Painter::Point at) {
        // The wave moves the cloth up or down by at most 0.9, so it keeps between 2.1 and 14.4,
        // inside the rectangle being filled.
        const float y = at.y - 0.9f * std::sin(at.x * 0.45f);
        if (y < 3 || y > 13.5f)
            return kClear;
        // Two colours in four quarters. The light follows the slope of the wave, so the folds
        // show.
        return Shaded(Colour::Rgb((at.x < 11) == (y < 8.2f) ? 0xFFD23A : 0xF2542D),
                      0.92f + 0.08f * std::cos(at.x * 0.45f));
    });
    painter.Line({3, 2}, {3, 35}, 2, kWhite);
    // The anchor is the foot of the pole, at 3, 35 in the painter's units, which here equal the
    // scene's pixels: 3 + 21 = 24 and 35 + 3 = 38.
    return {painter.Finish(), -3, -35, 21, 3};
}

} // namespace

void WriteInGamePage(const Package& package)
{
    // Indexed by sprite number, so IG_CORNERFLAG has to stay the highest one set here. Numbers
    // that are not set keep an empty picture.
    std::vector<Sprite> sprites(IG_CORNERFLAG + 1);
    sprites[GOALB] = BottomGoal();
    sprites[GOALT] = TopGoal();
    sprites[GOALBS] = sprites[GOALTS] = GoalShadow();
    for (int frame = 0; frame < kBallFrames; ++frame)
        sprites[BALLFRAME000 + frame] = Ball(frame);
    sprites[CURSOR] = Wedge(false, kWhite);
    sprites[MARKER] = Ring(16, 0.85f, 0.2f, kWhite);
    sprites[CONE] = Wedge(true, Colour::Rgb(0xFB923C));
    sprites[IG_NOTEXTURE] = Plain();
    // The ring widens and fades with age: from 0.2 and an alpha of 0.9 at first to 0.9 and 0.25 at
    // age 5. A sixth step would reach 1.04 and be cut off by the square.
    for (int age = 0; age <= IG_SPLASH5 - IG_SPLASH0; ++age)
        sprites[IG_SPLASH0 + age] = Ring(4, 0.2f + 0.14f * age, 0.18f, {0.9f, 0.95f, 1, 0.9f - 0.13f * age});
    sprites[IG_SNOW] = Puff(4, 2.5f);
    sprites[IG_CLOUD] = Puff(32, 1);
    sprites[IG_CORNERFLAG] = CornerFlag();
    package.WritePage("KYT/INGAME", sprites, kPageWidth, kPageHeight, kShortHairSheet.row);
}
