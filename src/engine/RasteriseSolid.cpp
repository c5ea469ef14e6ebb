#include "base/Rounding.h"
#include "engine/Solid.h"

#include "base/Lists.h"

#include <array>
#include <cstring>
#include <optional>

namespace {

constexpr float kNearest = 5;
constexpr float kGamma = 2.2f;
constexpr int kShadowMapSize = 1024;
constexpr float kShadowBiasInCells = 2.5f;

/// Across, up and away, as a camera sees it.
struct Axes {
    explicit Axes(const SolidCamera& camera)
        : origin(camera.position), right(camera.Right()), forward(camera.Forward()), up(right.Cross(forward))
    {}

    Vec3 Into(Vec3 point) const
    {
        const Vec3 offset = point - origin;
        return {offset.Dot(right), offset.Dot(up), offset.Dot(forward)};
    }

    Vec3 origin, right, forward, up;
};

/// The cells of a grid, from the first column and row up to but not including the last.
struct Window {
    int firstColumn = 0, firstRow = 0, lastColumn = 0, lastRow = 0;

    int Width() const { return lastColumn - firstColumn; }
};

/// Four lanes, which the processor works on at once.
using Floats = float __attribute__((vector_size(16)));
using Ints = int __attribute__((vector_size(16)));
constexpr int kLanes = 4;

template <class Lanes, class Value>
Lanes Load(const Value* from)
{
    Lanes lanes;
    std::memcpy(&lanes, from, sizeof lanes);
    return lanes;
}

template <class Lanes, class Value>
void Store(Value* to, Lanes lanes)
{
    std::memcpy(to, &lanes, sizeof lanes);
}

/// How far a triangle lies along one row of cells: `a.z + (column + 0.5 - a.x) * perColumn + rowPart`, in that order,
/// so that four columns at once come out as one at a time do.
struct RowDepth {
    float az, ax, perColumn, rowPart;

