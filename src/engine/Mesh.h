#pragma once

#include "base/Bitmap.h"
#include "engine/Node.h"

/// Flat triangles, drawn in their order and blended by alpha. A point's colour is that of its vertices times those of
/// the textures. Textures repeat, and must not change once they have been drawn.
struct Mesh {
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Vec2 overlayUv;
        Rgba colour = {255, 255, 255, 255};
    };

    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    std::shared_ptr<const Bitmap> texture;
    std::shared_ptr<const Bitmap> overlay; ///< Optional.
};

/// Looks straight down on meshes, with x to the right and y up the screen.
struct MeshCamera {
    Vec2 position;
    /// Half the height of the view, in the meshes' units.
    float size = 1;
    /// The view's width over its height.
    float aspect = 1;
    Colour background = {0, 0, 0, 1};
    bool active = false;
};

/// Draws meshes without a graphics card.
Bitmap Rasterise(std::span<const Mesh* const> meshes, const MeshCamera& camera, int width, int height);
