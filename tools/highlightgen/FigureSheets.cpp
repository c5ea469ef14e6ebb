// The kit sheets hold the whole figure, dark where skin will cover it, because they also cast its shadow.

#include "base/Rounding.h"
#include "highlightgen/Figure.h"
#include "highlightgen/Package.h"
#include "screens/matchday/highlights/KytData.h"

using namespace KytData;

namespace {

/// Four texels cover three of the scene's pixels, which keeps the figures sharp on a large screen.
constexpr int kSamplesATexel = 3;
// The smallest run of samples that is whole in both texels and pixels: 12 samples are 4 texels and
// 3 pixels. Cutting along it keeps picture sizes and offsets free of fractions.
constexpr int kBlock = kSamplesATexel * Figure::kSamplesAPixel;
constexpr int kKitRowsHigh = kKitRows[1] - kKitRows[0];

/// The first five are painted in the key hues of `EKitColours`.
enum Cloth { kPrimary, kSecondary, kShorts, kStripe, kSocks, kKeeper, kDark, kWhite, kInk, kCloths };

bool IsOdd(float band)
{
    // The remainder of a negative odd number is -1, so the test is against 0: a band of -0.5
    // floors to -1 and counts as odd.
    return FloorToInt(band) % 2 != 0;
}

// Answers whether the secondary colour goes here. Sleeves are settled first, so bands on the body
// do not run on to them.
bool IsPatterned(EKit kit, const Figure::Sample& sample)
{
    const float x = sample.across, y = sample.up;
    if (sample.material == Material::Sleeve)
        return kit == KYTKIT_VILLA || (kit == KYTKIT_QUADS && x > 0);
    switch (kit) {
    // The half centres a primary stripe on the body: x from -0.046 to 0.046 is band 0, while 0.1
    // gives 1.59, which is band 1 and secondary.
    case KYTKIT_STRIPES: return IsOdd(x / 0.092f + 0.5f);
    case KYTKIT_HOOPS: return IsOdd(y / 0.112f);
    case KYTKIT_HLINE: return std::abs(y - 0.36f) < 0.07f;
    case KYTKIT_VLINE: return std::abs(x) < 0.07f;
    case KYTKIT_QUADS: return (x > 0) == (y > 0.3f);
    case KYTKIT_DIAG: return std::abs(y - 0.3f - 1.1f * x) < 0.1f;
    default: return false;
    }
}

Cloth ClothOf(const Figure::Sample& sample, EKit kit, bool keeper)
{
    switch (sample.material) {
    case Material::Trunk:
    case Material::Sleeve: return keeper ? kKeeper : IsPatterned(kit, sample) ? kSecondary : kPrimary;
    case Material::Trim: return keeper ? kDark : kSecondary;
    case Material::Shorts: return keeper ? kDark : kShorts;
    case Material::Stripe: return keeper ? kKeeper : kStripe;
    case Material::Socks: return keeper ? kKeeper : kSocks;
    case Material::Boots: return kDark;
    case Material::Gloves: return kWhite;
    default: return kInk;
    }
}

// The first five cloths index kKitKeyHues, so their order in the enum has to match that table. A
// key hue of 85 is 2 sixths of the circle: green is 2 - 0, cut to 1, and red and blue are 2 - 2 =
// 0.
Colour Dye(Cloth cloth)
{
    if (cloth > kSocks)
        return Colour::Rgb(cloth == kKeeper  ? 0xFF5CC0
                           : cloth == kWhite ? 0xFFFFFF
                           : cloth == kDark  ? 0x303030
                                             : 0x161616);
    const float sixths = kKitKeyHues[cloth] * 6 / 255.0f;
    const auto channel = [sixths](float peak) {
        return Clamp(2 - std::abs(std::remainder(sixths - peak, 6.0f)), 0.0f, 1.0f);
    };
    return {channel(0), channel(2), channel(4)};
}

/// A texel's samples.
using Patch = std::array<const Figure::Sample*, kSamplesATexel * kSamplesATexel>;

/// A mixture of two key hues would be neither, so a texel takes the cloth that it has most of.
Rgba KitTexel(const Patch& patch, EKit kit, bool keeper)
{
    std::array<int, kCloths> votes{};
    float covered = 0, counted = 0, brightness = 0;
    for (const Figure::Sample* sample : patch) {
        if (sample->material == Material::None)
            continue;
        // Skin counts towards the opacity but has no vote and no part in the brightness, so it
        // does not alter the colour of the cloth beside it.
        ++covered;
        if (sample->material == Material::Skin)
            continue;
        const Cloth cloth = ClothOf(*sample, kit, keeper);
        ++counted;
        // Ink gets no vote, so a single cloth sample beats it and the outline shows only as
        // darkness: six samples at brightness 1 and three of ink make 6.9 / 9 = 0.77.
        votes[cloth] += cloth != kInk;
        brightness += cloth == kInk ? 0.3f : Lerp(0.66f, 1, 1.25f * sample->light);
    }
    if (covered == 0)
        return {};
    const auto most = std::ranges::max_element(votes);
    const Colour dye = Dye(*most == 0 ? kInk : static_cast<Cloth>(most - votes.begin()));
    // Without votes there may be nothing counted, as in a texel of skin alone; the fixed shade
    // avoids dividing by zero.
    const float shade = *most == 0 ? 1 : brightness / counted;
    return Rgba::From({dye.r * shade, dye.g * shade, dye.b * shade, covered / patch.size()});
}

/// Grey, for the scene to tint.
Rgba GreyTexel(const Patch& patch, Material material)
{
    float covered = 0, brightness = 0;
    for (const Figure::Sample* sample : patch) {
        if (sample->material == material) {
            ++covered;
            brightness += Lerp(0.58f, 1, 1.15f * sample->light);
        }
    }
    const float grey = brightness / std::max(covered, 1.0f);
    return Rgba::From({grey, grey, grey, covered / patch.size()});
}

/// Cuts out the smallest rectangle of whole blocks that holds every sample wanted.
Sprite Cut(const Figure& figure, auto wanted, auto texel)
{
    int left = Figure::kSize, top = Figure::kSize, right = 0, bottom = 0;
    for (int y = figure.top; y < figure.bottom; ++y) {
        for (int x = figure.left; x < figure.right; ++x) {
            if (!wanted(figure.At(x, y).material))
                continue;
            // Edges move out to whole blocks: sample 25 puts the left one at 24 and the right one
            // at 36. The figure's picture is 35 blocks wide and high, so a whole block never
            // reaches outside it.
            left = std::min(left, x / kBlock * kBlock);
            top = std::min(top, y / kBlock * kBlock);
            right = std::max(right, (x / kBlock + 1) * kBlock);
            bottom = std::max(bottom, (y / kBlock + 1) * kBlock);
        }
    }
    // A single hit would have set this to at least one block. The blank keeps one sprite a frame
    // in the sheet, so that positions go on matching frame numbers.
    if (right == 0)
        return {Bitmap(1, 1)};

    Bitmap picture((right - left) / kSamplesATexel, (bottom - top) / kSamplesATexel);
    for (int row = 0; row < picture.height; ++row) {
        for (int column = 0; column < picture.width; ++column) {
            Patch patch;
            for (int i = 0; i < std::ssize(patch); ++i)
                patch[i] = &figure.At(left + column * kSamplesATexel + i % kSamplesATexel,
                                      top + row * kSamplesATexel + i / kSamplesATexel);
            picture.At(column, row) = texel(patch);
        }
    }
    // Both anchors are multiples of 12, as the edges are, so the division is exact on either side
    // of zero: (180 - 204) / 4 = -6.
    const auto pixels = [](int samples) { return samples / Figure::kSamplesAPixel; };
    return {std::move(picture), pixels(left - Figure::kAnchorX), pixels(top - Figure::kAnchorY),
            pixels(right - Figure::kAnchorX), pixels(bottom - Figure::kAnchorY)};
}

Sprite CutGrey(const Figure& figure, Material material)
{
    return Cut(
        figure, [material](Material seen) { return seen == material; },
        [material](const Patch& patch) { return GreyTexel(patch, material); });
}

Sprite CutKit(const Figure& figure, EKit kit, bool keeper)
{
    return Cut(
        figure, [](Material seen) { return seen != Material::None; },
        [=](const Patch& patch) { return KitTexel(patch, kit, keeper); });
}

} // namespace

