#include "base/Rounding.h"
#include "engine/Solid.h"

#include "base/Lists.h"

#include <array>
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

/// Calls `plot(index, z)` for each cell of the grid whose middle the triangle covers.
void Fill(Vec3 a, Vec3 b, Vec3 c, int width, int height, auto plot)
{
    const Vec3 normal = (b - a).Cross(c - a);
    if (std::abs(normal.z) < 1e-6f)
        return;
    const float zPerColumn = -normal.x / normal.z, zPerRow = -normal.y / normal.z;
    const auto firstCell = [](float edge, int count) { return CeilToInt(Clamp(edge - 0.5f, 0, count)); };
    const int lastRow = firstCell(std::max({a.y, b.y, c.y}), height);
    for (int row = firstCell(std::min({a.y, b.y, c.y}), height); row < lastRow; ++row) {
        const float y = row + 0.5f;
        float left = width, right = 0;
        for (const auto& [from, to] : {std::pair(a, b), std::pair(b, c), std::pair(c, a)}) {
            if ((from.y < y) == (to.y < y))
                continue;
            const float x = from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        const int lastColumn = firstCell(right, width);
        for (int column = firstCell(left, width); column < lastColumn; ++column)
            plot(row * width + column, a.z + (column + 0.5f - a.x) * zPerColumn + (y - a.y) * zPerRow);
    }
}

/// How far the sun's rays get, over all that casts a shadow.
class ShadowMap {
public:
    explicit ShadowMap(const Solid& solid)
    {
        for (const Face& face : solid) {
            const Vec3 seen = _sun.Into(face.a);
            if (!face.LiesOnTheGround())
                _reach = std::max({_reach, std::abs(seen.x), std::abs(seen.y)});
        }
        for (const Face& face : solid) {
            if (!face.LiesOnTheGround())
                Fill(Cell(face.a), Cell(face.b), Cell(face.c), kShadowMapSize, kShadowMapSize,
                     [this](int index, float depth) { _depths[index] = std::min(_depths[index], depth); });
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
        return cell.z < _depths[ToInt(cell.y) * kShadowMapSize + ToInt(cell.x)] + kShadowBiasInCells;
    }

private:
    Axes _sun{Daylight::kSun};
    float _reach = 1;
    std::vector<float> _depths = std::vector(kShadowMapSize * kShadowMapSize, std::numeric_limits<float>::max());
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
    for (int i = 0; i < Count(solid); ++i) {
        const Face& face = solid[i];
        const InFront corners({view.Into(face.a), view.Into(face.b), view.Into(face.c)});
        for (size_t k = 2; k < corners.count; ++k)
            Fill(project(corners.kept[0]), project(corners.kept[k - 1]), project(corners.kept[k]), width, height,
                 [&](int index, float near) {
                     if (near <= nearness[index])
                         return;
                     nearness[index] = near;
                     faceAt[index] = i;
                 });
    }

    // Only the faces that are seen are shaded, and only those that the sun reaches are tested for shadow. A pixel's
    // point is the eye plus its ray over its nearness, and so is its cell on the shadow map.
    std::vector<std::optional<std::array<Rgba, 2>>> shades(solid.size());
    std::optional<ShadowMap> shadows;
    Vec3 eyeCell, forwardStep, rightStep, upStep;
    Bitmap picture(width, height, Rgba::From(Daylight::kSky));
    for (int row = 0; row < height; ++row) {
        const float up = (row + 0.5f - height / 2.0f) / focalLength;
        for (int column = 0, index = row * width; column < width; ++column, ++index) {
            if (faceAt[index] < 0)
                continue;
            auto& faceShades = shades[faceAt[index]];
            if (!faceShades)
                faceShades = Shades(solid[faceAt[index]], camera.position);
            const auto [dark, lit] = *faceShades;
            picture.pixels[index] = lit;
            if (dark == lit)
                continue;
            if (!shadows) {
                shadows.emplace(solid);
                eyeCell = shadows->Cell(camera.position);
                forwardStep = shadows->Step(view.forward);
                rightStep = shadows->Step(view.right);
                upStep = shadows->Step(view.up);
            }
            const Vec3 rayStep = forwardStep + upStep * up + rightStep * ((column + 0.5f - width / 2.0f) / focalLength);
            if (!shadows->IsLit(eyeCell + rayStep * (1 / nearness[index])))
                picture.pixels[index] = dark;
        }
    }
    return picture;
}
