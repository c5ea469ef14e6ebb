#pragma once

#include <cstdint>
#include <iterator>
#include <pcg_random.hpp>
#include <stdexcept>
#include <utility>

/// A seedable stream of random numbers that is the same on every machine.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 1) : _bits(seed) {}

    uint32_t Bits() { return _bits(); }

    /// From `low` up to but excluding `high`. An empty range gives `low`.
    int Range(int low, int high)
    {
        if (high <= low)
            return low;
        const auto span = static_cast<uint64_t>(int64_t{high} - low);
        return static_cast<int>(low + static_cast<int64_t>((span * Bits()) >> 32));
    }

    /// Between the two bounds, both included, whichever is the larger.
    float Range(float low, float high) { return low + (high - low) * Value(); }

    /// From 0 up to `high`, both included, for a `high` that is not negative: what `Range(0, high)` gives, without
    /// adding the 0, which changes nothing there.
    float UpTo(float high) { return high * Value(); }

    /// From 0 to 1, both included.
    float Value() { return ValueOf(Bits()); }
    /// The top 24 bits over their largest value, which is 1: times its reciprocal, which brings it to 1 as well.
    static float ValueOf(uint32_t bits)
    {
        return static_cast<float>(bits >> 8) * (1.0f / static_cast<float>(0xFFFFFF));
    }

    /// One item of a list, which must not be empty.
    template <class List>
    decltype(auto) Pick(List&& list)
    {
        if (std::size(list) == 0)
            throw std::out_of_range("Cannot pick from an empty list");
        return *(std::begin(list) + Range(0, static_cast<int>(std::size(list))));
    }

    /// Fills each place from the first on with an item drawn from that place to the end.
    template <class List>
    void Shuffle(List& list)
    {
        const int count = static_cast<int>(std::size(list));
        for (int i = 0; i < count; ++i)
            std::swap(list[i], list[Range(i, count)]);
    }

private:
    pcg32 _bits;
};

/// The game's one source of chance: the same seed and the same inputs give the same career.
namespace Random {

inline RandomSource source;

inline void Seed(uint64_t seed)
{
    source = RandomSource(seed);
}

/// From `low` up to but excluding `high`.
inline int Range(int low, int high)
{
    return source.Range(low, high);
}

/// Both bounds included.
inline float Range(float low, float high)
{
    return source.Range(low, high);
}

/// From 0 up to a `high` that is not negative, both included: the same as `Range(0.0f, high)`.
inline float UpTo(float high)
{
    return source.UpTo(high);
}

inline float Value()
{
    return source.Value();
}

template <class List>
decltype(auto) Pick(List&& list)
{
    return source.Pick(list);
}

} // namespace Random
