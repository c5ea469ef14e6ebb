#include "base/Colour.h"

#include "base/Rounding.h"
#include "base/Strings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fmt/format.h>

std::optional<Colour> Colour::Parse(std::string_view text)
{
    const std::string digits = ReplaceAll(ReplaceAll(text, "0x", ""), "#", "");
    const char* end = digits.data() + digits.size();
    uint32_t value = 0;
    if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), end, value, 16).ptr != end)
        return std::nullopt;
    return digits.size() == 6 ? Rgb(value) : Rgb(value >> 8, (value & 0xFF) / 255.0f);
}

std::string Utils::ColorToHex(Colour colour)
{
    const auto byte = [](float channel) { return RoundToInt(Clamp(channel, 0.0f, 1.0f) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(colour.r), byte(colour.g), byte(colour.b));
}

Colour Utils::HexToColor(std::string_view hex, bool invert)
{
    // Red, green and blue are the first six digits, and a text of exactly eight has its alpha in the last two: a
    // longer text reads as its first six. A text too short or with anything but digits in it is grey.
    constexpr size_t kRgbDigits = 6;
    constexpr size_t kRgbaDigits = 8;
    const std::string digits = ReplaceAll(ReplaceAll(hex, "0x", ""), "#", "");
    const bool allDigits =
        std::ranges::all_of(digits, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
    if (digits.size() < kRgbDigits || !allDigits)
        return {0.5f, 0.5f, 0.5f, 1};
    const Colour colour = *Colour::Parse(digits.size() == kRgbaDigits ? digits : digits.substr(0, kRgbDigits));
    return invert ? Colour{1 - colour.r, 1 - colour.g, 1 - colour.b, colour.a} : colour;
}
