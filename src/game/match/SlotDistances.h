#pragma once

#include "base/Float4.h"
#include "game/match/PitchCoord.h"

#include <cstdint>

/// For four cells, given by their columns and their rows, how far each is from `to` as `PitchCoord::Distance` counts
/// it.
inline Mask4 WholeDistances4(const int32_t* columns, const int32_t* rows, PitchCoord to)
{
    const auto magnitude = [](Mask4 value) {
        const Mask4 sign = value >> 31;
        return (value ^ sign) - sign;
    };
    const Mask4 across = magnitude(LoadMask4(columns) - to.x);
    const Mask4 along = magnitude(LoadMask4(rows) - to.y);
    return along + (across >> 1);
}

/// The same as reals.
inline Float4 Distances4(const int32_t* columns, const int32_t* rows, PitchCoord to)
{
    return __builtin_convertvector(WholeDistances4(columns, rows, to), Float4);
}
