/*
 * Draws flat, textured triangle meshes into a bitmap on the processor. Rasterise moves each
 * triangle from world units to pixels, Fill finds the pixels whose sample point it covers, and
 * Shade mixes the corners' colours and filters them through the textures. The result is blended
 * over what the pixel already holds. There is no depth test, so later meshes and triangles cover
 * earlier ones.
 */
#include "base/Rounding.h"
#include "engine/Mesh.h"

#include <array>

namespace {

/// Multiplied by its alpha, from 0 to 1.
struct Light {
    float r = 0, g = 0, b = 0, a = 0;

    void Add(Rgba colour, float weight)
    {
        // Scaling colour by alpha before summing keeps transparent corners or texels from tinting
        // the mix: one with alpha 0 adds nothing, whatever its colour.
        const float share = weight * colour.a / 255, scale = share / 255;
        r += colour.r * scale;
        g += colour.g * scale;
        b += colour.b * scale;
        a += share;
    }

    void Filter(const Light& other) { *this = {r * other.r, g * other.g, b * other.b, a * other.a}; }

    void ShineOn(Rgba& pixel) const
    {
        const auto blend = [this](float light, uint8_t under) {
            // The light already carries its alpha, so only the pixel beneath is scaled.
            // Half-covering white over 100 gives 127.5 + 50 + 0.5 = 178; the 0.5 rounds to nearest
            // and the minimum keeps the sum within a byte.
            return static_cast<uint8_t>(ToInt(std::min(255.0f, 255 * light + (1 - a) * under + 0.5f)));
        };
        pixel = {blend(r, pixel.r), blend(g, pixel.g), blend(b, pixel.b), 255};
    }
};

Light Sample(const Bitmap& texture, Vec2 uv)
{
    // Textures repeat. Adding 1 keeps the coordinate positive, so dropping the fraction rounds
    // down and the remainders below are valid indices. At width 4, a u of 0 gives 3.5: half of
    // column 3 and half of column 0.
    const float x = (uv.x - std::floor(uv.x) + 1) * texture.width - 0.5f;
    const float y = (uv.y - std::floor(uv.y) + 1) * texture.height - 0.5f;
    const int column = ToInt(x), row = ToInt(y);
    const float right = x - column, up = y - row;
    const int left = column % texture.width, next = (column + 1) % texture.width;
    const Rgba* lower = &texture.pixels[row % texture.height * texture.width];
    const Rgba* upper = &texture.pixels[(row + 1) % texture.height * texture.width];
    Light light;
    light.Add(lower[left], (1 - right) * (1 - up));
    light.Add(lower[next], right * (1 - up));
    light.Add(upper[left], (1 - right) * up);
    light.Add(upper[next], right * up);
    return light;
}

using Triangle = std::array<Mesh::Vertex, 3>;

Light Shade(const Mesh& mesh, const Triangle& corners, const std::array<float, 3>& weights)
{
    Light light;
    Vec2 uv, overlayUv;
    for (size_t i = 0; i < corners.size(); ++i) {
        light.Add(corners[i].colour, weights[i]);
        uv = {uv.x + weights[i] * corners[i].uv.x, uv.y + weights[i] * corners[i].uv.y};
        overlayUv = {overlayUv.x + weights[i] * corners[i].overlayUv.x,
                     overlayUv.y + weights[i] * corners[i].overlayUv.y};
    }
    light.Filter(Sample(*mesh.texture, uv));
    if (mesh.overlay)
        light.Filter(Sample(*mesh.overlay, overlayUv));
    return light;
}

/// Twice the signed area. Worked in doubles so that two triangles agree on which side of their shared edge a point is.
double Side(Vec2 from, Vec2 to, double x, double y)
{
    return (from.x - x) * (to.y - y) - (from.y - y) * (to.x - x);
}

void Fill(Bitmap& picture, const Mesh& mesh, const Triangle& corners)
{
    const Vec2 a = corners[0].position, b = corners[1].position, c = corners[2].position;
    // The sign tells the winding. Dividing by it below makes the weights inside positive for
    // either winding, so no triangle is culled for facing away.
    const double area = Side(a, b, c.x, c.y);
    if (area == 0)
        return;
    const int left = std::max(0, FloorToInt(std::min({a.x, b.x, c.x})));
    const int right = std::min(picture.width, CeilToInt(std::max({a.x, b.x, c.x})));
    const int bottom = std::max(0, FloorToInt(std::min({a.y, b.y, c.y})));
    const int top = std::min(picture.height, CeilToInt(std::max({a.y, b.y, c.y})));
    for (int row = bottom; row < top; ++row) {
        for (int column = left; column < right; ++column) {
            const double x = column + 0.50013, y = row + 0.50029; // Off centre, so as never to lie on an edge.
            // Each corner's weight is the share of the area opposite it, and the three sum to 1.
            // For corners (0,0), (4,0), (0,4), a point near (0.5,0.5) gets about 0.75, 0.125 and
            // 0.125.
            const std::array weights = {static_cast<float>(Side(b, c, x, y) / area),
                                        static_cast<float>(Side(c, a, x, y) / area),
                                        static_cast<float>(Side(a, b, x, y) / area)};
            if (weights[0] >= 0 && weights[1] >= 0 && weights[2] >= 0)
                Shade(mesh, corners, weights).ShineOn(picture.pixels[row * picture.width + column]);
        }
    }
}

} // namespace

Bitmap Rasterise(std::span<const Mesh* const> meshes, const MeshCamera& camera, int width, int height)
{
    Bitmap picture(width, height, Rgba::From(camera.background));
    // The camera's size is half the height in view: at 600 pixels and size 5, a unit is 60 pixels.
    // Row 0 is the bottom of the view.
    const float scale = height / (2 * camera.size);
    for (const Mesh* mesh : meshes) {
        for (size_t first = 0; first + 2 < mesh->indices.size(); first += 3) {
            Triangle corners;
            for (size_t i = 0; i < corners.size(); ++i) {
                corners[i] = mesh->vertices[mesh->indices[first + i]];
                Vec2& at = corners[i].position;
                at = {(at.x - camera.position.x) * scale + width / 2.0f,
                      (at.y - camera.position.y) * scale + height / 2.0f};
            }
            Fill(picture, *mesh, corners);
        }
    }
    return picture;
}
