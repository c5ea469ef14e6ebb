#pragma once

#include "screens/matchday/highlights/SpritePage.h"

/// Recolours artwork that is painted in key hues, keeping its shading.
namespace Colourizer {

/// Each from 0 to 255.
struct Hsl {
    uint8_t hue = 0, saturation = 0, lightness = 0, alpha = 0;
};

struct TColourizer {
    int iHue;
    int iVariance;
    Rgba cNewColour;
};

Hsl Colourize_RGBtoHSL(Rgba colour);
Rgba Colourize_HSL_to_RGB(Hsl colour);
float Colourize_Hue_2_RGB(float low, float high, float hue);

Bitmap Colourize_Image(Bitmap image, std::span<const TColourizer> rules);
/// In place, for a sprite that is anchored at its top left.
void Colourize_ImageElement(Bitmap& image, std::span<const TColourizer> rules, const SpritePageElement& element);

} // namespace Colourizer
