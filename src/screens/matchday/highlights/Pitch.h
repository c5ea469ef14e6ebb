#pragma once

#include "engine/Mesh.h"
#include "screens/matchday/highlights/KytData.h"

/// What lies behind the play: mown grass, its lines, and stands in the home side's colour.
struct Pitch {
    /// How far the grass reaches from the centre spot, in render units.
    static constexpr Vec2 kGrassExtent = {1125, 1584};

    static Pitch Create(KytData::EWeather weather, KytData::EPitch pattern, Rgba homeKitPrimary);

    Mesh grass;
    Mesh lines;
    Mesh stadium;
};
