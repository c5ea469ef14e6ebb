#pragma once

#include "base/Bytes.h"

#include <functional>
#include <vector>

/// A small synthesiser. Times are in seconds and pitches in hertz.
namespace Synth {

constexpr int kRate = 44'100;

/// A value over the length of a sound, given evenly spaced points.
struct Curve {
    Curve(float level) : points{level} {}
    Curve(std::initializer_list<float> levels) : points(levels) {}

    /// `progress` runs from 0 to 1.
    float At(float progress) const;

    std::vector<float> points;
};

struct Sound {
    std::vector<float> samples;

    /// Adds another sound, growing if it must.
    Sound& Mix(const Sound& other, float at = 0, float gain = 1);
    Sound& Shape(const Curve& level);
    /// Strikes it: a soft attack, then down to a third in each `decay`.
    Sound& Pluck(float decay, float attack = 0.003f);
    /// Keeps a band around the centre; a higher `sharpness` keeps a narrower one.
    Sound& BandPass(const Curve& centre, float sharpness);
    /// The echo of a place. `size` 1 is a stadium.
    Sound& Reverberate(float size, float wet);
    /// Folds whatever lies beyond that length back onto the start, so that it repeats without a seam.
    Sound& Loop(float length);
    /// Brings its loudest moment to the level that all the game's sounds share.
    Sound& Level();

    Bytes ToWave() const;
};

/// A tone with these strengths of its first harmonics.
Sound Tone(float seconds, const Curve& pitch, const std::vector<float>& harmonics = {1});
Sound Noise(float seconds);

/// The two resonances of the mouth that make a vowel.
struct Vowel {
    float low, high;
};

/// Many voices on one vowel. `scatter` is how far their pitches differ: near 0 they sing, near 0.5 they roar.
Sound Crowd(float seconds, const Curve& pitch, Vowel vowel, float scatter);

} // namespace Synth
