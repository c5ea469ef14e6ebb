/*
 * Writes picture ids: a painter's name, then its fields, parted by slashes. Game objects such as
 * players, clubs and kits are first reduced to numbers and colours, and most of their overloads
 * pass these on to the plainer ones. The checks for a known sponsor, country, competition or tier
 * happen here, and an empty id is the answer when they fail. Nothing is drawn, so equal arguments
 * simply give equal text.
 */
#include "ui/art/PictureOf.h"

#include "base/Lists.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/SponsorshipManager.h"
#include "game/core/Player.h"
#include "game/core/World.h"
#include "game/rewards/Reward.h"
#include "ui/art/AvatarManager.h"

#include <fmt/format.h>

using Utils::ColorToHex;
using Utils::HexToColor;

namespace {

constexpr Colour kWhite{1, 1, 1};
constexpr Colour kGrey{0.5f, 0.5f, 0.5f};

constexpr int kWorldTrophies = 4;
constexpr int kLeagueTrophies = 7;
constexpr int kCupTrophies = Reward::TrophyArt::kSuperCupTier;

/// The colours of the competitions whose ids begin so. The first row that fits counts.
struct Livery {
    std::string_view prefix;
    uint32_t background, foreground;
};

// Order matters: "SC" must stand before "S", which fits the same ids. The empty prefix must come
// last, as it fits every id; it also guarantees that the search in `Competition` finds a row to
// dereference.
constexpr Livery kLiveries[] = {
    {"A", 0x7BA8D1, 0xFFFFFF}, {"B", 0x008F3C, 0xEEC84C}, {"E", 0xE60031, 0xFFFFFF}, {"G", 0xE60031, 0xFFFFFF},
    {"T", 0xE60031, 0xFFFFFF}, {"F", 0x446482, 0xFFFFFF}, {"I", 0x54A45B, 0xDA5650}, {"M", 0x229D45, 0xFFFFFF},
    {"N", 0xFE652B, 0xFFFFFF}, {"P", 0xBD0026, 0x219A43}, {"R", 0xE60031, 0x312EED}, {"SC", 0x01009A, 0xFFFFFF},
    {"S", 0xFFFF48, 0xCC2C2B}, {"U", 0x00005A, 0xFFFFFF}, {"", 0x446482, 0xFFFFFF},
};
constexpr Livery kFriendlyLivery{"", 0xFFFFFF, 0xFF0000};

constexpr int kLeagueBadge = 0;
constexpr int kLastCupBadge = 4;
constexpr int kFirstContinentalBadge = 5;
constexpr int kMainCupBadge = 1;
// The place in this list is added to `kFirstContinentalBadge`, so "COPA_1" has badge 5 + 2 = 7. A
// new cup goes at the end, or the others change badges.
constexpr std::string_view kContinentalCups[] = {"UEFA_1", "UEFA_2", "COPA_1"};

/// An id's length tells the kind of competition, and a cup's first digit tells which cup it is.
std::optional<int> BadgeOf(std::string_view compID)
{
    // The empty id falls to the default case and has no badge.
    switch (compID.size()) {
    case 1:
    case 3:
    case 5: return kLeagueBadge;
    case 2: return kMainCupBadge;
    case 4:
        // Only the first digit counts, wherever it stands among the four characters. Without a
        // digit, or with one outside 1 to 4, there is no badge.
        if (const size_t digit = compID.find_first_of("0123456789"); digit != compID.npos) {
            if (const int cup = compID[digit] - '0'; cup >= 1 && cup <= kLastCupBadge)
                return cup;
        }
        return std::nullopt;
    default:
        if (const int cup = IndexOf(kContinentalCups, compID); cup >= 0)
            return kFirstContinentalBadge + cup;
        return std::nullopt;
    }
}

std::string SponsorPicture(std::string_view painter, int sponsor)
{
    // Checked here because the painter would clamp a wrong number and show another sponsor.
    const bool known = sponsor >= 0 && sponsor < Count(SponsorshipManager::Sponsors());
    return known ? fmt::format("{}/{}", painter, sponsor) : "";
}

} // namespace

std::string PictureOf::Portrait(int seed)
{
    return fmt::format("portrait/{}", seed);
}

