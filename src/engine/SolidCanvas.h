#pragma once

#include "engine/Node.h"
#include "engine/Solid.h"

/// Covers an item of a layout with a view of a solid in daylight.
class SolidCanvas {
public:
    enum class Kind {
        Moving, ///< Drawn by Qt Quick 3D, wherever there is a graphics card to do it.
        Still   ///< Drawn once, with round corners.
    };

    SolidCanvas(const Node& holder, Kind kind);

    void Show(Solid solid) const;
    void SetCamera(const SolidCamera& camera) const;

private:
    // Only one of the two exists.
    Node _scene;
    Node _painting;
};
