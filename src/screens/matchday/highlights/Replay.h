#pragma once

#include "base/Bytes.h"
#include "screens/matchday/highlights/KytData.h"

/// One recorded highlight: a first frame, and the change from each frame to the next.
///
/// Positions are in twelfths of a yard: x across, y above the grass, z along the pitch. Slots 0 to 10 attack towards
/// positive z; slots 0 and 11 keep goal.
class Replay {
public:
    // These four lie in memory as they do in the file.

    struct TReplayObj {
        int16_t iPX = 0, iPY = 0, iPZ = 0, iAnimFrame = 0, iDir = 0;
    };
    struct TReplayObjDelta {
        int8_t iPX = 0, iPY = 0, iPZ = 0;
        uint8_t iAnimFrame = 0;
    };
    struct TReplayPositions {
        std::array<TReplayObj, KytData::kFigures> tPlayers;
        TReplayObj tBall;
    };
    struct TReplayFrameDelta {
        std::array<TReplayObjDelta, KytData::kFigures> tPlayers;
        TReplayObjDelta tBall;
        uint16_t iBallDir = 0;
        uint16_t iFlags = 0;
    };
    static_assert(sizeof(TReplayPositions) == 230 && sizeof(TReplayFrameDelta) == 96);

    struct TReplayFrame : TReplayPositions {
        /// The `HighlightEvents` gathered since they were last cleared.
        uint16_t iFlags = 0;
    };

    static constexpr int kNobody = -1;

    /// From the package.
    static Replay Load(const std::string& path);
    /// Throws `ReadError` for a recording that could not be played.
    static Replay Read(ByteSpan data);

    int FrameCount() const { return static_cast<int>(frames.size()); }
    /// Goes to a frame without gathering the events on the way.
    void SetCurrent(int frame);
    /// Applies the next change and gathers its events. The caller counts `iCurentFrame` on.
    void Progress();
    void ProgressTo(float position);
    /// The change along which to place things between two frames.
    const TReplayFrameDelta& GetNextDelta(float progress) const;

    TReplayPositions init;
    TReplayFrame current;
    std::vector<TReplayFrameDelta> frames;
    int iKeyPlayerID = kNobody; ///< The slot that scores, shoots or is fouled.
    int iSecondaryPlayerID = kNobody;
    int iCurentFrame = 0;

private:
    void Apply(const TReplayFrameDelta& change);
};
