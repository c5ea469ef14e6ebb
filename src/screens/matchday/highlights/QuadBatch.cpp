/*
 * Places textured quads and gathers them into one mesh. Quad_Create hands out fixed runs of
 * vertices, which Layer exposes as Quads to be written in place. Each frame, sprites are queued
 * with a key, sorted, and turned into triangle indices. Vertices keep their values between frames,
 * so a colour set once stays, but a sprite that is not queued is not drawn.
 */
#include "screens/matchday/highlights/QuadBatch.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int kCorners = 4;
constexpr Vec2 kFigureScale = {0.75f, 0.8f};

} // namespace

// The sprite's edges are pixel offsets from its anchor with y down, hence the subtraction. At the
// figures' scale, a top left of (-10, -40) lands 7.5 left of the point and 32 above it.
void Quad::SetScaled(Vec2 at, const SpritePageElement& sprite, Vec2 scale) const
{
    SetQuadRect(at.x + scale.x * sprite.iTLX, at.y - scale.y * sprite.iTLY, at.x + scale.x * sprite.iBRX,
                at.y - scale.y * sprite.iBRY);
    SetQuadUVCrop(sprite);
}

void Quad::SetQuadVerts(Vec2 at, const SpritePageElement& sprite) const
{
    SetScaled(at, sprite, kFigureScale);
}

void Quad::SetQuadVerts2(Vec2 at, const SpritePageElement& sprite) const
{
    SetScaled(at, sprite, {1, 1});
}

void Quad::SetQuad(Vec2 at, const SpritePageElement& sprite) const
{
    SetScaled(at, sprite, {2, 2});
}

void Quad::SetQuadVertsSkew(Vec2 at, const SpritePageElement& sprite, float skew) const
{
    SetQuadVerts2(at, sprite);
    // Only the top two corners move, so a shadow stays joined to the feet.
    for (Mesh::Vertex& top : _corners.first(2))
        top.position = {top.position.x + skew, top.position.y - skew};
}

void Quad::SetQuadVertsRotScale(Vec2 at, const SpritePageElement& sprite, float radians, float size) const
{
    // At angle 0 both values equal size, giving an upright square. After a quarter turn a is
    // -size, and the top left corner has moved to the top right.
    const float a = size * (std::cos(radians) - std::sin(radians));
    const float b = size * (std::cos(radians) + std::sin(radians));
    _corners[0].position = {at.x - a, at.y + b};
    _corners[1].position = {at.x + b, at.y + a};
    _corners[2].position = {at.x + a, at.y - b};
    _corners[3].position = {at.x - b, at.y - a};
    SetQuadUVCrop(sprite);
}

void Quad::SetQuadVertsWHSkew(Vec2 at, const SpritePageElement& sprite, float halfWidth, float height, float skew) const
{
    SetQuadRect(at.x - halfWidth, at.y + height, at.x + halfWidth, at.y);
    for (Mesh::Vertex& top : _corners.first(2))
        top.position.x += skew;
    SetQuadUVCrop(sprite);
}

void Quad::SetQuadPosSize(Vec2 at, float size) const
{
    SetQuadRect(at.x - size, at.y + size, at.x + size, at.y - size);
}

void Quad::SetQuadSpecial(Vec2 at, float halfWidth, float height) const
{
    _corners[0].position = {at.x - halfWidth, at.y};
    _corners[1].position = {at.x + halfWidth, at.y};
    // Two corners share one point, so the quad's second triangle has no area and a single triangle
    // shows.
    _corners[2].position = _corners[3].position = {at.x + 2 * halfWidth, at.y + height};
}

void Quad::SetQuadRect(float left, float top, float right, float bottom) const
{
    _corners[0].position = {left, top};
    _corners[1].position = {right, top};
    _corners[2].position = {right, bottom};
    _corners[3].position = {left, bottom};
}

void Quad::SetQuadUVCrop(const SpritePageElement& sprite, float left, float top, float right, float bottom) const
{
    const auto at = [&sprite](float across, float down) {
        return Vec2{sprite.fU0 + (sprite.fU1 - sprite.fU0) * across, sprite.fV0 + (sprite.fV1 - sprite.fV0) * down};
    };
    _corners[0].uv = at(left, top);
    _corners[1].uv = at(right, top);
    _corners[2].uv = at(right, bottom);
    _corners[3].uv = at(left, bottom);
}

void Quad::SetColour(Rgba colour) const
{
    for (Mesh::Vertex& corner : _corners)
        corner.colour = colour;
}

void Quad::SetAlpha(uint8_t alpha) const
{
    for (Mesh::Vertex& corner : _corners)
        corner.colour.a = alpha;
}

QuadBatch::QuadBatch(int capacity)
{
    // Sized once and never grown, so the spans held by Quads stay valid. Indices have 16 bits,
    // which limits a batch to 16384 quads.
    _mesh.vertices.resize(capacity * kCorners);
    _mesh.indices.reserve(capacity * kQuadIndices.size());
    sortList.reserve(capacity);
}

TQuadEle QuadBatch::Quad_Create(int layers)
{
    if (iVertsUsed + layers * kCorners > std::ssize(_mesh.vertices))
        throw std::length_error("The batch of sprites is full");
    // Returns the old count while advancing it: a first sprite of four layers takes vertices 0 to
    // 15 and the next starts at 16. Vertices are not given back.
    return {std::exchange(iVertsUsed, iVertsUsed + layers * kCorners), layers};
}

Quad QuadBatch::Layer(const TQuadEle& element, int layer)
{
    return Quad(std::span(_mesh.vertices).subspan(element.firstVertex + layer * kCorners).first<kCorners>());
}

void QuadBatch::Batch_SortList()
{
    // Stable, so sprites with equal keys keep the order in which they were queued and do not
    // flicker.
    std::ranges::stable_sort(sortList, {}, &Queued::iSort);
}

void QuadBatch::Batch_AddSorted()
{
    _mesh.indices.clear();
    for (const Queued& queued : sortList)
        Quad_Add(queued.element);
    sortList.clear();
}

void QuadBatch::Quad_Add(const TQuadEle& element)
{
    // Later layers are drawn over earlier ones, and lowering iLayers leaves out the top ones.
    // Layer 1 of a sprite that starts at 16 gives 20, 21, 22, 22, 23, 20.
    for (int layer = 0; layer < element.iLayers; ++layer) {
        for (const uint16_t corner : kQuadIndices)
            _mesh.indices.push_back(static_cast<uint16_t>(element.firstVertex + layer * kCorners + corner));
    }
}