std::string PictureOf::Portrait(int seed, int style, Colour color1, Colour color2)
{
    // Must come before the colours are written, as it replaces both of them.
    if (style < 1)
        color1 = color2 = kWhite;
    // Style 3 is written as 2, while 0 and 1 both become 1. The field is thus above 0, which is
    // what makes the painter put the portrait in a kit.
    return fmt::format("portrait/{}/{}/{}/{}", seed, std::max(style - 1, 1), ColorToHex(color1), ColorToHex(color2));
}

std::string PictureOf::Portrait(const Player& player)
{
    return Portrait(player._avatarID, player.GetKitStyle(), player.GetKitColor(1), player.GetKitColor(2));
}

std::string PictureOf::Crest(const Club* club)
{
    if (!club)
        return Crest(kFreeAgentClub, kWhite, kGrey);
    // A custom club wears the badge that the user chose, and `User` is asked only once there is
    // one. `Crest` then maps either number through `GetClubBadge`.
    const int index = HasUser() && club->IsCustomClub() ? User()._clubBadge : club->_clubID;
    return Crest(index, HexToColor(club->_color1), HexToColor(club->_color2));
}

std::string PictureOf::Crest(int index, Colour colour1, Colour colour2)
{
    return fmt::format("crest/{}/{}/{}", AvatarManager::GetClubBadge(index), ColorToHex(colour1), ColorToHex(colour2));
}

std::string PictureOf::Shirt(int style, Colour color1, Colour color2)
{
    return fmt::format("shirt/{}/{}/{}", style, ColorToHex(color1), ColorToHex(color2));
}

std::string PictureOf::Shirt(const Kit& kit)
{
    return Shirt(kit.style, HexToColor(kit.color1), HexToColor(kit.color2));
}

std::string PictureOf::Strip(const Kit& kit)
{
    // A trip through `Colour` gives each text one form: "#12ab56" becomes "12AB56", and an
    // unreadable or empty text the code of a grey, so no field is left blank.
    const auto clean = [](const std::string& hex) { return ColorToHex(HexToColor(hex)); };
    return fmt::format("strip/{}/{}/{}/{}", kit.style, clean(kit.color1), clean(kit.color2), clean(kit.color3));
}

std::string PictureOf::Flag(Country country)
{
    const int index = AvatarManager::GetCountryBadge(country);
    return index < 0 ? "" : fmt::format("flag/{}", index);
}

std::string PictureOf::Competition(std::string_view compID)
{
    const std::optional<int> badge = BadgeOf(compID);
    if (!badge)
        return {};
    const auto fits = [compID](const Livery& row) { return compID.starts_with(row.prefix); };
    // An id of one character never reaches the table, though a row there would fit it.
    const Livery& livery = compID.size() == 1 ? kFriendlyLivery : *std::ranges::find_if(kLiveries, fits);
    // Six digits with leading zeros, as 0x01009A must be written "01009A": `HexToColor` reads a
    // shorter text as grey.
    return fmt::format("competition/{}/{:06X}/{:06X}", *badge, livery.background, livery.foreground);
}

std::string PictureOf::Trophy(Country country, bool league, int tier)
{
    // The world's trophies ignore `league` and have a nation of 0. This must come before the badge
    // lookup, since `Max` stands for no single country here.
    if (country == Country::Max)
        return tier >= 1 && tier <= kWorldTrophies ? fmt::format("trophy/world/{}/0", tier) : "";
    const int nation = AvatarManager::GetCountryBadge(country);
    // The upper limit depends on the kind. A league's tier 2 for a country with badge 12 gives
    // "trophy/league/2/12".
    if (nation < 0 || tier < 1 || tier > (league ? kLeagueTrophies : kCupTrophies))
        return {};
    return fmt::format("trophy/{}/{}/{}", league ? "league" : "cup", tier, nation);
}

std::string PictureOf::Trophy(const std::string& compID)
{
    const std::optional<Reward::TrophyArt> art = Reward::TrophyOf(compID);
    return art ? Trophy(art->country, art->isLeague, art->tier) : "";
}

std::string PictureOf::SponsorMark(int sponsor)
{
    return SponsorPicture("sponsor", sponsor);
}

std::string PictureOf::SponsorHoarding(int sponsor)
{
    return SponsorPicture("hoarding", sponsor);
}
