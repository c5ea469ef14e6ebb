#pragma once

/// A cell of the pitch in the frame of the side it belongs to: x runs from the left touchline (0) to the right one
/// (20), y from the side's own goal line (0) to the opponent's (28).
struct PitchCoord {
    static constexpr int kLastColumn = 20;
    static constexpr int kLastRow = 28;

    int x = 0;
    int y = 0;

    /// Columns are half as wide as rows are deep.
    constexpr int Distance(PitchCoord other) const
    {
        const int across = other.x > x ? other.x - x : x - other.x;
        const int along = other.y > y ? other.y - y : y - other.y;
        return along + across / 2;
    }

    /// The same spot as the other side sees it.
    constexpr PitchCoord Mirrored() const { return {kLastColumn - x, kLastRow - y}; }

    /// Between the two flanks.
    constexpr bool IsCentral() const { return x >= 4 && x <= 16; }

    constexpr bool operator==(const PitchCoord&) const = default;
};