    float At(int column) const { return az + (static_cast<float>(column) + 0.5f - ax) * perColumn + rowPart; }
    Floats At4(int column) const
    {
        const Floats columns = __builtin_convertvector(Ints{column, column + 1, column + 2, column + 3}, Floats);
        return az + (columns + 0.5f - ax) * perColumn + rowPart;
    }
};

/// Calls `plot(row, firstColumn, lastColumn, depth)` for each row of the window, with the columns whose middles the
/// triangle covers.
void Fill(Vec3 a, Vec3 b, Vec3 c, const Window& window, auto plot)
{
    const Vec3 normal = (b - a).Cross(c - a);
    if (std::abs(normal.z) < 1e-6f)
        return;
    const float zPerColumn = -normal.x / normal.z, zPerRow = -normal.y / normal.z;
    // The window never starts below 0, so rounding up is dropping the fraction and adding one if there was any.
    const auto firstCell = [](float edge, int first, int last) {
        const float held = Clamp(edge - 0.5f, first, last);
        const int whole = ToInt(held);
        return whole + (static_cast<float>(whole) < held);
    };
    const int lastRow = firstCell(std::max({a.y, b.y, c.y}), window.firstRow, window.lastRow);
    for (int row = firstCell(std::min({a.y, b.y, c.y}), window.firstRow, window.lastRow); row < lastRow; ++row) {
        const float y = row + 0.5f;
        float left = window.lastColumn, right = window.firstColumn;
        for (const auto& [from, to] : {std::pair(a, b), std::pair(b, c), std::pair(c, a)}) {
            if ((from.y < y) == (to.y < y))
                continue;
            const float x = from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        const int firstColumn = firstCell(left, window.firstColumn, window.lastColumn);
        const int lastColumn = firstCell(right, window.firstColumn, window.lastColumn);
        if (firstColumn < lastColumn)
            plot(row, firstColumn, lastColumn, RowDepth{a.z, a.x, zPerColumn, (y - a.y) * zPerRow});
    }
}

/// How far the sun's rays get, over all that casts a shadow. Only the part of the map that something casts a shadow on
/// is kept and cleared; the rest is as if the rays went on for ever.
class ShadowMap {
public:
    explicit ShadowMap(const Solid& solid)
    {
        for (const Face& face : solid) {
            const Vec3 seen = _sun.Into(face.a);
            if (!face.LiesOnTheGround())
                _reach = std::max({_reach, std::abs(seen.x), std::abs(seen.y)});
        }
        // Fill covers no cell beyond those of the corners, but an edge may be worked out a hair beyond its end.
        const auto firstCell = [](float edge) { return CeilToInt(Clamp(edge - 0.5f, 0, kShadowMapSize)); };
        _window = {kShadowMapSize, kShadowMapSize, 0, 0};
        for (const Face& face : solid) {
            if (face.LiesOnTheGround())
                continue;
            for (const Vec3& corner : {face.a, face.b, face.c}) {
                const Vec3 cell = Cell(corner);
                _window.firstColumn = std::min(_window.firstColumn, std::max(firstCell(cell.x) - 1, 0));
                _window.firstRow = std::min(_window.firstRow, std::max(firstCell(cell.y) - 1, 0));
                _window.lastColumn = std::max(_window.lastColumn, std::min(firstCell(cell.x) + 1, kShadowMapSize));
                _window.lastRow = std::max(_window.lastRow, std::min(firstCell(cell.y) + 1, kShadowMapSize));
            }
        }
        _window.lastColumn = std::max(_window.lastColumn, _window.firstColumn);
        _window.lastRow = std::max(_window.lastRow, _window.firstRow);
        _depths.assign(static_cast<size_t>(_window.Width()) * (_window.lastRow - _window.firstRow), kUnreached);
        for (const Face& face : solid) {
            if (!face.LiesOnTheGround())
                Fill(Cell(face.a), Cell(face.b), Cell(face.c), _window,
                     [this](int row, int column, int lastColumn, const RowDepth& depth) {
                         float* reached = &_depths[Index(column, row)];
                         for (; column + kLanes <= lastColumn; column += kLanes, reached += kLanes) {
                             const Floats here = depth.At4(column), before = Load<Floats>(reached);
                             Store(reached, here < before ? here : before);
                         }
                         for (; column < lastColumn; ++column, ++reached)
                             *reached = std::min(*reached, depth.At(column));
                     });
        }
    }

    /// Where a point lies on the map, and how far along the sun's rays.
    Vec3 Cell(Vec3 point) const { return (_sun.Into(point) * (1 / _reach) + Vec3{1, 1, 0}) * (kShadowMapSize / 2); }
    /// How far the cell moves as the point moves that way. `Cell` is affine, so the cells of a row of pixels can be
    /// worked out by steps.
    Vec3 Step(Vec3 direction) const
    {
        return Vec3{direction.Dot(_sun.right), direction.Dot(_sun.up), direction.Dot(_sun.forward)} *
               (kShadowMapSize / 2 / _reach);
    }

    bool IsLit(Vec3 cell) const
    {
        if (!(cell.x >= 0 && cell.y >= 0 && cell.x < kShadowMapSize && cell.y < kShadowMapSize))
            return true;
        const int column = static_cast<int>(cell.x), row = static_cast<int>(cell.y);
        const bool kept = column >= _window.firstColumn && row >= _window.firstRow && column < _window.lastColumn &&
                          row < _window.lastRow;
        return cell.z < (kept ? _depths.data()[Index(column, row)] : kUnreached) + kShadowBiasInCells;
    }

private:
    static constexpr float kUnreached = std::numeric_limits<float>::max();

    int Index(int column, int row) const
    {
        return (row - _window.firstRow) * _window.Width() + column - _window.firstColumn;
    }

    Axes _sun{Daylight::kSun};
    float _reach = 1;
    Window _window;
    std::vector<float> _depths;
};

/// A face's colour out of the sun and in it.
std::array<Rgba, 2> Shades(const Face& face, Vec3 eye)
{
    const Vec3 normal = face.Normal();
    const float side = normal.Dot(face.a - eye) > 0 ? 1 : -1;
    const auto facing = [&](const SolidCamera& light) { return std::max(side * normal.Dot(light.Forward()), 0.0f); };
    const auto under = [&](float light) {
        const float gain = std::pow(light, 1 / kGamma);
        return Rgba::From({face.colour.r * gain, face.colour.g * gain, face.colour.b * gain});
    };
    const float shade = Daylight::kAmbient + Daylight::kSkyStrength * facing(Daylight::kSkyLight);
    return {under(shade), under(shade + Daylight::kSunStrength * facing(Daylight::kSun))};
}

/// The part of a triangle that lies in front of the camera: none, three or four corners.
struct InFront {
    explicit InFront(const std::array<Vec3, 3>& corners)
    {
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vec3 from = corners[i], to = corners[(i + 1) % corners.size()];
            if (from.z >= kNearest)
                kept[count++] = from;
            if ((from.z >= kNearest) != (to.z >= kNearest))
                kept[count++] = from + (to - from) * ((kNearest - from.z) / (to.z - from.z));
        }
    }

    std::array<Vec3, 4> kept;
    size_t count = 0;
};

} // namespace

