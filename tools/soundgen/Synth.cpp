/*
 * Builds sounds as lists of float samples and turns them into 16-bit, one-channel WAVE data. A
 * generator starts from silence of the asked length and fills it; the effects then change a sound
 * in place and return it, so that calls chain. Their order matters: curves stretch over the length
 * a sound has at that moment, so shaping after an echo also covers the echo's tail. Samples may
 * pass 1 while sounds are mixed, but ToWave does not clamp them, so Level has to come before it.
 */
#include "soundgen/Synth.h"

#include "base/Lists.h"
#include "base/Random.h"
#include "base/Rounding.h"

#include <cmath>
#include <numbers>

namespace Synth {

namespace {

// Phases are kept in turns from 0 to 1; this makes them radians for the sine.
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// Rounds to the nearest sample: 0.07 s gives 3087.
size_t SamplesIn(float seconds)
{
    return static_cast<size_t>(RoundToInt(seconds * kRate));
}

// Stays just below 1: four samples give 0, 0.25, 0.5 and 0.75. An empty sound must not be asked.
float Progress(size_t index, const Sound& sound)
{
    return static_cast<float>(index) / static_cast<float>(sound.samples.size());
}

Sound Silence(float seconds)
{
    return {std::vector<float>(SamplesIn(seconds))};
}

/// A buzzing voice that comes in a little late and wavers.
void AddVoice(Sound& crowd, const Curve& pitch, float ratio)
{
    // Each voice draws its own waver, delay and starting phase. Voices that started in step would
    // add up to one loud buzz instead of a crowd.
    const float waver = Random::Range(3.0f, 7.0f), late = Random::Range(0.0f, 0.08f);
    float phase = Random::Value();
    for (size_t i = 0; i < crowd.samples.size(); ++i) {
        const float time = static_cast<float>(i) / kRate;
        // The waver bends the pitch by 1.5% either way, so 200 Hz moves between 197 and 203.
        phase += pitch.At(Progress(i, crowd)) * ratio * (1 + 0.015f * std::sin(kTurn * waver * time)) / kRate;
        phase -= std::floor(phase);
        // The phase makes a sawtooth from -1 to 1, which rises from silence at `late` to full
        // strength 0.05 s later.
        crowd.samples[i] += (2 * phase - 1) * InverseLerp(late, late + 0.05f, time);
    }
}

} // namespace

float Curve::At(float progress) const
{
    // With three points, progress 0.75 gives place 1.5, halfway between the second and the third.
    // A single point gives place 0 and so the same level throughout. There must be at least one
    // point.
    const float place = progress * static_cast<float>(Count(points) - 1);
    const int before = std::min(FloorToInt(place), Count(points) - 1);
    return Lerp(points[before], points[std::min(before + 1, Count(points) - 1)], place - static_cast<float>(before));
}

Sound& Sound::Mix(const Sound& other, float at, float gain)
{
    // A late start leaves silence before it: 0.1 s of sound mixed at 0.5 into an empty one makes
    // 0.6 s.
    const size_t start = SamplesIn(at);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i)
        samples[start + i] += gain * other.samples[i];
    return *this;
}

// A plain number becomes a curve of one point, so this also serves as a volume control.
Sound& Sound::Shape(const Curve& level)
{
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] *= level.At(Progress(i, *this));
    return *this;
}

Sound& Sound::Pluck(float decay, float attack)
{
    for (size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) / kRate;
        // A straight rise over `attack`, a fall by a factor of e in each `decay`, and a last fade
        // over the final 15% that reaches zero, so that the cut does not click.
        samples[i] *=
            std::min(1.0f, time / attack) * std::exp(-time / decay) * InverseLerp(1, 0.85f, Progress(i, *this));
    }
    return *this;
}

// A two-stage filter that carries `low` and `band` from sample to sample, so the samples must be
// taken in order. The centre must stay well below the sample rate or the filter runs away.
Sound& Sound::BandPass(const Curve& centre, float sharpness)
{
    float low = 0, band = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float step = 2 * std::sin(kTurn / 2 * centre.At(Progress(i, *this)) / kRate);
        low += step * band;
        // Dividing by the sharpness damps the band here and, in the output, undoes the gain that a
        // sharp filter has at its centre.
        band += step * (samples[i] - low - band / sharpness);
        samples[i] = band / sharpness;
    }
    return *this;
}

