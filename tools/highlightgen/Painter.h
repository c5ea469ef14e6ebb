#pragma once

#include "base/Bitmap.h"

#include <functional>
#include <optional>

/// Paints smooth-edged shapes. Its own units run to the right and down, whatever the size of the picture.
class Painter {
public:
    struct Point {
        float x, y;
    };

    Painter(float width, float height, int columns, int rows);

    /// Blends in whatever colour the function gives for each point of the rectangle.
    void Fill(Point from, Point to, const std::function<Colour(Point)>& colourAt);
    void Rectangle(Point from, Point to, Colour colour);
    void Disc(Point centre, float radius, Colour colour) { Line(centre, centre, 2 * radius, colour); }
    /// With round ends.
    void Line(Point from, Point to, float thickness, Colour colour);

    /// With `keepKeyHue`, pure reds are not mixed with other colours at their edges, so that they can be recoloured.
    Bitmap Finish(bool keepKeyHue = false) const;

    /// What is painted over one edge comes in at the other.
    bool wraps = false;

private:
    static constexpr int kSamples = 3;

    int _columns, _rows; ///< Of samples.
    Point _scale;
    std::vector<Colour> _samples; ///< Multiplied by their alpha.
};

constexpr Colour kClear = {0, 0, 0, 0};

constexpr Colour Shaded(Colour colour, float light)
{
    return {colour.r * light, colour.g * light, colour.b * light, colour.a};
}