Bitmap Rasterise(const Solid& solid, const SolidCamera& camera, int width, int height)
{
    const Axes view(camera);
    const float focalLength = height / 2.0f / std::tan(Radians(camera.fieldOfView / 2));
    const auto project = [&](Vec3 p) {
        return Vec3{width / 2.0f + p.x * focalLength / p.z, height / 2.0f + p.y * focalLength / p.z, 1 / p.z};
    };

    // The nearest face of each pixel, and how near it is; 0 is the sky.
    std::vector<float> nearness(static_cast<size_t>(width) * height);
    std::vector<int> faceAt(nearness.size(), -1);
    const Window whole = {0, 0, width, height};
    for (int i = 0; i < Count(solid); ++i) {
        const Face& face = solid[i];
        const InFront corners({view.Into(face.a), view.Into(face.b), view.Into(face.c)});
        for (size_t k = 2; k < corners.count; ++k)
            Fill(project(corners.kept[0]), project(corners.kept[k - 1]), project(corners.kept[k]), whole,
                 [&](int row, int column, int lastColumn, const RowDepth& depth) {
                     float* nearest = &nearness[static_cast<size_t>(row) * width + column];
                     int* owner = &faceAt[static_cast<size_t>(row) * width + column];
                     for (; column + kLanes <= lastColumn; column += kLanes, nearest += kLanes, owner += kLanes) {
                         const Floats near = depth.At4(column), before = Load<Floats>(nearest);
                         const Ints nearer = ~(near <= before);
                         Store(nearest, nearer ? near : before);
                         Store(owner, nearer ? Ints{i, i, i, i} : Load<Ints>(owner));
                     }
                     for (; column < lastColumn; ++column, ++nearest, ++owner) {
                         const float near = depth.At(column);
                         if (near <= *nearest)
                             continue;
                         *nearest = near;
                         *owner = i;
                     }
                 });
    }

    // Only the faces that are seen are shaded, and only the pixels whose face the sun reaches are tested for shadow.
    std::vector<std::optional<std::array<Rgba, 2>>> shades(solid.size());
    Bitmap picture(width, height, Rgba::From(Daylight::kSky));
    bool sunlit = false;
    for (size_t index = 0; index < faceAt.size(); ++index) {
        const int face = faceAt[index];
        if (face < 0)
            continue;
        auto& faceShades = shades[face];
        if (!faceShades)
            faceShades = Shades(solid[face], camera.position);
        picture.pixels[index] = (*faceShades)[1];
        sunlit = sunlit || (*faceShades)[0] != (*faceShades)[1];
    }
    if (!sunlit)
        return picture;

    // A pixel's point is the eye plus its ray over its nearness, and so is its cell on the shadow map.
    const ShadowMap shadows(solid);
    const Vec3 eyeCell = shadows.Cell(camera.position), forwardStep = shadows.Step(view.forward),
               rightStep = shadows.Step(view.right), upStep = shadows.Step(view.up);
    std::vector<Vec3> acrossSteps(width);
    for (int column = 0; column < width; ++column)
        acrossSteps[column] = rightStep * ((column + 0.5f - width / 2.0f) / focalLength);
    for (int row = 0; row < height; ++row) {
        const Vec3 rowStep = forwardStep + upStep * ((row + 0.5f - height / 2.0f) / focalLength);
        const size_t start = static_cast<size_t>(row) * width;
        const int* owners = faceAt.data() + start;
        const float* near = nearness.data() + start;
        Rgba* pixels = picture.pixels.data() + start;
        for (int column = 0; column < width; ++column) {
            if (owners[column] < 0)
                continue;
            const auto& [dark, lit] = *shades[owners[column]];
            if (dark != lit && !shadows.IsLit(eyeCell + (rowStep + acrossSteps[column]) * (1 / near[column])))
                pixels[column] = dark;
        }
    }
    return picture;
}