Sound& Sound::Reverberate(float size, float wet)
{
    // Unequal delays keep the echoes from falling together into one audible beat.
    constexpr float kEchoes[] = {0.0431f, 0.0593f, 0.0719f, 0.0887f, 0.1013f};
    // A copy, so that each echo hears the dry sound and not the tails already mixed in. It is
    // longer by `size` seconds to give them room to die away.
    Sound dry = *this;
    dry.Mix(Silence(size), static_cast<float>(samples.size()) / kRate);
    for (const float echo : kEchoes) {
        const size_t delay = SamplesIn(echo * size);
        Sound tail{std::vector<float>(dry.samples.size())};
        float dulled = 0;
        for (size_t i = delay; i < tail.samples.size(); ++i) {
            // The tail feeds on its own earlier samples. At 0.62 each return is weaker, so it dies
            // out; moving only 0.35 of the way to each new value also makes it duller.
            dulled += 0.35f * (dry.samples[i - delay] + 0.62f * tail.samples[i - delay] - dulled);
            tail.samples[i] = dulled * InverseLerp(1, 0.9f, Progress(i, tail));
        }
        Mix(tail, 0, wet / static_cast<float>(Count(kEchoes)));
    }
    return *this;
}

Sound& Sound::Loop(float length)
{
    // A sound of 2.5 s looped at 2.4 has its last 0.1 s added to its first. A shorter one is
    // padded with silence.
    const size_t end = SamplesIn(length);
    for (size_t i = end; i < samples.size(); ++i)
        samples[i % end] += samples[i];
    samples.resize(end);
    return *this;
}

Sound& Sound::Level()
{
    constexpr float kLoudness = 0.11f, kHighestPeak = 0.8f;
    // Loudness is measured over 0.2 s, or over the whole of a shorter sound.
    const size_t window = std::min(samples.size(), SamplesIn(0.2f));
    double energy = 0, loudest = 0;
    float peak = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // A running sum: each new square comes in and the one that leaves the window goes out.
        energy += samples[i] * samples[i] - (i >= window ? samples[i - window] * samples[i - window] : 0);
        loudest = std::max(loudest, energy);
        peak = std::max(peak, std::abs(samples[i]));
    }
    const auto loudness = static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
    // The smaller gain wins, so a sharp click may stay below the common loudness. With loudness
    // 0.055 and peak 0.8 the gains are 2 and 1, and 1 is used. A silent or empty sound has no
    // level to divide by.
    return Shape(std::min(kLoudness / loudness, kHighestPeak / peak));
}

Bytes Sound::ToWave() const
{
    const auto dataBytes = static_cast<uint32_t>(2 * samples.size());
    ByteWriter wave;
    wave.Append(AsBytes("RIFF"));
    // Counts what follows this field: 36 bytes of headers and then the samples.
    wave.Write<uint32_t>(36 + dataBytes);
    wave.Append(AsBytes("WAVEfmt "));
    wave.Write<uint32_t>(16);
    wave.Write<uint16_t>(1); // PCM
    wave.Write<uint16_t>(1); // One channel
    wave.Write<uint32_t>(kRate);
    wave.Write<uint32_t>(2 * kRate);
    wave.Write<uint16_t>(2);
    wave.Write<uint16_t>(16);
    wave.Append(AsBytes("data"));
    wave.Write<uint32_t>(dataBytes);
    for (const float sample : samples)
        wave.Write<int16_t>(static_cast<int16_t>(RoundToInt(sample * 32'767)));
    return wave.Release();
}

Sound Tone(float seconds, const Curve& pitch, const std::vector<float>& harmonics)
{
    Sound tone = Silence(seconds);
    float phase = 0;
    for (size_t i = 0; i < tone.samples.size(); ++i) {
        for (int harmonic = 0; harmonic < Count(harmonics); ++harmonic)
            tone.samples[i] += harmonics[harmonic] * std::sin(kTurn * phase * static_cast<float>(harmonic + 1));
        // Adding up the phase, rather than multiplying pitch by time, keeps the wave unbroken
        // while the pitch glides. Wrapping it is harmless, since the harmonics are whole
        // multiples.
        phase += pitch.At(Progress(i, tone)) / kRate;
        phase -= std::floor(phase);
    }
    return tone;
}

Sound Noise(float seconds)
{
    Sound noise = Silence(seconds);
    std::ranges::generate(noise.samples, [] { return Random::Range(-1.0f, 1.0f); });
    return noise;
}

Sound Crowd(float seconds, const Curve& pitch, Vowel vowel, float scatter)
{
    constexpr int kVoices = 36;
    Sound voices = Silence(seconds);
    for (int voice = 0; voice < kVoices; ++voice)
        AddVoice(voices, pitch, std::exp2(Random::Range(-scatter, scatter)) * (voice % 5 == 0 ? 2.0f : 1.0f));
    voices.Mix(Noise(seconds), 0, 3 + 22 * scatter);
    // The copy is taken and filtered before `voices` is itself filtered for the second resonance,
    // so both start from the same raw crowd.
    return Sound(voices).BandPass(vowel.low, 2.5f).Mix(voices.BandPass(vowel.high, 3.5f), 0, 0.55f).BandPass(800, 0.7f);
}

} // namespace Synth
