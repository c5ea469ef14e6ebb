// The grass, what the mower and the season have done to it, and the lines.

#include "base/Random.h"
#include "base/Rounding.h"
#include "highlightgen/Field.h"
#include "highlightgen/Package.h"
#include "highlightgen/Painter.h"
#include "screens/matchday/highlights/KytData.h"
#include "screens/matchday/highlights/MeshCreate.h"

using namespace KytData;
using namespace Field;

namespace {

/// The ground that a pattern covers, in yards.
constexpr float kTurfWidth = 100, kTurfLength = 140.8f;
// One mown band across the pitch. Twelve fit between the halfway line and each goal line, so a
// band edge falls on all three lines.
constexpr float kBand = kGoalLine / 12;

/// Smooth chance, from -1 to 1, that changes over about one unit.
float Noise(float x, float y)
{
    // The value depends on nothing but the grid point, so cells that share a corner agree on it
    // and every run makes the same picture. Unsigned arithmetic lets negative columns and huge
    // products wrap without undefined behaviour.
    const auto corner = [](int column, int row) {
        uint32_t hash = static_cast<uint32_t>(column) * 374761393u + static_cast<uint32_t>(row) * 668265263u;
        hash = (hash ^ hash >> 13) * 1274126177u;
        // The top 16 bits run from 0 to 65535, which gives -1 to just under 1.
        return (hash >> 16) / 32768.0f - 1;
    };
    // Flat at both ends, so no crease shows where cells meet: 0.25 becomes 0.156, while 0.5 stays
    // 0.5.
    const auto ease = [](float share) { return share * share * (3 - 2 * share); };
    // Rounded down, not cut towards zero, so that at x = -0.3 the column is -1 and the share 0.7,
    // not negative.
    const int column = FloorToInt(x), row = FloorToInt(y);
    const float right = ease(x - column);
    return Lerp(Lerp(corner(column, row), corner(column + 1, row), right),
                Lerp(corner(column, row + 1), corner(column + 1, row + 1), right), ease(y - row));
}

/// A tile of blades. The scene tints it for the weather.
Bitmap Grass(Colour ground, Colour blade, int blades)
{
    constexpr int kSize = 256;
    // A fixed seed, so that each run plants the same blades.
    RandomSource random(11);
    Painter painter(kSize, kSize, kSize, kSize);
    painter.wraps = true;
    painter.Rectangle({0, 0}, {kSize, kSize}, ground);
    for (int i = 0; i < blades; ++i) {
        // Braces evaluate from left to right, which fixes the order of the random draws; function
        // arguments would not.
        const Painter::Point root = {random.Value() * kSize, random.Value() * kSize};
        const Painter::Point tip = {root.x + random.Range(-1.3f, 1.3f), root.y - random.Range(1.5f, 4.0f)};
        painter.Line(root, tip, 1.1f, Shaded(blade, random.Range(0.84f, 1.16f)));
    }
    return painter.Finish();
}

/// From -1 to 1 in alternate bands, with soft edges.
float Bands(float yards, float width)
{
    // The factor 9 flattens the wave wherever the sine passes 1/9, so an edge takes about 3.5 % of
    // the width on either side: 0.18 yards for a 5-yard band.
    return Clamp(9 * std::sin(kPi * yards / width), -1.0f, 1.0f);
}

/// Where the goalkeepers stand and the penalties are taken, from 0 to 1.
float Wear(float x, float z)
{
    // An ellipse that falls evenly from 1 at its centre to 0 at its rim, mirrored to both ends by
    // the absolute z. Halfway to the rim it is 0.5.
    const auto patch = [&](float along, float width, float depth) {
        return std::max(0.0f, 1 - std::hypot(x / width, (std::abs(z) - along) / depth));
    };
    const float worn = patch(kGoalLine - 1.6f, 5.5f, 3) + 0.7f * patch(kPenaltySpot, 1.8f, 2) + 0.5f * patch(0, 3, 3);
    // The noise scales wear by 0.45 to 1.15, which makes a patch blotchy; ground outside the
    // patches stays at exactly 0.
    return worn * (0.8f + 0.35f * Noise(1.6f * x, 1.6f * z));
}

/// What multiplies the grass over the whole ground.
Bitmap Pattern(float (*mowing)(float x, float z))
{
    constexpr float kTexelsAYard = 5;
    // 500 by 704 texels. Rounding matters because 140.8 has no exact float and the product could
    // fall just short of a whole row.
    Bitmap pattern(RoundToInt(kTurfWidth * kTexelsAYard), RoundToInt(kTurfLength * kTexelsAYard));
    for (int row = 0; row < pattern.height; ++row) {
        for (int column = 0; column < pattern.width; ++column) {
            // Measured at the texel's centre, so the picture is symmetrical about the centre spot:
            // x runs from -49.9 to 49.9.
            const float x = (column + 0.5f) / kTexelsAYard - kTurfWidth / 2,
                        z = (row + 0.5f) / kTexelsAYard - kTurfLength / 2;
            // Negative on the pitch; outside, the yards past the line that is crossed furthest.
            const float beyondLines = std::max(std::abs(x) - kTouchline, std::abs(z) - kGoalLine);
            // A mowing value of 1 gives 0.935 and -1 gives 0.825, before the noises move it by at
            // most 0.03.
            const float light = (0.88f + 0.055f * mowing(x, z) + 0.018f * Noise(x / 5, z / 5) + 0.012f * Noise(x, z)) *
                                Lerp(1, 0.84f, beyondLines / 4.5f);
            const float wear = Wear(x, z);
            // Red is kept low elsewhere, so that a worn patch can be yellower than the grass.
            pattern.At(column, row) =
                Rgba::From({light * Lerp(0.72f, 1.02f, wear), light * Lerp(1, 0.96f, wear), light});
        }
    }
    return pattern;
}

Bitmap LinePaint()
{
    Bitmap paint(8, 16, {250, 252, 248, 228});
    for (int x = 0; x < paint.width; ++x) {
        // Rows run across the strip that Markings lays. Two on either side are clear and the next
        // is faint, so ten of sixteen are full paint. The clear texels keep their near-white
        // colour, so filtering draws no dark rim.
        for (const int row : {0, 1, 2, 13, 14, 15})
            paint.At(x, row).a = row == 2 || row == 13 ? 110 : 0;
    }
    return paint;
}

/// Strips of paint, measured in yards.
class Markings {
public:
    void Line(Vec3 from, Vec3 to)
    {
        // The ends must differ, or there is no direction to take.
        const Vec3 along = (to - from).Unit();
        // Each end runs on by 0.072 yards, close to the 0.075 that full paint reaches from a
        // line's middle, so two lines that meet at a corner leave no notch.
        Edge(from - along * (0.6f * kHalfWidth), along.Right(), false);
        Edge(to + along * (0.6f * kHalfWidth), along.Right(), true);
    }

