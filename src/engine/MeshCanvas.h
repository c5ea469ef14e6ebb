#pragma once

#include "engine/Mesh.h"

/// Covers an item of a layout with a view of meshes.
class MeshCanvas {
public:
    explicit MeshCanvas(const Node& holder);

    /// Width over height; 1 until the layout has given it a size.
    float Aspect() const;
    /// Takes a copy of the meshes, and shows it until the next call.
    void Show(std::span<const Mesh* const> meshes, const MeshCamera& camera) const;

private:
    Node _item;
};
