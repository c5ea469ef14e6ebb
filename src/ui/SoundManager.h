#pragma once

#include "base/Random.h"
#include "engine/Audio.h"
#include "game/Sfx.h"

#include <map>

/// Plays the sound slots, one of which may be the music, at the volumes that the player has chosen.
class SoundManager {
public:
    using Source = std::shared_ptr<Audio::Voice>;

    static SoundManager& Get();

    /// Silences everything and reads the player's choices from the settings.
    void Reset();
    void Update(float seconds);
    /// The scene is going, and all but the music goes with it.
    void StopEffects();

    /// Null while effects are off; the slot then runs silently, and still counts as playing.
    Source PlaySoundEffect(SFX soundID, bool loop = false);
    /// For twice a clip's length after it starts, and for a loop until it is stopped.
    bool IsSoundEffectPlaying(SFX soundID) const;
    void StopSoundEffect(SFX soundID);

    /// Plays `sounds/<name>.wav` of the package outside the slots, at exactly that volume. Null when there is none.
    Source PlayAudioClip(std::string_view name, float volume, bool loop = false);
    void StopAudioClip(const Source& source);

    void PlayMusic(SFX musicID);
    void PauseMusic(bool pause);

    void SetMusicVolume(float newVolume);
    void SetSFXVolume(float newVolume);
    void ToggleMusic(bool nOn);
    void ToggleSFX(bool nOn);

    float m_musicModifier = 1;
    float m_sfxModifier = 1;
    bool m_bMusicEnabled = true;
    bool m_bSFXEnabled = true;

private:
    struct Playing {
        Source source;
        SFX slot;
        float secondsLeft;
    };

    Source Start(std::string_view name, SFX slot, float volume, float pitch, bool loop);
    float VolumeOf(SFX slot) const;
    void ApplyAndSaveChanges();

    std::map<std::string, std::shared_ptr<const Audio::Clip>, std::less<>> _clips;
    std::vector<Playing> m_instances;
    SFX m_musicID = SFX::COUNT;
    RandomSource _pitches; ///< Its own, so that sound never changes a career.
};
