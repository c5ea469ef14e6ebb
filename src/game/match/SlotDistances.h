#pragma once

#include "base/Float4.h"
#include "game/match/PitchCoord.h"

#include <array>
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

/// How many steps each slot of a side is from any cell of the pitch, or a few rows beyond its ends: its distance as
/// `WholeDistances4` counts it, and one. Half the columns across, with the one step more, and the rows along are each
/// looked up for the cell's column and row, instead of worked out again for every pass and every tick. They are kept
/// as reals, whose sum is then already the reals' steps: whole numbers this small are exact, in any order. They are
/// measured again only when the slots' cells change.
class SlotDistanceTables {
public:
    static constexpr int kLanes = 12;
    static constexpr int kFirstRow = -4;
    static constexpr int kLastRow = PitchCoord::kLastRow + 4;

    /// The lines of the tables for one cell; null when it lies beyond them.
    struct Lines {
        const float* across = nullptr;
        const float* along = nullptr;
    };

    /// For slots whose cells lie at `columns` and `rows`, twelve of each.
    void Measure(const int32_t* columns, const int32_t* rows)
    {
        const auto magnitude = [](int32_t value) { return value < 0 ? -value : value; };
        for (int column = 0; column <= PitchCoord::kLastColumn; ++column)
            for (int lane = 0; lane < kLanes; ++lane)
                _across[column][lane] = static_cast<float>((magnitude(columns[lane] - column) >> 1) + 1);
        for (int row = kFirstRow; row <= kLastRow; ++row)
            for (int lane = 0; lane < kLanes; ++lane)
                _along[row - kFirstRow][lane] = static_cast<float>(magnitude(rows[lane] - row));
    }

    Lines LinesFor(PitchCoord to) const
    {
        if (to.x < 0 || to.x > PitchCoord::kLastColumn || to.y < kFirstRow || to.y > kLastRow) [[unlikely]]
            return {};
        return {_across[to.x].data(), _along[to.y - kFirstRow].data()};
    }

private:
    alignas(16) std::array<std::array<float, kLanes>, PitchCoord::kLastColumn + 1> _across{};
    alignas(16) std::array<std::array<float, kLanes>, kLastRow - kFirstRow + 1> _along{};
};

/// The steps, distance and one, of the four slots from `lane` on to `to`, from its lines of the tables when it has
/// them.
inline Float4 Steps4(const SlotDistanceTables::Lines& lines, const int32_t* columns, const int32_t* rows, PitchCoord to,
                     int lane)
{
    if (lines.across) [[likely]]
        return Load4(&lines.along[lane]) + Load4(&lines.across[lane]);
    return Distances4(&columns[lane], &rows[lane], to) + 1;
}
