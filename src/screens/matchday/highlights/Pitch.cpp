/*
 * Builds the three still meshes behind the play: one large grass quad, the painted lines, and a
 * stadium whose chosen sprites are recoloured to the home side's primary colour before its mesh is
 * made.
 */
#include "screens/matchday/highlights/Pitch.h"

#include "base/Enums.h"
#include "screens/matchday/highlights/Colourizer.h"
#include "screens/matchday/highlights/MeshCreate.h"
#include "screens/matchday/highlights/QuadBatch.h"

using namespace KytData;

namespace {

constexpr Vec2 kGrassRepeats = {13, 18};
constexpr int kHomeColouredSprites[] = {7, 8, 3, 4, 5, 6};
constexpr int kHomeKeyHue = 0;

/// By `EWeather`.
constexpr Colour kGrassTints[] = {{0.94f, 1, 0.5f}, {0.6f, 1, 0.6f}, {0.85f, 1, 0.85f}};

Mesh LayGrass(EWeather weather, EPitch pattern)
{
    // Snow replaces both the grass and its overlay, so the pattern has no effect then.
    const bool snow = weather == EWeather::Snow;
    Mesh mesh;
    mesh.texture = std::make_shared<Bitmap>(
        TSpritePage::LoadImage(snow ? "KYT/Grass_SquarePhotSnow2" : "KYT/Grass_SquarePhotoB44"));
    mesh.overlay =
        std::make_shared<Bitmap>(TSpritePage::LoadImage(snow ? "KYT/SNOW2" : sPitchNames.at(Index(pattern))));
    // Clockwise from the top left, as kQuadIndices expects. Corner y runs from 0 to -1, so 2 * y +
    // 1 runs from 1 to -1 and the quad is centred on the origin. The grass texture repeats 13 by
    // 18 times, while the plain corner is passed on unscaled.
    for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, -1}, {0, -1}}) {
        mesh.vertices.push_back(
            {{(2 * corner.x - 1) * Pitch::kGrassExtent.x, (2 * corner.y + 1) * Pitch::kGrassExtent.y},
             {corner.x * kGrassRepeats.x, corner.y * kGrassRepeats.y},
             corner,
             Rgba::From(kGrassTints[Index(weather)])});
    }
    mesh.indices.assign(QuadBatch::kQuadIndices.begin(), QuadBatch::kQuadIndices.end());
    return mesh;
}

Mesh BuildStadium(Rgba homeColour)
{
    const TSpritePage page = TSpritePage::Load("KYT/STAD");
    const Colourizer::TColourizer rules[] = {{kHomeKeyHue, kKeyHueVariance, homeColour}};
    // Recolours the page's bitmap in place. The mesh shares that bitmap, which therefore outlives
    // the page.
    for (const int sprite : kHomeColouredSprites)
        Colourizer::Colourize_ImageElement(*page.tex, rules, page.GetElement(sprite));
    return MeshCreate::CreateMesh2("KYT/STAD/Stad", page);
}

} // namespace

Pitch Pitch::Create(EWeather weather, EPitch pattern, Rgba homeKitPrimary)
{
    return {LayGrass(weather, pattern), MeshCreate::CreateMesh("KYT/Lines"), BuildStadium(homeKitPrimary)};
}
