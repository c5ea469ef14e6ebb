/*
 * Swaps the key hues of painted artwork for new colours, over a whole bitmap or one sprite's
 * rectangle. Each pixel goes to hue, saturation and lightness, is compared with the rules by hue
 * alone, and comes back with the new colour shifted by the old shading.
 */
#include "screens/matchday/highlights/Colourizer.h"

#include "base/Rounding.h"

namespace Colourizer {
namespace {

/// Artwork of this lightness takes exactly the new colour.
constexpr int kMiddleLightness = 128;
/// Shading shows less on a light colour, and is deepened to make up for it.
constexpr float kLightColourContrast = 1.2f;
constexpr float kThird = 1.0f / 3;

uint8_t ToByte(float share)
{
    return static_cast<uint8_t>(ToInt(255 * share + 0.5f));
}

// Corrects by one turn at most, which is enough here: callers stray outside 0 to 1 by no more than
// a third.
float WrapHue(float hue)
{
    return hue < 0 ? hue + 1 : hue > 1 ? hue - 1 : hue;
}

void Recolour(Rgba& pixel, std::span<const TColourizer> rules)
{
    // Transparent pixels show nothing and greys have no hue to match, so both stay as painted.
    if (pixel.a == 0 || (pixel.r == pixel.g && pixel.g == pixel.b))
        return;
    const Hsl old = Colourize_RGBtoHSL(pixel);
    if (old.saturation == 0 || (old.saturation == 255 && old.lightness == 0))
        return;
    // Rules are matched against the hue as painted, so a new colour cannot set off a later rule.
    // Where several match, the last one's colour stands, while their alphas multiply.
    for (const TColourizer& rule : rules) {
        // The signed byte takes the short way round the hue circle: a rule at 250 and a pixel at 5
        // differ by 245, which becomes -11, a distance of 11.
        if (std::abs(static_cast<int8_t>(rule.iHue - old.hue)) > rule.iVariance)
            continue;
        Hsl fresh = Colourize_RGBtoHSL(rule.cNewColour);
        const float contrast =
            fresh.lightness <= kMiddleLightness ? 1 : kLightColourContrast * fresh.lightness / kMiddleLightness;
        // Artwork at 118 is 10 below the middle. A new colour of lightness 100 has contrast 1 and
        // ends at 90; one of 192 has contrast 1.8 and ends at 174.
        const int shading = ToInt(contrast * (old.lightness - kMiddleLightness));
        fresh.lightness = static_cast<uint8_t>(Clamp(fresh.lightness + shading, 0, 255));
        fresh.alpha = static_cast<uint8_t>(pixel.a * rule.cNewColour.a / 255);
        pixel = Colourize_HSL_to_RGB(fresh);
    }
}

} // namespace

Hsl Colourize_RGBtoHSL(Rgba colour)
{
    const float r = colour.r / 255.0f, g = colour.g / 255.0f, b = colour.b / 255.0f;
    const float most = std::max(r, std::max(g, b)), least = std::min(r, std::min(g, b));
    const float spread = most - least, lightness = (most + least) / 2;
    float hue = 0, saturation = lightness == 0 ? 1 : 0;
    if (spread != 0) {
        saturation = spread / (lightness < 0.5f ? most + least : 2 - most - least);
        // The halves cancel in each difference, which leaves at most a sixth of the circle either
        // side of the strongest channel's own hue: 0 for red, a third for green, two thirds for
        // blue.
        const auto lack = [&](float channel) { return ((most - channel) / 6 + spread / 2) / spread; };
        hue = WrapHue(r == most   ? lack(b) - lack(g)
                      : g == most ? kThird + lack(r) - lack(b)
                                  : 2 * kThird + lack(g) - lack(r));
    }
    return {ToByte(hue), ToByte(saturation), ToByte(lightness), colour.a};
}

// Round the circle a channel climbs from low to high in the first sixth, stays high until the
// half, falls back by two thirds and then stays low.
float Colourize_Hue_2_RGB(float low, float high, float hue)
{
    hue = WrapHue(hue);
    if (6 * hue < 1)
        return low + (high - low) * 6 * hue;
    if (2 * hue < 1)
        return high;
    return 3 * hue < 2 ? low + (high - low) * (2 * kThird - hue) * 6 : low;
}

Rgba Colourize_HSL_to_RGB(Hsl colour)
{
    if (colour.saturation == 0)
        return {colour.lightness, colour.lightness, colour.lightness, colour.alpha};
    const float hue = colour.hue / 255.0f, saturation = colour.saturation / 255.0f,
                lightness = colour.lightness / 255.0f;
    const float high =
        lightness < 0.5f ? lightness * (1 + saturation) : lightness + saturation - saturation * lightness;
    const float low = 2 * lightness - high;
    const auto channel = [&](float shift) { return ToByte(Colourize_Hue_2_RGB(low, high, hue + shift)); };
    return {channel(kThird), channel(0), channel(-kThird), colour.alpha};
}

Bitmap Colourize_Image(Bitmap image, std::span<const TColourizer> rules)
{
    for (Rgba& pixel : image.pixels)
        Recolour(pixel, rules);
    return image;
}

void Colourize_ImageElement(Bitmap& image, std::span<const TColourizer> rules, const SpritePageElement& element)
{
    const int left = std::max(0, ToInt(element.fU0 * (image.width - 1)));
    // V runs up from the bottom while rows run down from the top: in a page 257 high, 0.75 gives
    // row 64.
    const int top = std::max(0, ToInt((1 - element.fV0) * (image.height - 1)));
    for (int row = top; row < std::min(image.height, top + element.iBRY); ++row) {
        for (int x = left; x < std::min(image.width, left + element.iBRX); ++x)
            Recolour(image.At(x, row), rules);
    }
}

} // namespace Colourizer
