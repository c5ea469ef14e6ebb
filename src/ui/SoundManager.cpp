/*
 * Plays effects, named clips and one looping piece of music, and keeps a voice with its remaining
 * time for each in m_instances. Update counts the times down, drops what has run out and starts
 * the music when it is not playing. Volumes combine the mix table with the player's settings, and
 * a change reaches running voices at once and is saved. SFX::COUNT stands for no sound, and also
 * marks clips played by name.
 */
#include "ui/SoundManager.h"

#include "base/Enums.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "platform/Platform.h"

namespace {

// An entry lasts twice its clip but at least this long: a clip of 0.1 seconds counts as playing
// for 0.5, one of 0.4 for 0.8.
constexpr float kShortestPlaying = 0.5f;

/// The clips are made equally loud, so this is the whole mix. A slot that is not listed plays at full volume.
struct tAudioElement {
    SFX slot;
    float m_volume = 1;
    bool pitchVariation = false;
    float pitch = 1;
};

constexpr tAudioElement kMix[] = {
    {SFX::buttonclick, 0.45f, true}, {SFX::buttonclick2, 0.3f, true},
    {SFX::buttonclick3, 0.3f, true}, {SFX::panelin, 0.3f},
    {SFX::panelout, 0.25f},          {SFX::panelswish, 0.3f},
    {SFX::Panelshoosh, 0.3f},        {SFX::WindSwoosh, 0.4f},
    {SFX::tweet, 0.5f, true},        {SFX::incommingMail, 0.6f},
    {SFX::phoneCall, 0.35f},         {SFX::CameraClick, 0.5f},
    {SFX::BallKick, 0.8f, true},     {SFX::BallPost, 0.9f, true},
};

tAudioElement MixOf(SFX slot)
{
    const tAudioElement* element = FindRow(kMix, &tAudioElement::slot, slot);
    return element ? *element : tAudioElement{slot};
}

// Gives null when the file cannot be read. Start caches that null too, so a missing sound is read
// and logged once, not at every attempt.
std::shared_ptr<const Audio::Clip> LoadClip(std::string_view name)
{
    try {
        return std::make_shared<Audio::Clip>(Platform::ReadPackagedFile("sounds/" + std::string(name) + ".wav"));
    } catch (const std::runtime_error& error) {
        Log::Info("A sound cannot be played: {0}", error.what());
        return nullptr;
    }
}

} // namespace

SoundManager& SoundManager::Get()
{
    static SoundManager instance;
    return instance;
}

// Drops all voices and cached clips, then reads the settings. Music that is switched off gets a
// modifier of 0 here, while VolumeOf checks the effects switch itself.
void SoundManager::Reset()
{
    *this = {};
    const SettingsStore& settings = Platform::Settings();
    m_bMusicEnabled = settings.GetInt("musicEnabled", 1) != 0;
    m_bSFXEnabled = settings.GetInt("SFXEnabled", 1) != 0;
    m_musicModifier = m_bMusicEnabled ? settings.GetFloat("musicVolume", 1) : 0;
    m_sfxModifier = settings.GetFloat("sfxVolume", 1);
}

void SoundManager::Update(float seconds)
{
    for (Playing& playing : m_instances)
        playing.secondsLeft -= seconds;
    std::erase_if(m_instances, [](const Playing& playing) { return playing.secondsLeft <= 0; });
    // This is where music chosen by PlayMusic begins. With SFX::COUNT as the music,
    // PlaySoundEffect returns at once and nothing starts.
    if (!IsSoundEffectPlaying(m_musicID))
        PlaySoundEffect(m_musicID, true);
}

void SoundManager::StopEffects()
{
    // Named clips carry SFX::COUNT, which equals m_musicID when there is no music; the second test
    // makes sure that they are dropped then too.
    std::erase_if(m_instances,
                  [this](const Playing& playing) { return playing.slot != m_musicID || m_musicID == SFX::COUNT; });
}

SoundManager::Source SoundManager::Start(std::string_view name, SFX slot, float volume, float pitch, bool loop)
{
    auto clip = _clips.find(name);
    if (clip == _clips.end())
        clip = _clips.emplace(name, LoadClip(name)).first;
    if (!clip->second)
        return nullptr;
    // Infinity stays infinity however much Update takes off, so a loop remains until it is
    // stopped.
    const float seconds =
        loop ? std::numeric_limits<float>::infinity() : std::max(2 * clip->second->Seconds(), kShortestPlaying);
    m_instances.push_back({std::make_shared<Audio::Voice>(clip->second, volume, pitch, loop), slot, seconds});
    return m_instances.back().source;
}

