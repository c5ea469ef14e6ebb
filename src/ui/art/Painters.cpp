/*
 * Turns the text of a picture's id into SVG. `AddAll` registers a function with `Pictures` for
 * each name, and the text that function is handed is split at slashes into `Details`. A painter
 * reads the fields by position, sets them as named values on a `Drawing`, and ends with `Svg`,
 * which names the sketch and its size. The positions are a contract with `PictureOf`, which writes
 * the same fields in the same order, so a change on one side needs the other.
 */
#include "ui/art/Painters.h"

#include "base/Lists.h"
#include "base/Strings.h"
#include "engine/Pictures.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/SponsorshipManager.h"
#include "game/core/AvatarSeed.h"
#include "ui/art/AvatarManager.h"
#include "ui/art/Drawing.h"

namespace {

constexpr int kSquare = 100;
constexpr int kPortraitSize = 200;

/// What follows a painter's name in a picture's id.
class Details {
public:
    explicit Details(std::string_view text) : _fields(Split(text, '/')) {}

    // A field past the end reads as empty text, so `Number` gives 0 and `Ink` the grey that
    // `HexToColor` has for unreadable text. Short ids therefore still draw.
    std::string Word(int index) const { return index < Count(_fields) ? _fields[index] : ""; }
    int Number(int index) const { return ParseInt(Word(index)).value_or(0); }
    Colour Ink(int index) const { return Utils::HexToColor(Word(index)); }
    // Looks through all the fields, so a flag such as "cutout" may follow an id of any length.
    bool Has(std::string_view word) const { return Contains(_fields, word); }

private:
    std::vector<std::string> _fields;
};

float Brightness(Colour colour)
{
    // The weights add up to 1, so channels from 0 to 1 give a brightness from 0 to 1.
    return 0.3f * colour.r + 0.59f * colour.g + 0.11f * colour.b;
}

/// The wanted colour, unless it would be lost on that ground.
Colour LegibleOn(Colour ground, Colour wanted)
{
    constexpr float kLeastContrast = 0.16f;
    // White on a yellow of 0xFFFF48 differs by 1 - 0.92 = 0.08, so it gives way to the dark ink,
    // the yellow being above 0.6.
    if (std::abs(Brightness(ground) - Brightness(wanted)) >= kLeastContrast)
        return wanted;
    return Colour::Rgb(Brightness(ground) > 0.6f ? 0x1B2437 : 0xF6F1E4);
}

/// Brown hair is deepened on skin that is as dark, or the two would run together.
Colour HairAgainst(Colour skin, Colour hair)
{
    constexpr float kDarkSkin = 0.5f, kBrownHair = 0.4f, kDeepened = 0.4f;
    constexpr float kLeastBlue = 0.7f; // Deepened without it, a golden brown turns olive.
    if (Brightness(skin) > kDarkSkin || Brightness(hair) > kBrownHair)
        return hair;
    // Hair of 0.4, 0.25, 0.1 has its blue raised to 0.25 * 0.7 = 0.175 and becomes 0.16, 0.1,
    // 0.07.
    return {hair.r * kDeepened, hair.g * kDeepened, std::max(hair.b, hair.g * kLeastBlue) * kDeepened};
}

/// Reads a style and two colours.
Drawing& Dress(Drawing& drawing, const Details& details, int first)
{
    // The colours stand right after the style, at `first + 1` and `first + 2`. A style that is
    // missing or out of range is drawn as 1.
    const int style = details.Number(first);
    return drawing.Let("pattern", style >= 1 && style <= Kit::kLastStyle ? style : 1)
        .Let("first", details.Ink(first + 1))
        .Let("second", details.Ink(first + 2));
}

std::string Portrait(const Details& details)
{
    using namespace AvatarManager;
    Drawing drawing;
    const int seed = details.Number(0);
    if (seed == AvatarSeed::kNoPortrait)
        return drawing.Svg("silhouette", kPortraitSize, kPortraitSize);

    const AvatarSeed parts = AvatarSeed::FromSeed(seed);
    const int gender = parts._genderID;
    const Colour skin = GetSkinColor(parts._skinColorID);
    // An id with a seed alone has no style here, nor has "7/cutout", whose second field is no
    // number; both read as 0 and wear the clothes of the seed.
    const bool inKit = details.Number(1) > 0;
    return Dress(drawing, details, 1)
        .Let("sex", gender == 0 ? "man" : "woman")
        .Let("age", parts._ageID == 0 ? "young" : "older")
        .Let("face", GetFace(parts._faceID, gender, parts._ageID))
        .Let("skin", skin)
        .Let("hair", HairAgainst(skin, GetHairColor(parts._hairColorID)))
        .Let("hairStyle", parts._hairStyleID % GetHairCount(gender))
        .Let("beard", parts._facialHairID)
        .Let("accessory", parts._accessoryID)
        .Let("clothes", inKit ? "kit" : std::to_string(parts._clothesID))
        .Let("backdrop", details.Has("cutout") ? "none" : "studio")
        .Let("lips", details.Has("talk") ? "talking" : "resting")
        .Let("lids", details.Has("blink") ? "shut" : "open")
        .Svg("portrait", kPortraitSize, kPortraitSize);
}

/// The numbers of outlines, fields and charges share no factor, so neighbouring designs differ in all three.
std::string Crest(const Details& details)
{
    const int design = details.Number(0);
    Drawing drawing;
    // With counts of 3, 4 and 5, design 7 takes outline 1, field 3 and charge 2, and a combination
    // comes back after 60 designs. The bound of 1 avoids a division by zero for a family with no
    // sketches.
    for (const std::string family : {"outline", "field", "charge"})
        drawing.Let(family, design % std::max(Sketchbook::CountOf(family), 1));
    return drawing.Let("first", details.Ink(1))
        .Let("second", LegibleOn(details.Ink(1), details.Ink(2)))
        .Svg(design == 0 ? "crest.neutral" : "crest", kSquare, kSquare);
}

std::string Shirt(const Details& details)
{
    Drawing drawing;
    return Dress(drawing, details, 0).Svg("shirt", kSquare, kSquare);
}

std::string Strip(const Details& details)
{
    Drawing drawing;
    // `Dress` has used fields 0 to 2, so the third colour is field 3.
    return Dress(drawing, details, 0).Let("third", details.Ink(3)).Svg("strip", 120, 180);
}

std::string Flag(const Details& details)
{
    return Drawing().Let("nation", details.Number(0)).Svg("flag", 90, 60);
}

std::string CompetitionEmblem(const Details& details)
{
    // `LegibleOn` serves as a test here: the second colour is kept, and the halo and panels change
    // instead. The green and red of ids in "I" have brightnesses of about 0.52 and 0.49, so they
    // fail it.
    const bool legible = LegibleOn(details.Ink(1), details.Ink(2)) == details.Ink(2);
    return Drawing()
        .Let("first", details.Ink(1))
        .Let("second", details.Ink(2))
        .Let("halo", legible ? "FFFFFF/0" : "FFFFFF")
        .Let("panels", legible ? "first" : "FFFFFF")
        .Svg("competition." + details.Word(0), kSquare, kSquare);
}

std::string Trophy(const Details& details)
{
    return Drawing()
        .Let("kind", details.Word(0))
        .Let("tier", details.Number(1))
        .Let("nation", details.Number(2))
        .Svg("trophy", kSquare, kSquare);
}

/// A sponsor's name is its brand and then its trade.
Drawing Brand(const Details& details)
{
    const std::span<const Sponsor> sponsors = SponsorshipManager::Sponsors();
    // A number outside the list draws the nearest sponsor, the first or the last.
    const Sponsor& sponsor = sponsors[std::clamp(details.Number(0), 0, Count(sponsors) - 1)];
    // A name of one word serves as both brand and trade; words between the first and the last are
    // not drawn.
    const std::vector<std::string> name = Split(sponsor.name, ' ');
    return Drawing()
        .Let("mark", std::string(sponsor.logo))
        .Let("first", Colour::Rgb(sponsor.colour))
        .Let("brand", name.front())
        .Let("trade", name.back());
}

std::string SponsorMark(const Details& details)
{
    return Brand(details).Svg("sponsor", kSquare, kSquare);
}

std::string SponsorHoarding(const Details& details)
{
    return Brand(details).Svg("hoarding", 3 * kSquare, kSquare);
}

// Takes details that it doesn't read, to fit the signature that `kPainters` holds.
std::string Logo(const Details&)
{
    return Drawing().Svg("logo", 4 * kSquare, kSquare);
}

// Each name must equal the text that `PictureOf` puts before the first slash.
constexpr std::pair<const char*, std::string (*)(const Details&)> kPainters[] = {
    {"portrait", Portrait}, {"crest", Crest},         {"shirt", Shirt},
    {"strip", Strip},       {"flag", Flag},           {"competition", CompetitionEmblem},
    {"trophy", Trophy},     {"sponsor", SponsorMark}, {"hoarding", SponsorHoarding},
    {"logo", Logo},
};

} // namespace

void Painters::AddAll()
{
    for (const auto& painter : kPainters)
        Pictures::AddPainter(painter.first,
                             [paint = painter.second](std::string_view id) { return paint(Details(id)); });
    // The captured pointer is to a string literal, so it outlives the registration.
    for (const char* name : {"icon", "coin", "points", "ball"})
        Pictures::AddPainter(name, [name](std::string_view) { return Drawing().Svg(name, kSquare, kSquare); });
}

std::string Painters::Icon()
{
    // Drawn directly and not through `Pictures`, so it does not depend on `AddAll`.
    return Drawing().Svg("icon", kSquare, kSquare);
}
