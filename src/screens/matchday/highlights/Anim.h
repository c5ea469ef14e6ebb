#pragma once

#include "screens/matchday/highlights/KytData.h"

/// How a figure that runs free is animated, in any direction.
struct Anim {
    KytData::Frame::Group frames;
    int iFrameInterval;
    bool bLoop;

    /// Only standing and running have animations; null for the rest.
    static const Anim* GetFromID(KytData::AnimID id);

    class AnimCtrl {
    public:
        void Start(KytData::AnimID id, bool restart);
        void Update(float tick, int direction);

        KytData::AnimID currentID = KytData::ANIM_STAND;
        bool finished = false;
        /// The frame to draw.
        int iFF = 0;

    private:
        const Anim* AnimData = nullptr;
        int iFrame = 0;
        float fInterval = 0;
    };
};