void WriteFigureSheets(const Package& package)
{
    std::array<std::vector<Sprite>, sKitNames.size()> kits;
    std::vector<Sprite> skin, shortHair, longHair;
    for (int frame = 0; frame < iPlayerFrameCount; ++frame) {
        const Pose pose = PoseOf(frame);
        Figure figure(pose, static_cast<float>(Frame::GroupOf(frame).DirectionOf(frame)) / kDirections);
        // The kits and the skin are cut before any hair grows, as hair replaces the samples
        // beneath it. The long cut comes last and includes the short hair.
        for (size_t kit = 0; kit < kits.size(); ++kit)
            kits[kit].push_back(CutKit(figure, static_cast<EKit>(kit), pose.keeper));
        skin.push_back(CutGrey(figure, Material::Skin));
        figure.Grow(Haircut::Short);
        shortHair.push_back(CutGrey(figure, Material::Hair));
        figure.Grow(Haircut::Long);
        longHair.push_back(CutGrey(figure, Material::Hair));
    }

    const auto write = [&package](const char* name, const std::vector<Sprite>& sprites, int rows) {
        package.WritePage(name, sprites, kPageWidth, rows, rows);
    };
    // A sheet may fill the rows up to where the next one starts, so these differences depend on
    // the order of the `row` constants.
    write(kShortHairSheet.name, shortHair, kLongHairSheet.row - kShortHairSheet.row);
    write(kLongHairSheet.name, longHair, kSkinSheet.row - kLongHairSheet.row);
    write(kSkinSheet.name, skin, kKitRows[0] - kSkinSheet.row);
    for (size_t kit = 0; kit < kits.size(); ++kit)
        write(sKitNames[kit], kits[kit], kKitRowsHigh);
}
