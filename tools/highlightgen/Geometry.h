#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

constexpr float kPi = std::numbers::pi_v<float>;

/// A point or a direction: x to the right, y above the grass, z away up the pitch.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    Vec3 operator*(float scale) const { return {x * scale, y * scale, z * scale}; }
    void operator+=(Vec3 other) { *this = *this + other; }

    float Dot(Vec3 other) const { return x * other.x + y * other.y + z * other.z; }
    float Length() const { return std::sqrt(Dot(*this)); }
    Vec3 Unit() const { return *this * (1 / std::max(Length(), 1e-6f)); }
    Vec3 AtMost(float length) const { return Length() > length ? Unit() * length : *this; }
    Vec3 Flat() const { return {x, 0, z}; }
    /// A quarter turn clockwise, seen from above.
    Vec3 Right() const { return {z, 0, -x}; }
    /// In turns, clockwise from up the pitch.
    float Bearing() const { return std::atan2(x, z) / (2 * kPi); }
};

inline Vec3 Mix(Vec3 from, Vec3 to, float share)
{
    return from + (to - from) * share;
}

inline float Sign(float value)
{
    return value < 0 ? -1.0f : 1.0f;
}
