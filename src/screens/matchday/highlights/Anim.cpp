/*
 * Steps a free-running figure through an animation from a small table. Start picks the animation,
 * and Update then turns ticks into the frame for a direction.
 */
#include "screens/matchday/highlights/Anim.h"

using namespace KytData;

namespace {

/// By `AnimID`.
constexpr Anim kAnimTable[] = {
    {Frame::STAND, 1, false},
    {Frame::G_STAND, 1, false},
    {Frame::RUN, 8, true},
    {Frame::G_RUN, 8, true},
};

} // namespace

const Anim* Anim::GetFromID(AnimID id)
{
    return id < std::ssize(kAnimTable) ? &kAnimTable[id] : nullptr;
}

void Anim::AnimCtrl::Start(AnimID id, bool restart)
{
    AnimData = GetFromID(id);
    finished = false;
    currentID = id;
    // Without a restart the position carries over and may lie past the new animation's end, which
    // the clamp in Update covers.
    if (restart) {
        iFrame = 0;
        fInterval = 0;
    }
}

void Anim::AnimCtrl::Update(float tick, int direction)
{
    if (!AnimData)
        return;
    const int last = AnimData->frames.length - 1;
    // At an interval of 8, a tick of 20 moves two frames and carries 4 over.
    for (fInterval += tick; fInterval >= AnimData->iFrameInterval; fInterval -= AnimData->iFrameInterval) {
        if (++iFrame <= last)
            continue;
        iFrame = AnimData->bLoop ? 0 : last;
        finished = !AnimData->bLoop;
    }
    iFF = AnimData->frames(direction, std::min(iFrame, last));
}
