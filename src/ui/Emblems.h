#pragma once

#include "engine/Widgets.h"
#include "ui/art/PictureOf.h"

// Handles for the kit's `Art`. Pictures that never change are named in the layout instead: `picture: "logo"` (4 to 1),
// "icon", "coin", "points" or "ball".

/// 3 to 2.
struct Flag : Image {
    using Image::Image;

    /// Hides the item unless the country is one of the fourteen that have leagues.
    void SetCountry(Country country) const
    {
        const std::string picture = PictureOf::Flag(country);
        SetPicture(picture);
        SetVisible(!picture.empty());
    }
};

struct CompetitionBadge : Image {
    using Image::Image;

    void SetCompetition(std::string_view compID) const { SetPicture(PictureOf::Competition(compID)); }
};

struct TrophyImage : Image {
    using Image::Image;

    /// See `PictureOf::Trophy`.
    void SetTrophy(Country country, bool league, int tier) const
    {
        SetPicture(PictureOf::Trophy(country, league, tier));
    }
    void SetCompetition(const std::string& compID) const { SetPicture(PictureOf::Trophy(compID)); }
};

struct KitImage : Image {
    using Image::Image;

    /// Shirt, shorts and socks, 2 to 3.
    void SetKit(const Kit& kit) const { SetPicture(PictureOf::Strip(kit)); }
    /// The shirt alone, square.
    void SetShirt(const Kit& kit) const { SetPicture(PictureOf::Shirt(kit)); }
    void SetShirt(int style, Colour color1, Colour color2) const
    {
        SetPicture(PictureOf::Shirt(style, color1, color2));
    }
};

/// Sponsors go by their index in the catalogue; any other number shows nothing.
struct SponsorLogo : Image {
    using Image::Image;

    /// Its mark on a square.
    void SetSponsor(int sponsor) const { SetPicture(PictureOf::SponsorMark(sponsor)); }
    /// Its mark and name on a board, 3 to 1.
    void SetHoarding(int sponsor) const { SetPicture(PictureOf::SponsorHoarding(sponsor)); }
};
