#pragma once

#include "engine/Mesh.h"
#include "screens/matchday/highlights/SpritePage.h"

/// Reads the meshes that never move from the package.
namespace MeshCreate {

/// A vertex of a line mesh's file, in render units.
struct LineVertex {
    float x, y, z, u, v;
};

/// A record of a sprite mesh's file.
struct SpriteQuad {
    struct Corner {
        float x, height, y; ///< In feet.
        Rgba colour;
    };

    std::array<int32_t, 2> reserved{};
    int32_t element = 0;
    std::array<Corner, 4> corners{};
    std::array<int32_t, 5> spare{};
};
static_assert(sizeof(SpriteQuad) == 96);

/// Painted lines.
Mesh CreateMesh(const std::string& path);
/// Quads that show the sprites of a page.
Mesh CreateMesh2(const std::string& path, const TSpritePage& page);

} // namespace MeshCreate
