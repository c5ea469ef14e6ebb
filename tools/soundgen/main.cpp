// Makes every sound of the game.

#include "base/Random.h"
#include "platform/FileSystem.h"
#include "soundgen/Synth.h"

#include <cmath>
#include <iostream>

namespace {

using namespace Synth;

constexpr Vowel kAh = {720, 1150}, kOh = {480, 860}, kOo = {330, 720}, kEh = {600, 1700};

/// Semitones above the C over middle C.
float Note(int semitones)
{
    // Twelve semitones double the pitch, and negative ones go down: -24 gives about 131 Hz.
    return 523.25f * std::exp2(static_cast<float>(semitones) / 12);
}

// The interface: wood, bells and air.

Sound Tick(float pitch)
{
    // Lasts nearly six decays, so it has all but died when it ends.
    return Tone(0.07f, {pitch, 0.8f * pitch}, {1, 0.15f}).Pluck(0.012f, 0.001f);
}

// Starts the notes `gap` seconds apart, but each lasts four times `ring`, so they sound over one
// another. With a gap of 0.12 the second note enters while the first still has most of its 0.88 s
// to go.
Sound Chime(std::initializer_list<int> notes, float gap, float ring = 0.22f)
{
    Sound chime;
    float at = 0;
    for (const int note : notes) {
        chime.Mix(Tone(4 * ring, Note(note), {1, 0.25f, 0.08f, 0.04f}).Pluck(ring), at);
        at += gap;
    }
    return chime.Reverberate(0.35f, 0.5f);
}

Sound Swish(float seconds, const Curve& pitch)
{
    // Filtering twice along the same curve narrows the noise until it has a pitch that can be
    // heard to move.
    return Noise(seconds).BandPass(pitch, 2).BandPass(pitch, 1.5f).Shape({0, 0.6f, 1, 0.5f, 0.15f, 0});
}

Sound Thud(float pitch, float decay)
{
    // The pitch drops quickly from 1.8 times its value, as a struck skin does; the short burst of
    // noise is the contact itself.
    return Tone(5 * decay, {1.8f * pitch, pitch, 0.85f * pitch, 0.8f * pitch})
        .Pluck(decay, 0.001f)
        .Mix(Noise(0.05f).BandPass(900, 1).Pluck(0.008f, 0.001f), 0, 1.2f);
}

Sound Ringtone()
{
    // Two runs 0.6 s apart have died out after about 1.7 s. Loop pads the rest of the 2.4 s with
    // silence, which is the pause between rings.
    return Chime({4, 7, 12, 7}, 0.11f, 0.1f).Mix(Chime({4, 7, 12, 16}, 0.11f, 0.1f), 0.6f).Loop(2.4f);
}

/// A voice at the far end of a line: syllables without words.
Sound Murmur()
{
    constexpr float kLength = 3.2f;
    Sound murmur;
    // The last syllable starts before 2.8 s and lasts 0.16 s, so none crosses the seam of the
    // loop.
    for (float at = 0; at < kLength - 0.4f; at += Random::Range(0.13f, 0.24f)) {
        const float pitch = Random::Range(150.0f, 200.0f);
        const float mouth = Random::Range(400.0f, 900.0f);
        murmur.Mix(
            Tone(0.16f, {pitch, 0.9f * pitch}, {0.4f, 1, 0.8f, 0.6f, 0.4f}).BandPass(mouth, 2).Shape({0, 1, 0.7f, 0}),
            at);
    }
    return murmur.Loop(kLength);
}

Sound Cameras()
{
    Sound cameras;
    // Uneven times sound like several photographers. Each camera clicks twice at one pitch, 0.055
    // s apart. The last echo ends at 2.295 s, just inside the loop.
    for (const float at : {0.0f, 0.21f, 0.55f, 0.68f, 1.1f, 1.42f, 1.55f, 1.9f}) {
        const float pitch = Random::Range(1800.0f, 3000.0f);
        for (const float shutter : {0.0f, 0.055f})
            cameras.Mix(Noise(0.04f).BandPass(pitch, 2).Pluck(0.008f, 0.001f), at + shutter);
    }
    return cameras.Reverberate(0.3f, 0.6f).Loop(2.3f);
}

// The ground.

Sound Shout(float seconds, const Curve& pitch, Vowel vowel, const Curve& level)
{
    // The level is shaped before the echo, so the echo rings on for a second after the voices have
    // faded.
    return Crowd(seconds, pitch, vowel, 0.45f).Shape(level).Reverberate(1, 1);
}

Sound Cheer(float seconds)
{
    return Shout(seconds, {190, 260, 250, 240, 220, 200}, kEh, {0, 1, 1, 0.9f, 0.8f, 0.6f, 0.4f, 0.2f, 0});
}

Sound Groan(float seconds, Vowel vowel)
{
    return Shout(seconds, {200, 240, 190, 150, 125}, vowel, {0, 1, 0.8f, 0.45f, 0.2f, 0});
}

Sound Boo(float seconds)
{
    // Scatters the voices less than a shout does and keeps them low, so that a pitch can still be
    // made out.
    return Crowd(seconds, {125, 130, 120, 105}, kOo, 0.3f).Shape({0, 0.9f, 1, 0.8f, 0.4f, 0}).Reverberate(1, 1);
}

// Throws the claps at random over `spread` seconds, each with its own pitch and strength. A short
// spread makes one clap by many hands; a long one makes applause. There is no echo here: the
// callers add it.
Sound Claps(int hands, float spread)
{
    Sound claps;
    for (int hand = 0; hand < hands; ++hand) {
        const float pitch = Random::Range(900.0f, 2200.0f);
        const float at = Random::Range(0.0f, spread);
        claps.Mix(Noise(0.05f).BandPass(pitch, 2).Pluck(0.009f, 0.001f), at, Random::Range(0.3f, 1.0f));
    }
    return claps;
}

Sound Applause(float seconds)
{
    // The number of claps grows with the length to keep them equally dense: 2 s takes 520.
    return Claps(static_cast<int>(260 * seconds), seconds).Shape({0, 1, 0.9f, 0.6f, 0.3f, 0}).Reverberate(1, 1);
}

/// The murmur of a full ground, with ends that overlap when it is looped at that length.
Sound Hum(float length)
{
    // The sound is made this much longer than asked, and the caller must Loop it at `length` to
    // lay the faded end over the faded start.
    constexpr float kOverlap = 1;
    Sound hum = Crowd(length + kOverlap, 150, kOh, 0.6f);
    for (int i = 0; i < kOverlap * kRate; ++i) {
        // Square roots keep the loudness even across the seam, as the two ends are unrelated
        // noise: halfway, both stand at 0.71, and their squares add up to 1.
        const float fade = std::sqrt(static_cast<float>(i) / (kOverlap * kRate));
        hum.samples[i] *= fade;
        hum.samples[hum.samples.size() - 1 - i] *= fade;
    }
    return hum.Level();
}

/// The stands over the hum of the crowd. In the rhythm "x" starts a beat and "-" holds it; `beat(index, seconds)` makes
/// it.
Sound Terrace(std::string_view rhythm, const std::function<Sound(int, float)>& beat)
{
    // Each character of the rhythm lasts this long, so 32 of them make a loop of 8 s.
    constexpr float kBeat = 0.25f;
    const float length = kBeat * static_cast<float>(rhythm.size());
    Sound song;
    int index = 0;
    for (size_t at = rhythm.find('x'); at != rhythm.npos; at = rhythm.find('x', at + 1)) {
        // Counts the "x" and the dashes after it: "x---" is held for 4 characters, or 1 s. When
        // the dashes run to the end of the rhythm, its size stands in for the missing next
        // character.
        const size_t held = std::min(rhythm.find_first_not_of('-', at + 1), rhythm.size()) - at;
        song.Mix(beat(index++, kBeat * static_cast<float>(held)), kBeat * static_cast<float>(at));
    }
    // The song is levelled before the hum joins, so that the hum lies at half its loudness
    // whatever the beat is made of. Loop comes last, to fold both the echo's tail and the hum's
    // overlap onto the start.
    return song.Reverberate(1, 1.4f).Level().Mix(Hum(length), 0, 0.5f).Loop(length);
}

Sound Song(std::string_view rhythm, std::vector<int> tune, Vowel vowel)
{
    return Terrace(rhythm, [&](int index, float seconds) {
        // The tune starts again if the rhythm has more beats than it has notes, so the two should
        // be changed together. It is written two octaves above where the crowd sings.
        const float pitch = Note(tune[index % tune.size()] - 24);
        // The extra 0.1 s runs into the next note, and the voices slide up from 5% below, as a
        // crowd finds its note.
        return Crowd(seconds + 0.1f, {0.95f * pitch, pitch, pitch, pitch}, vowel, 0.035f)
            .Shape({0, 1, 1, 0.9f, 0.7f, 0});
    });
}

Sound Whistle(std::initializer_list<float> blasts)
{
    Sound whistle;
    float at = 0;
    for (const float seconds : blasts) {
        // Two tones up to 45 Hz apart beat against each other, which makes the trill of a
        // referee's whistle.
        Sound blast =
            Tone(seconds, {2350, 2500, 2500, 2480, 2400}).Mix(Tone(seconds, {2390, 2545, 2545, 2520, 2440}), 0, 0.8f);
        whistle.Mix(blast.Mix(Noise(seconds).BandPass(2500, 6)).Shape({0, 1, 1, 1, 0.9f, 0}), at);
        at += seconds + 0.09f;
    }
    // Halved after levelling, so that it sits lower beside whatever the callers mix in.
    return whistle.Reverberate(0.8f, 0.8f).Level().Shape(0.5f);
}

Sound Kick()
{
    return Thud(115, 0.035f).Reverberate(0.5f, 0.3f);
}

// Pairs each file name, without its ending, with its sound. Parts are often levelled before they
// are mixed, so that a gain of 0.6 means 0.6 of the common loudness, however strong the part was
// made. Random draws are taken in the order of the list, so a new entry that draws any changes
// those after it.
std::vector<std::pair<const char*, Sound>> MakeSounds()
{
    return {
        {"buttonclick", Tick(880)},
        {"buttonclick2", Tick(620)},
        {"buttonclick3", Tick(1180)},
        {"rewardGiven", Chime({0, 4, 7, 12, 16}, 0.075f)},
        {"incommingMail", Chime({7, 12}, 0.12f)},
        {"tweet",
         Tone(0.09f, {1100, 1600}).Shape({0, 1, 0}).Mix(Tone(0.12f, {1400, 1900}).Shape({0, 1, 0.4f, 0}), 0.1f)},
        {"panelin", Swish(0.2f, {400, 1100})},
        {"panelout", Swish(0.17f, {1000, 380})},
        {"panelswish", Swish(0.24f, {500, 1400, 700})},
        {"Panelshoosh", Swish(0.38f, {300, 900, 1300})},
        {"WindSwoosh", Swish(0.9f, {250, 750, 500, 280})},
        {"newshit", Swish(0.3f, {600, 2000}).Mix(Thud(90, 0.06f), 0.22f, 0.25f)},
        {"incomingCall", Ringtone()},
        {"phoneCall", Murmur()},
        {"hangUp", Chime({0, -5}, 0.11f, 0.06f)},
        {"CameraClick", Cameras()},

        {"CrowdExcited", Cheer(3.6f)},
        {"GoalCheer", Cheer(2.6f).Level().Mix(Applause(3.2f).Level(), 0.3f, 0.6f)},
        {"CrowdDisappointed1", Groan(1.5f, kOo)},
        {"CrowdDisappointed2", Groan(1.8f, kOh)},
        {"CrowdDisappointed3", Groan(1.3f, kAh)},
        {"CrowdAngry", Boo(2.4f)},
        {"BallKick", Kick()},
        {"NetWhoosh", Noise(0.5f).BandPass({2600, 1100}, 1.2f).Pluck(0.11f, 0.015f)},
        {"BallPost",
         Thud(140, 0.03f).Mix(Tone(0.6f, 410, {1, 0, 0.3f}).Mix(Tone(0.6f, 1130), 0, 0.4f).Pluck(0.12f), 0, 0.5f)},
        {"Crowdclaps", Terrace("x.x.x...x.x.x...x.x.x.x.xxx.x...", [](int, float) { return Claps(70, 0.07f); })},
        {"CrowdDrums", Terrace("x..xx.x.x..xx.x.x..xx.x.xxxxx...", [](int, float) { return Thud(75, 0.09f); })},
        {"Crowdchants", Song("x-x-x---x-x-x---xxx-xxx-x---....", {7, 7, 4, 7, 7, 2, 4, 5, 7, 5, 4, 2, 0}, kOh)},
        {"CrowdLa", Song("x-xxx-x-x-xxx---x-xxx-x-x----...", {0, 4, 5, 7, 9, 7, 5, 4, 2, 2, 4, 5, 4, 2, 0}, kAh)},

        {"matchAmbience", Hum(12).Loop(12)},
        {"matchKickOff", Whistle({0.5f}).Mix(Applause(2).Level(), 0.4f, 0.5f)},
        {"matchShot", Kick()},
        {"matchGoal", Cheer(3.2f)},
        {"matchSave",
         Thud(150, 0.025f).Level().Mix(Groan(1, kOo).Level(), 0.05f, 0.7f).Mix(Applause(1.6f).Level(), 0.8f, 0.6f)},
        {"matchMiss", Groan(1.4f, kOh)},
        {"matchMissLong", Groan(2, kAh)},
        {"matchYellowCard", Whistle({0.16f, 0.3f})},
        {"matchRedCard", Whistle({0.16f, 0.55f}).Mix(Boo(2).Level(), 0.6f, 0.7f)},
        {"matchEndHalfGood", Whistle({0.25f, 0.25f, 0.7f}).Mix(Applause(2.6f).Level(), 1, 0.6f)},
        {"matchEndHalfBad", Whistle({0.25f, 0.25f, 0.7f}).Mix(Boo(2.2f).Level(), 1, 0.6f)},
        {"matchPenaltyAwarded", Whistle({0.75f}).Mix(Cheer(1.6f).Level(), 0.5f, 0.6f)},
        {"matchSubstitution", Applause(2.2f)},
    };
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: touchline-soundgen FOLDER\n";
        return 2;
    }
    DiskFileSystem disk;
    disk.CreateFolder(argv[1]);
    // Levelling comes last for each sound, so gains inside a mix set only its balance, not how
    // loud the file is. It also keeps the samples within the range that ToWave needs.
    for (auto& [name, sound] : MakeSounds())
        disk.Write(std::string(argv[1]) + "/" + name + ".wav", sound.Level().ToWave());
}
