/*
 * Turns simple shapes into coloured triangles in a shared solid. A kit is a small value that holds
 * a spot and a turn; At and Up answer moved copies that write to the same solid, so it must
 * outlive them all. Each shape comes down to Polygon, which puts its corners through Place just
 * before storing them.
 */
#include "screens/stadium/models/ModelKit.h"

#include "base/Rounding.h"

namespace {
constexpr float kLayerHeight = 0.06f;
constexpr int kCircleSides = 28;
constexpr float kVaultPanelWidth = 4;
} // namespace

Vec3 OnCircle(float degrees, float radius)
{
    return {radius * std::cos(Radians(degrees)), 0, radius * std::sin(Radians(degrees))};
}

Vec3 ModelKit::Place(Vec3 point) const
{
    return {_origin.x + point.x * _cos - point.z * _sin, _origin.y + point.y,
            _origin.z + point.x * _sin + point.z * _cos};
}

ModelKit ModelKit::At(float x, float z, float turn) const
{
    ModelKit kit = *this;
    // The offset is placed before the turn is added, so it is measured along the old axes. At(0,
    // 0, 90).At(0, 5) therefore lands 5 to the west, while At(0, 5, 90) lands 5 to the south.
    kit._origin = Place({x, 0, z});
    kit._turn += turn;
    kit._cos = std::cos(Radians(kit._turn));
    kit._sin = std::sin(Radians(kit._turn));
    return kit;
}

ModelKit ModelKit::Up(float height) const
{
    ModelKit kit = *this;
    kit._origin.y += height;
    return kit;
}

void ModelKit::Polygon(std::initializer_list<Vec3> corners, Colour colour) const
{
    const Vec3* corner = corners.begin();
    for (size_t i = 2; i < corners.size(); ++i) {
        // A fan from the first corner gives two triangles for a quad. Triangles with coinciding
        // corners are dropped, which lets a cone's tip or a disc's centre be passed as part of an
        // ordinary quad.
        if (corner[i] != corner[i - 1] && corner[i] != corner[0] && corner[i - 1] != corner[0])
            _solid->push_back({Place(corner[0]), Place(corner[i - 1]), Place(corner[i]), colour});
    }
}

void ModelKit::Patch(float width, float depth, int layer, Colour colour) const
{
    const float x = width / 2, y = layer * kLayerHeight, z = depth / 2;
    Polygon({{-x, y, z}, {x, y, z}, {x, y, -z}, {-x, y, -z}}, colour);
}

void ModelKit::Ring(float inner, float outer, int layer, Colour colour) const
{
    for (int side = 0; side < kCircleSides; ++side) {
        const Vec3 from = OnCircle(360.0f * side / kCircleSides, 1),
                   to = OnCircle(360.0f * (side + 1) / kCircleSides, 1);
        Up(layer * kLayerHeight).Polygon({from * inner, to * inner, to * outer, from * outer}, colour);
    }
}

void ModelKit::Outline(float width, float depth, float line, int layer, Colour colour) const
{
    for (const float side : {-0.5f, 0.5f}) {
        // One line longer than the side, to fill the corners.
        At(0, side * depth).Patch(width + line, line, layer, colour);
        At(side * width, 0).Patch(line, depth, layer, colour);
    }
}

void ModelKit::Box(float width, float height, float depth, Colour colour) const
{
    const float x = width / 2, z = depth / 2;
    const Vec3 up = {0, height, 0};
    const Vec3 foot[] = {{-x, 0, z}, {x, 0, z}, {x, 0, -z}, {-x, 0, -z}};
    for (int i = 0; i < 4; ++i)
        Polygon({foot[i], foot[(i + 1) % 4], foot[(i + 1) % 4] + up, foot[i] + up}, colour);
    Up(height).Patch(width, depth, 0, colour);
}

void ModelKit::Drum(float footRadius, float topRadius, float height, int sides, Colour colour) const
{
    const Vec3 up = {0, height, 0};
    for (int side = 0; side < sides; ++side) {
        const Vec3 from = OnCircle(360.0f * side / sides, 1), to = OnCircle(360.0f * (side + 1) / sides, 1);
        Polygon({to * footRadius, from * footRadius, from * topRadius + up, to * topRadius + up}, colour);
        Polygon({up, to * topRadius + up, from * topRadius + up}, colour);
    }
}

void ModelKit::Beam(Vec3 from, Vec3 to, float thickness, Colour colour) const
{
    const Vec3 along = (to - from).Unit();
    // A nearly upright beam is crossed with the x axis, since the cross product with the vertical
    // would shrink towards nothing. Corners at 0.7 of the thickness from the axis give a square
    // section about as wide as the thickness.
    const Vec3 across =
        along.Cross(std::abs(along.y) > 0.9f ? Vec3{1, 0, 0} : Vec3{0, 1, 0}).Unit() * (thickness * 0.7f);
    const Vec3 edges[] = {across, along.Cross(across), across * -1, across.Cross(along)};
    for (int i = 0; i < 4; ++i)
        Polygon({from + edges[i], from + edges[(i + 1) % 4], to + edges[(i + 1) % 4], to + edges[i]}, colour);
}

void ModelKit::Vault(float width, float height, float depth, int facets, Colour colour, Colour stripe,
                     Colour ends) const
{
    // Odd, so that both end panels get the same colour: a width of 24 gives 6, made 7.
    const int panels = RoundToInt(width / kVaultPanelWidth) | 1;
    const auto point = [&](int panel, int facet) {
        // The half circle runs from the south edge over the top to the north one, so two facets
        // meet at 90 degrees, in a ridge.
        const Vec3 arc = OnCircle(180.0f * facet / facets, 1);
        return Vec3{width * (static_cast<float>(panel) / panels - 0.5f), arc.z * height, arc.x * depth / 2};
    };
    for (int facet = 0; facet < facets; ++facet) {
        for (int panel = 0; panel < panels; ++panel)
            Polygon(
                {point(panel, facet), point(panel + 1, facet), point(panel + 1, facet + 1), point(panel, facet + 1)},
                panel % 2 ? stripe : colour);
        for (const int end : {0, panels})
            Polygon({{point(end, 0).x, 0, 0}, point(end, facet), point(end, facet + 1)}, ends);
    }
}
