/*
 * Answers from constant tables which colour, badge or national kit belongs to an id or a country.
 * Position carries the meaning: ids index the colour tables, and a nation's row number is its
 * badge, by which `GetInternationalKit` then finds the kit.
 */
#include "ui/art/AvatarManager.h"

#include "base/Lists.h"
#include "game/core/World.h"

namespace {

constexpr Colour kSkin[AvatarManager::kSkinColours] = {
    Colour::Rgb(0xFCD3B3), Colour::Rgb(0xFDCE96), Colour::Rgb(0xEABB84), Colour::Rgb(0xDBA583), Colour::Rgb(0xC48566),
    Colour::Rgb(0xA86D4F), Colour::Rgb(0xA36043), Colour::Rgb(0x763C24), Colour::Rgb(0x512617),
};

constexpr Colour kHair[AvatarManager::kHairColours] = {
    {0.96f, 0.96f, 0.96f}, {0.75f, 0.71f, 0.68f},  {0.88f, 0.76f, 0.58f}, {0.74f, 0.62f, 0.40f}, {0.70f, 0.44f, 0.31f},
    {0.49f, 0.29f, 0.17f}, {0.41f, 0.26f, 0.016f}, {0.33f, 0.20f, 0.10f}, Colour::Rgb(0x0B0802),
};

constexpr Colour kNoSuchColour{0, 0, 1};

struct Nation {
    Country country;
    int kitStyle;
    uint32_t shirt, pattern;
};

// The order is part of the result, since a row inserted or moved changes the badge numbers after
// it. Brazil, in the second row, has badge 1.
constexpr Nation kNations[] = {
    {Country::Argentina, 3, 0xFFFFFF, 0x6EA7D5}, {Country::Brazil, 2, 0xF3CE38, 0x1A8A41},
    {Country::England, 2, 0xFFFFFF, 0x252B3B},   {Country::France, 4, 0x4C4D75, 0x3058AB},
    {Country::Germany, 2, 0xF2F2F2, 0x000000},   {Country::Italy, 2, 0x034A8F, 0xFFFFFF},
    {Country::Mexico, 2, 0x1E592C, 0xE9E9EB},    {Country::Netherlands, 2, 0xFF6D3C, 0x000B02},
    {Country::Portugal, 2, 0xBF011D, 0x009461},  {Country::Russia, 2, 0xDD010F, 0xFFFDFD},
    {Country::Scotland, 2, 0x273C57, 0xFFFFFF},  {Country::Spain, 2, 0xE12E3B, 0xE3AD17},
    {Country::Turkey, 2, 0xF6F6F6, 0xBE0029},    {Country::US, 2, 0xF3F5F5, 0x282E56},
};
constexpr Nation kAnyOtherNation{Country::Max, 2, 0xFFFFFF, 0x000000};

} // namespace

Colour AvatarManager::GetSkinColor(int id)
{
    // Id 10 wraps to entry 1. Negative ids are caught first, because the remainder of -1 is -1,
    // which would index before the table.
    return id < 0 ? kNoSuchColour : kSkin[id % kSkinColours];
}

Colour AvatarManager::GetHairColor(int id)
{
    return id < 0 ? kNoSuchColour : kHair[id % kHairColours];
}

int AvatarManager::GetClubBadge(int clubID)
{
    return Crests::DesignOf(clubID);
}

int AvatarManager::GetCountryBadge(Country country)
{
    const Nation* nation = FindRow(kNations, &Nation::country, country);
    return nation ? static_cast<int>(nation - kNations) : -1;
}

AvatarManager::InternationalKit AvatarManager::GetInternationalKit(Country country)
{
    const int index = GetCountryBadge(country);
    // The -1 of a country without a row must not reach the table, so it selects the white and
    // black fallback.
    const Nation& nation = index < 0 ? kAnyOtherNation : kNations[index];
    return {nation.kitStyle, Colour::Rgb(nation.shirt), Colour::Rgb(nation.pattern)};
}