float SoundManager::VolumeOf(SFX slot) const
{
    // For example, a click mixed at 0.45 with effects at 0.5 plays at 0.225, and at 0 when effects
    // are off.
    return MixOf(slot).m_volume * (slot == m_musicID ? m_musicModifier : m_bSFXEnabled ? m_sfxModifier : 0);
}

SoundManager::Source SoundManager::PlaySoundEffect(SFX soundID, bool loop)
{
    if (soundID >= SFX::COUNT)
        return nullptr;
    const tAudioElement mix = MixOf(soundID);
    const float pitch = mix.pitchVariation ? _pitches.Range(0.9f, 1.1f) : mix.pitch;
    const Source source = Start(EnumName<SFX::COUNT>(soundID), soundID, VolumeOf(soundID), pitch, loop);
    // With effects off the voice still runs, at volume 0, so ToggleSFX can make it audible midway;
    // the caller gets null all the same.
    return soundID == m_musicID || m_bSFXEnabled ? source : nullptr;
}

bool SoundManager::IsSoundEffectPlaying(SFX soundID) const
{
    return soundID < SFX::COUNT && FindRow(m_instances, &Playing::slot, soundID);
}

void SoundManager::StopSoundEffect(SFX soundID)
{
    if (soundID >= SFX::COUNT)
        return;
    // Forgotten first, or the next Update would start the music again.
    if (soundID == m_musicID)
        m_musicID = SFX::COUNT;
    for (const Playing& playing : m_instances) {
        if (playing.slot == soundID)
            playing.source->SetPaused(true); // Whoever started it may still hold it.
    }
    std::erase_if(m_instances, [soundID](const Playing& playing) { return playing.slot == soundID; });
}

SoundManager::Source SoundManager::PlayAudioClip(std::string_view name, float volume, bool loop)
{
    // Under SFX::COUNT the clip keeps the caller's volume: the player's settings are not applied
    // to it, now or later.
    return Start(name, SFX::COUNT, volume, 1, loop);
}

void SoundManager::StopAudioClip(const Source& source)
{
    if (source)
        source->SetPaused(true);
    std::erase_if(m_instances, [&](const Playing& playing) { return playing.source == source; });
}

// Merely records the choice, and the next Update starts it. Asking for the music already chosen
// lets it play on without a break.
void SoundManager::PlayMusic(SFX musicID)
{
    if (musicID != m_musicID)
        StopSoundEffect(m_musicID);
    m_musicID = musicID;
}

void SoundManager::PauseMusic(bool pause)
{
    // A paused loop keeps its entry, so Update does not start a second one. Music that has not
    // begun yet is left alone.
    if (IsSoundEffectPlaying(m_musicID))
        FindRow(m_instances, &Playing::slot, m_musicID)->source->SetPaused(pause);
}

void SoundManager::SetMusicVolume(float newVolume)
{
    m_musicModifier = newVolume;
    ApplyAndSaveChanges();
}

void SoundManager::SetSFXVolume(float newVolume)
{
    m_sfxModifier = newVolume;
    ApplyAndSaveChanges();
}

void SoundManager::ToggleMusic(bool nOn)
{
    // The switch is set first because SetMusicVolume saves it together with the volume, which
    // becomes 1 or 0.
    m_bMusicEnabled = nOn;
    SetMusicVolume(nOn ? 1 : 0);
}

void SoundManager::ToggleSFX(bool nOn)
{
    m_bSFXEnabled = nOn;
    SetSFXVolume(nOn ? 1 : 0);
}

void SoundManager::ApplyAndSaveChanges()
{
    for (const Playing& playing : m_instances) {
        // Clips played by name have no row in the mix and keep the volume they were started with.
        if (playing.slot != SFX::COUNT)
            playing.source->SetGain(VolumeOf(playing.slot));
    }
    SettingsStore& settings = Platform::Settings();
    settings.SetFloat("musicVolume", m_musicModifier);
    settings.SetFloat("sfxVolume", m_sfxModifier);
    settings.SetInt("musicEnabled", m_bMusicEnabled);
    settings.SetInt("SFXEnabled", m_bSFXEnabled);
}
