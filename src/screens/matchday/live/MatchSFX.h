#pragma once

#include "base/Routine.h"
#include "ui/SoundManager.h"

#include <array>

enum class MatchSound {
    KickOff,
    Shot,
    Goal,
    Save,
    Miss,
    MissLong,
    YellowCard,
    RedCard,
    EndHalfGood,
    EndHalfBad,
    PenaltyAwarded,
    Substitution,
    Count
};

/// The sound of the ground: the hum of the crowd for as long as this lives, its songs, and what happens on the pitch.
class MatchSFX {
public:
    explicit MatchSFX(RandomSource dice);
    ~MatchSFX();

    /// After so many seconds. A sound that is playing or waiting starts again.
    void PlaySound(MatchSound sound, float delay = 0);
    /// The crowd takes up another song every ten minutes of the match, whose time is in seconds.
    void UpdateCrowdSounds(int matchTime);

private:
    struct Channel {
        SoundManager::Source source;
        RoutineOwner wait;
    };

    Routine PlayAfter(MatchSound sound, float delay);

    RandomSource _dice;
    SoundManager::Source ambience;
    std::array<Channel, static_cast<size_t>(MatchSound::Count)> _channels;
    int lastCrowdSoundTriggered = -1;
    int lastCrowdSoundTriggerTime = -1;
};
