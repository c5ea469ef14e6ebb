#pragma once

#include "base/Bitmap.h"

#include <cmath>
#include <numbers>

/// In metres: x to the east, y up, z to the south.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    bool operator==(const Vec3&) const = default;
    Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    float Dot(Vec3 other) const { return x * other.x + y * other.y + z * other.z; }
    Vec3 Cross(Vec3 other) const
    {
        return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
    }
    float Length() const { return std::sqrt(Dot(*this)); }
    Vec3 Unit() const { return *this * (1 / std::max(Length(), 1e-9f)); }
};

constexpr float Radians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180;
}

/// A triangle of one colour, seen from both sides.
struct Face {
    Vec3 a, b, c;
    Colour colour;

    Vec3 Normal() const { return (b - a).Cross(c - a).Unit(); }
    /// What is painted on the ground casts no shadow.
    bool LiesOnTheGround() const { return a.y < 0.5f && b.y < 0.5f && c.y < 0.5f; }
};

using Solid = std::vector<Face>;

struct SolidCamera {
    Vec3 position;
    float pitch = 0;        ///< Degrees below the horizon.
    float yaw = 0;          ///< Degrees clockwise from north.
    float fieldOfView = 30; ///< Degrees from the top of the view to its foot.

    bool operator==(const SolidCamera&) const = default;
    Vec3 Forward() const
    {
        const float level = std::cos(Radians(pitch));
        return {std::sin(Radians(yaw)) * level, -std::sin(Radians(pitch)), -std::cos(Radians(yaw)) * level};
    }
    Vec3 Right() const { return {std::cos(Radians(yaw)), 0, std::sin(Radians(yaw))}; }
};

/// The light on every solid: the sun, which casts shadows, and a softer light from another quarter of the sky.
namespace Daylight {
inline constexpr SolidCamera kSun = {.pitch = 43, .yaw = 62};
inline constexpr SolidCamera kSkyLight = {.pitch = 35, .yaw = -70};
inline constexpr float kSunStrength = 0.82f;
inline constexpr float kSkyStrength = 0.2f;
inline constexpr float kAmbient = 0.3f;
inline constexpr Colour kSky = Colour::Rgb(0xB7D7EE);
} // namespace Daylight

/// Draws a solid in daylight without a graphics card.
Bitmap Rasterise(const Solid& solid, const SolidCamera& camera, int width, int height);
