#pragma once

#include "base/Rounding.h"
#include "highlightgen/Field.h"
#include "screens/matchday/highlights/KytData.h"

#include <map>
#include <optional>
#include <utility>

constexpr float kFramesASecond = 72;
constexpr int kDefendingKeeper = KytData::kTeamSize;

inline int Frames(float seconds)
{
    return RoundToInt(seconds * kFramesASecond);
}

/// The nearest of a sheet's eight directions.
inline int DirectionOf(Vec3 way)
{
    return RoundToInt(way.Bearing() * KytData::kDirections + KytData::kDirections) % KytData::kDirections;
}

using Places = std::array<Vec3, KytData::kFigures>;

/// All that is settled about a highlight before the players run it: the ball's whole path, and who must be where to
/// make it happen. Lengths are in yards.
struct Script {
    struct Mark {
        Vec3 at;
        /// He goes there in a straight line at one speed, as when he dives, slides or stands still.
        bool firm = false;
    };
    struct Act {
        int from, to;
        int sprite;
    };
    struct Jump {
        int from, to;
        float height;
    };
    struct Part {
        std::map<int, Mark> marks; ///< By frame.
        std::vector<Act> acts;     ///< A later one covers an earlier one.
        std::vector<Jump> jumps;
    };
    /// The back four are no deeper than this until that frame.
    struct Line {
        int frame;
        float z;
    };

    Vec3 BallAt(int frame) const { return ball[Clamp(frame, 0, static_cast<int>(ball.size()) - 1)]; }

    std::vector<Vec3> ball;
    std::map<int, int> events;
    std::array<Part, KytData::kFigures> parts;
    std::optional<Line> line;
    /// Where everybody waits for a set piece, and when it is taken.
    std::optional<Places> stations;
    int restart = 0;
    /// The frames of the shots, which nobody sees coming.
    std::vector<int> shots;
    /// From this frame on the ball is dead, or the goalkeeper's.
    int stoppage = std::numeric_limits<int>::max();
    bool scored = false;
    int key = -1;
    int provider = -1;
};
