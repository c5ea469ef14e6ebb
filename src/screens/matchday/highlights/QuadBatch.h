#pragma once

#include "engine/Mesh.h"
#include "screens/matchday/highlights/SpritePage.h"

/// A sprite of a batch: one quad, or several that are drawn one upon the other. The corners of a quad run clockwise
/// from its top left.
struct TQuadEle {
    int firstVertex = 0;
    /// How many of its quads are drawn.
    int iLayers = 0;
};

/// One layer of a sprite, to be placed and textured. Positions are in render units, with y up.
class Quad {
public:
    explicit Quad(std::span<Mesh::Vertex, 4> corners) : _corners(corners) {}

    Mesh::Vertex& operator[](int corner) const { return _corners[corner]; }

    /// At the scale of the figures.
    void SetQuadVerts(Vec2 at, const SpritePageElement& sprite) const;
    /// A pixel to a unit.
    void SetQuadVerts2(Vec2 at, const SpritePageElement& sprite) const;
    /// With its top edge moved right and down, as a shadow falls.
    void SetQuadVertsSkew(Vec2 at, const SpritePageElement& sprite, float skew) const;
    /// A pixel to two units.
    void SetQuad(Vec2 at, const SpritePageElement& sprite) const;
    /// A square of side 2 x `size`, turned clockwise.
    void SetQuadVertsRotScale(Vec2 at, const SpritePageElement& sprite, float radians, float size) const;
    /// Standing on the point, with its top edge moved right by the skew.
    void SetQuadVertsWHSkew(Vec2 at, const SpritePageElement& sprite, float halfWidth, float height,
                            float skew = 0) const;

    // These leave the texture as it is.

    void SetQuadPosSize(Vec2 at, float size) const;
    /// A wedge that leans to the right.
    void SetQuadSpecial(Vec2 at, float halfWidth, float height) const;
    void SetQuadRect(float left, float top, float right, float bottom) const;

    /// Shows a part of a sprite, given in shares of it from its top left.
    void SetQuadUVCrop(const SpritePageElement& sprite, float left = 0, float top = 0, float right = 1,
                       float bottom = 1) const;
    void SetColour(Rgba colour) const;
    void SetAlpha(uint8_t alpha) const;

private:
    void SetScaled(Vec2 at, const SpritePageElement& sprite, Vec2 scale) const;

    std::span<Mesh::Vertex, 4> _corners;
};

/// Sprites of one texture that are queued anew each frame and drawn as one mesh.
class QuadBatch {
public:
    static constexpr std::array<uint16_t, 6> kQuadIndices = {0, 1, 2, 2, 3, 0};

    explicit QuadBatch(int capacity);

    void SetTexture(std::shared_ptr<const Bitmap> texture) { _mesh.texture = std::move(texture); }
    /// Opaque white to begin with. Throws `std::length_error` when the batch is full.
    TQuadEle Quad_Create(int layers);
    Quad Layer(const TQuadEle& element, int layer = 0);

    void Quad_AddToSorted(const TQuadEle& element, int key) { sortList.push_back({element, key}); }
    /// A larger key is drawn over a smaller one. What is queued afterwards is drawn over everything.
    void Batch_SortList();
    /// Makes the mesh's triangles from the queue, and empties it.
    void Batch_AddSorted();

    const Mesh& GetMesh() const { return _mesh; }

private:
    struct Queued {
        TQuadEle element;
        int iSort;
    };

    void Quad_Add(const TQuadEle& element);

    Mesh _mesh;
    std::vector<Queued> sortList;
    int iVertsUsed = 0;
};
