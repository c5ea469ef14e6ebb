#pragma once

#include "base/Colour.h"
#include "game/core/Country.h"

class Club;
class Player;
struct Kit;

/// The ids of the game's pictures, for `Image::SetPicture` or a layout's own property. An id is empty where there is
/// no such picture.
namespace PictureOf {

std::string Portrait(int seed);
/// In a football shirt, whose style is a `Kit`'s plus one; 0 is plain white.
std::string Portrait(int seed, int style, Colour color1, Colour color2);
std::string Portrait(const Player& player);
/// A portrait with nothing behind it.
inline std::string CutOut(const std::string& portrait)
{
    return portrait + "/cutout";
}

std::string Crest(const Club* club);
std::string Crest(int index, Colour colour1, Colour colour2);

/// Styles from 1: plain, stripes, hoops, contrasting sleeves, halves, quarters, sash.
std::string Shirt(int style, Colour color1, Colour color2);
std::string Shirt(const Kit& kit);
/// With shorts and socks.
std::string Strip(const Kit& kit);

std::string Flag(Country country);
std::string Competition(std::string_view compID);

/// Tiers count from 1. Those of `Country::Max` are the two European cups, the South American one and the award for
/// one person.
std::string Trophy(Country country, bool league, int tier);
std::string Trophy(const std::string& compID);

std::string SponsorMark(int sponsor);
std::string SponsorHoarding(int sponsor);

} // namespace PictureOf
