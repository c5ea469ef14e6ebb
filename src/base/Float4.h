#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#ifdef __SSE__
#include <xmmintrin.h>
#endif
#ifdef __SSE2__
#include <emmintrin.h>
#endif

/// Four reals worked out side by side, each exactly as it would be on its own, so that a formula written once for a
/// `float` can work out four values at a time.
using Float4 = float __attribute__((vector_size(16)));
/// What comparing two `Float4` gives: all bits set in each lane where it holds.
using Mask4 = int32_t __attribute__((vector_size(16)));

inline Float4 Load4(const float* from)
{
    Float4 value;
    std::memcpy(&value, from, sizeof value);
    return value;
}

/// Four whole numbers of a byte each, as reals.
inline Float4 Load4(const uint8_t* from)
{
#ifdef __SSE2__
    // Widened to whole numbers in the vector itself and turned into reals at once, not one byte at a time.
    int32_t word;
    std::memcpy(&word, from, sizeof word);
    const __m128i zero = _mm_setzero_si128();
    const __m128i bytes = _mm_cvtsi32_si128(word);
    return std::bit_cast<Float4>(_mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_unpacklo_epi8(bytes, zero), zero)));
#else
    using Bytes4 = uint8_t __attribute__((vector_size(4)));
    Bytes4 bytes;
    std::memcpy(&bytes, from, sizeof bytes);
    return __builtin_convertvector(bytes, Float4);
#endif
}

inline Mask4 LoadMask4(const int32_t* from)
{
    Mask4 value;
    std::memcpy(&value, from, sizeof value);
    return value;
}

inline void Store4(float* to, Float4 value)
{
    std::memcpy(to, &value, sizeof value);
}

inline Float4 Splat4(float value)
{
    return Float4{value, value, value, value};
}

/// Lane by lane, `yes` where the mask is set and `no` elsewhere.
inline Float4 Select(Mask4 mask, Float4 yes, Float4 no)
{
    return mask ? yes : no;
}

// `std::max` and `std::min` against a bound, lane by lane in the same way.

inline float AtLeast(float value, float low)
{
    return std::max(value, low);
}

inline Float4 AtLeast(Float4 value, float low)
{
#ifdef __SSE__
    // The processor's maximum gives its first operand where that is the greater, and else its second.
    return _mm_max_ps(Splat4(low), value);
#else
    return Select(value < low, Splat4(low), value);
#endif
}

inline float AtMost(float value, float high)
{
    return std::min(value, high);
}

inline Float4 AtMost(Float4 value, float high)
{
#ifdef __SSE__
    // The processor's minimum gives its first operand where that is the lesser, and else its second.
    return _mm_min_ps(Splat4(high), value);
#else
    return Select(high < value, Splat4(high), value);
#endif
}

/// What `Clamp` of Rounding.h gives, lane by lane, for bounds that do not cross.
inline Float4 Clamp4(Float4 value, float low, float high)
{
    return AtMost(AtLeast(value, low), high);
}

/// One bit for each lane of a mask, the first lane's lowest.
inline unsigned LaneBits(Mask4 mask)
{
#ifdef __SSE__
    return static_cast<unsigned>(_mm_movemask_ps(std::bit_cast<__m128>(mask)));
#else
    unsigned bits = 0;
    for (int lane = 0; lane < 4; ++lane)
        bits |= mask[lane] ? 1u << lane : 0u;
    return bits;
#endif
}

/// `value` where the mask is set, else 0.
inline Float4 Keep(Float4 value, Mask4 mask)
{
    return std::bit_cast<Float4>(std::bit_cast<Mask4>(value) & mask);
}
