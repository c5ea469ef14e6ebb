#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Channels from 0 to 1.
struct Colour {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Colour Rgb(uint32_t rgb, float alpha = 1)
    {
        return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }

    /// From "RRGGBB" or "RRGGBBAA", optionally after "#" or "0x"; nothing for any other text.
    static std::optional<Colour> Parse(std::string_view text);

    bool operator==(const Colour&) const = default;
};

namespace Utils {

/// "RRGGBB" in capitals.
std::string ColorToHex(Colour colour);

/// From the first six digits, and the last two of exactly eight as alpha; a text too short or not hexadecimal gives
/// mid grey.
Colour HexToColor(std::string_view hex, bool invert = false);

} // namespace Utils