    /// Between two bearings, in turns.
    void Arc(Vec3 centre, float radius, float from, float to)
    {
        // Pieces of at most 5 degrees: 72 for a whole turn. The bearings must differ, since the
        // loop divides by this count.
        const int pieces = CeilToInt(std::abs(to - from) * 72);
        for (int i = 0; i <= pieces; ++i) {
            const float angle = 2 * kPi * Lerp(from, to, static_cast<float>(i) / pieces);
            // Bearing 0 points along +z, a quarter turn along +x and a half along -z.
            const Vec3 out = {std::sin(angle), 0, std::cos(angle)};
            Edge(centre + out * radius, out, i > 0);
        }
    }

    // The radius is smaller than the strip's half width, so the ring's inner side passes the
    // centre and the ring closes into a disc.
    void Spot(Vec3 centre) { Arc(centre, 0.65f * kHalfWidth, 0, 1); }

    /// Three sides of a box that stands on a goal line.
    void Box(float end, float halfWidth, float depth)
    {
        // `end` is -1 or 1 and mirrors the box. The goal line itself is left to MarkOut.
        const float line = end * kGoalLine, front = end * (kGoalLine - depth);
        Line({-halfWidth, 0, front}, {halfWidth, 0, front});
        for (const float x : {-halfWidth, halfWidth})
            Line({x, 0, line}, {x, 0, front});
    }

