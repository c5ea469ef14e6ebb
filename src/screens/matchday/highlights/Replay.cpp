/*
 * Reads a recorded highlight, refuses slots and sprite frames out of range, and plays it back by
 * adding up changes. `current` stands for `init` plus the first `iCurentFrame` changes. Progress
 * adds the next one, while SetCurrent, which can also go back, starts over from `init`. The range
 * checks run in Read, before anything is played.
 */
#include "screens/matchday/highlights/Replay.h"

#include "base/Rounding.h"
#include "platform/Platform.h"

using namespace KytData;

namespace {

void Move(Replay::TReplayObj& object, const Replay::TReplayObjDelta& step)
{
    // Positions add up, but the sprite frame is replaced: from x 100 and frame 7, a step of -3
    // with frame 9 gives x 97 and frame 9.
    object.iPX = static_cast<int16_t>(object.iPX + step.iPX);
    object.iPY = static_cast<int16_t>(object.iPY + step.iPY);
    object.iPZ = static_cast<int16_t>(object.iPZ + step.iPZ);
    object.iAnimFrame = step.iAnimFrame;
}

void RequireWithin(int value, int low, int end)
{
    if (value < low || value >= end)
        throw ReadError("A highlight holds a value out of range");
}

void CheckSprites(const auto& frame)
{
    for (const auto& figure : frame.tPlayers)
        RequireWithin(figure.iAnimFrame, 0, iPlayerFrameCount);
    RequireWithin(frame.tBall.iAnimFrame, 0, kBallFrames);
}

} // namespace

Replay Replay::Load(const std::string& path)
{
    return Read(Platform::ReadPackagedFile(path));
}

Replay Replay::Read(ByteSpan data)
{
    ByteReader reader(data);
    Replay replay;
    const int count = reader.Read<int32_t>();
    replay.iKeyPlayerID = reader.Read<int32_t>();
    replay.iSecondaryPlayerID = reader.Read<int32_t>();
    replay.init = reader.Read<TReplayPositions>();
    // At least one change is needed, since GetNextDelta falls back on the last one.
    RequireWithin(count, 1, std::numeric_limits<int>::max());
    RequireWithin(replay.iKeyPlayerID, kNobody, kFigures);
    RequireWithin(replay.iSecondaryPlayerID, kNobody, kFigures);
    CheckSprites(replay.init);
    for (int i = 0; i < count; ++i) {
        const TReplayFrameDelta& change = replay.frames.emplace_back(reader.Read<TReplayFrameDelta>());
        CheckSprites(change);
        // Nobody is accepted as the key player above, but not in a recording with a celebration.
        if (change.iFlags & CELEBRATION)
            RequireWithin(replay.iKeyPlayerID, 0, kFigures);
    }
    replay.SetCurrent(0);
    return replay;
}

void Replay::Apply(const TReplayFrameDelta& change)
{
    for (int slot = 0; slot < kFigures; ++slot)
        Move(current.tPlayers[slot], change.tPlayers[slot]);
    Move(current.tBall, change.tBall);
    current.tBall.iDir = static_cast<int16_t>(change.iBallDir);
}

void Replay::SetCurrent(int frame)
{
    // The gathered `iFlags` are not reset here.
    current.tPlayers = init.tPlayers;
    current.tBall = init.tBall;
    iCurentFrame = Clamp(frame, 0, FrameCount());
    for (int i = 0; i < iCurentFrame; ++i)
        Apply(frames[i]);
}

void Replay::Progress()
{
    // `at` throws past the last change, before anything moves. A second call without counting on
    // would apply the same change twice.
    Apply(frames.at(iCurentFrame));
    current.iFlags |= frames[iCurentFrame].iFlags;
}

void Replay::ProgressTo(float position)
{
    // From frame 0, position 2.5 applies changes 0, 1 and 2 and stops at 3.
    for (; iCurentFrame < position && iCurentFrame < FrameCount(); ++iCurentFrame)
        Progress();
}

const Replay::TReplayFrameDelta& Replay::GetNextDelta(float progress) const
{
    // Of 10 changes, progress 2.5 picks index 3, and 9.7 stays on index 9.
    return frames.at(std::min(FrameCount() - 1, FloorToInt(progress) + 1));
}
