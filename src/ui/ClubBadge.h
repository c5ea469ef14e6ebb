#pragma once

#include "engine/Widgets.h"
#include "ui/art/PictureOf.h"

/// `Art`: a club's crest.
struct ClubBadge : Image {
    using Image::Image;

    /// Null gives a neutral crest.
    void SetBadge(const Club* club) const { SetPicture(PictureOf::Crest(club)); }
    /// `index` is a club's id, or a choice below `AvatarManager::kCrestDesigns`.
    void SetBadge(int index, Colour colour1, Colour colour2) const
    {
        SetPicture(PictureOf::Crest(index, colour1, colour2));
    }
};