    Bytes File() const
    {
        // Vertex count, vertices, index count, indices. Counts and indices are 16-bit and signed,
        // so neither list may pass 32,767 entries.
        ByteWriter file;
        file.Write<int16_t>(static_cast<int16_t>(_vertices.size()));
        for (const MeshCreate::LineVertex& vertex : _vertices)
            file.Write<MeshCreate::LineVertex>(vertex);
        file.Write<int16_t>(static_cast<int16_t>(_indices.size()));
        for (const int index : _indices)
            file.Write<int16_t>(static_cast<int16_t>(index));
        return file.Release();
    }

private:
    static constexpr float kHalfWidth = 0.12f;

    // Adds a pair of vertices across the strip and, if joined, two triangles back to the pair
    // before, which must then exist.
    void Edge(Vec3 middle, Vec3 across, bool joined)
    {
        const int next = static_cast<int>(_vertices.size());
        for (const float v : {0.0f, 1.0f}) {
            const Vec3 at = (middle + across * ((2 * v - 1) * kHalfWidth)) * kYardSize;
            _vertices.push_back({at.x, at.z, 0, 0.5f, v});
        }
        // With next = 2 this gives 0, 1, 3 and 3, 2, 0.
        if (joined)
            _indices.insert(_indices.end(), {next - 2, next - 1, next + 1, next + 1, next, next - 2});
    }

    std::vector<MeshCreate::LineVertex> _vertices;
    std::vector<int> _indices;
};

Bytes MarkOut()
{
    constexpr float kCircle = 10;
    const float halfOfTheD = std::acos((kPenaltySpot - kBoxLine) / kCircle) / (2 * kPi);
    Markings markings;
    for (const float z : {-kGoalLine, 0.0f, kGoalLine})
        markings.Line({-kTouchline, 0, z}, {kTouchline, 0, z});
    markings.Arc({}, kCircle, 0, 1);
    markings.Spot({});
    for (const float end : {-1.0f, 1.0f}) {
        // The bearing from this end towards the halfway line.
        const float upfield = end > 0 ? 0.5f : 0;
        // `end` serves as the side here, so the two passes draw one touchline each.
        markings.Line({end * kTouchline, 0, -kGoalLine}, {end * kTouchline, 0, kGoalLine});
        markings.Box(end, kBoxHalfWidth, kGoalLine - kBoxLine);
        markings.Box(end, 10, 6);
        markings.Spot({0, 0, end * kPenaltySpot});
        markings.Arc({0, 0, end * kPenaltySpot}, kCircle, upfield - halfOfTheD, upfield + halfOfTheD);
        // A quarter turn from upfield to infield. At side 1, end 1 it goes from 0.5 to 0.75, which
        // is from -z to -x.
        for (const float side : {-1.0f, 1.0f})
            markings.Arc({side * kTouchline, 0, end * kGoalLine}, 1.2f, upfield, upfield + side * end / 4);
    }
    return markings.File();
}

} // namespace

void WriteTurf(const Package& package)
{
    const Colour green = Colour::Rgb(0x9CB690);
    package.Write("KYT/Grass_SquarePhotoB44", Grass(green, {green.r, green.g, green.b, 0.7f}, 14'000));
    package.Write("KYT/Grass_SquarePhotSnow2", Grass(Colour::Rgb(0xFFDEFF), Colour::Rgb(0xA8B0A8, 0.4f), 3'500));

    package.Write(sPitchNames[0],
                  Pattern([](float x, float z) { return 0.6f * (Bands(x, kTouchline / 8) + Bands(z, kBand)); }));
    package.Write(sPitchNames[1], Pattern([](float, float z) { return Bands(z, kBand); }));
    package.Write(sPitchNames[2], Pattern([](float x, float z) { return Bands(std::hypot(x, z), 5); }));
    Bitmap drifts = Pattern([](float x, float z) { return Noise(x / 3, z / 8); });
    // Blue is the one channel that Wear leaves alone, so copying it drops the yellow patches. The
    // gap to white shrinks to a third: 210 becomes 240.
    for (Rgba& texel : drifts.pixels)
        texel.r = texel.g = texel.b = static_cast<uint8_t>(255 - (255 - texel.b) / 3);
    package.Write("KYT/SNOW2", drifts);

    package.Write("KYT/LINE", LinePaint());
    package.Write("KYT/Lines", MarkOut());
}
