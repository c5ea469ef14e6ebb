/*
 * Keeps a looping ambience going from construction to destruction and plays match sounds and crowd
 * songs over it. Each match sound has its own channel, so different sounds can overlap while a
 * repeat replaces its predecessor. Songs are paced by the match time handed to UpdateCrowdSounds,
 * whereas the other sounds wait in a routine.
 */
#include "screens/matchday/live/MatchSFX.h"

#include "base/Enums.h"
#include "base/Lists.h"

namespace {

constexpr SFX crowdSounds[] = {SFX::Crowdclaps, SFX::Crowdchants, SFX::CrowdDrums, SFX::CrowdLa};
constexpr int kMinutesBetweenSongs = 10;
constexpr float kAmbienceVolume = 0.4f;

SoundManager::Source Play(const std::string& clip, float volume, bool loop)
{
    SoundManager& sounds = SoundManager::Get();
    return sounds.m_bSFXEnabled ? sounds.PlayAudioClip(clip, volume * sounds.m_sfxModifier, loop) : nullptr;
}

void Stop(const SoundManager::Source& source)
{
    if (source)
        SoundManager::Get().StopAudioClip(source);
}

} // namespace

MatchSFX::MatchSFX(RandomSource dice) : _dice(dice), ambience(Play("matchAmbience", kAmbienceVolume, true)) {}

MatchSFX::~MatchSFX()
{
    Stop(ambience);
}

void MatchSFX::PlaySound(MatchSound sound, float delay)
{
    Channel& channel = _channels[Index(sound)];
    Stop(channel.source);
    // Cancelling the wait keeps an earlier delayed start from sounding as well as the new one.
    channel.wait.StopAll();
    channel.wait.Start(PlayAfter(sound, delay));
}

Routine MatchSFX::PlayAfter(MatchSound sound, float delay)
{
    if (delay > 0)
        co_await Seconds(delay);
    _channels[Index(sound)].source = Play("match" + std::string(EnumName<MatchSound::Count>(sound)), 1, false);
}

void MatchSFX::UpdateCrowdSounds(int matchTime)
{
    const int minute = matchTime / 60;
    const int previous = lastCrowdSoundTriggered;
    if (previous >= 0 && minute - lastCrowdSoundTriggerTime < kMinutesBetweenSongs)
        return;

    // Once a song has played, the draw has one place fewer and skips that song: after song 1, a
    // draw of 0, 1 or 2 becomes 0, 2 or 3.
    int song = _dice.Range(0, Count(crowdSounds) - (previous >= 0 ? 1 : 0));
    if (previous >= 0) {
        SoundManager::Get().StopSoundEffect(crowdSounds[previous]);
        song += song >= previous ? 1 : 0;
    }
    SoundManager::Get().PlaySoundEffect(crowdSounds[song]);
    lastCrowdSoundTriggered = song;
    lastCrowdSoundTriggerTime = minute;
}
