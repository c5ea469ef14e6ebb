/*
 * Paints into a grid of samples three times finer than the picture each way, and averages them
 * down at the end. Rectangle, Line and, through it, Disc all come down to Fill, which lays each
 * new colour over what is there, so later shapes cover earlier ones. Colours are given with plain
 * alpha, held multiplied by it, and divided by it again in Finish.
 */
#include "highlightgen/Painter.h"

#include "base/Rounding.h"

namespace {

bool IsKeyHue(Colour colour)
{
    return colour.g == colour.b && colour.r > colour.g + 0.1f;
}

} // namespace

Painter::Painter(float width, float height, int columns, int rows)
    : _columns(columns * kSamples), _rows(rows * kSamples), _scale{_columns / width, _rows / height},
      _samples(_columns * _rows, kClear)
{}

void Painter::Fill(Point from, Point to, const std::function<Colour(Point)>& colourAt)
{
    // Both ends are rounded alike and the far one is left out, so rectangles that share an edge
    // neither overlap nor leave a gap.
    for (int y = RoundToInt(from.y * _scale.y); y < RoundToInt(to.y * _scale.y); ++y) {
        for (int x = RoundToInt(from.x * _scale.x); x < RoundToInt(to.x * _scale.x); ++x) {
            if (!wraps && (x < 0 || y < 0 || x >= _columns || y >= _rows))
                continue;
            const Colour over = colourAt({(x + 0.5f) / _scale.x, (y + 0.5f) / _scale.y});
            // With `wraps`, column -1 lands in the last one. A shape may reach at most one
            // picture's width or height past the left or top edge.
            Colour& under = _samples[(y + _rows) % _rows * _columns + (x + _columns) % _columns];
            const float kept = 1 - over.a;
            under = {over.r * over.a + under.r * kept, over.g * over.a + under.g * kept,
                     over.b * over.a + under.b * kept, over.a + under.a * kept};
        }
    }
}

void Painter::Rectangle(Point from, Point to, Colour colour)
{
    Fill(from, to, [colour](Point) { return colour; });
}

void Painter::Line(Point from, Point to, float thickness, Colour colour)
{
    const float radius = thickness / 2, dx = to.x - from.x, dy = to.y - from.y;
    // The floor lets a Disc, whose two ends are one point, through the division: `along` is then
    // 0.
    const float squaredLength = std::max(dx * dx + dy * dy, 1e-6f);
    Fill({std::min(from.x, to.x) - radius, std::min(from.y, to.y) - radius},
         {std::max(from.x, to.x) + radius, std::max(from.y, to.y) + radius}, [&](Point at) {
             const float along = Clamp(((at.x - from.x) * dx + (at.y - from.y) * dy) / squaredLength, 0.0f, 1.0f);
             const float x = at.x - from.x - along * dx, y = at.y - from.y - along * dy;
             return x * x + y * y <= radius * radius ? colour : kClear;
         });
}

Bitmap Painter::Finish(bool keepKeyHue) const
{
    Bitmap picture(_columns / kSamples, _rows / kSamples);
    for (int row = 0; row < picture.height; ++row) {
        for (int column = 0; column < picture.width; ++column) {
            Colour sums[2] = {kClear, kClear};
            for (int i = 0; i < kSamples * kSamples; ++i) {
                const Colour sample =
                    _samples[(row * kSamples + i / kSamples) * _columns + column * kSamples + i % kSamples];
                Colour& sum = sums[keepKeyHue && IsKeyHue(sample)];
                sum = {sum.r + sample.r, sum.g + sample.g, sum.b + sample.b, sum.a + sample.a};
            }
            // With five red samples and four white ones the pixel takes the pure red, yet its
            // alpha counts all nine. A tie goes to the other colours.
            const Colour most = sums[sums[1].a > sums[0].a];
            if (most.a > 0) {
                picture.At(column, row) = Rgba::From({most.r / most.a, most.g / most.a, most.b / most.a,
                                                      (sums[0].a + sums[1].a) / (kSamples * kSamples)});
            }
        }
    }
    return picture;
}
