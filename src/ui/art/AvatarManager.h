#pragma once

#include "base/Colour.h"
#include "game/clubs/Crests.h"
#include "game/core/Country.h"

/// What the library of portraits, crests and national colours holds. A gender is 0 for a man and 1 for a woman.
namespace AvatarManager {

constexpr int kSkinColours = 9;
constexpr int kHairColours = 9;
/// Every outline with every field and every charge.
constexpr int kAllCrestDesigns = Crests::kDesigns;
/// Those that the founder of a club chooses from.
constexpr int kCrestDesigns = 360;

/// The young faces, and then as many older ones.
constexpr int GetFaceCount(int genderID)
{
    return genderID == 0 ? 32 : 16;
}

constexpr int GetHairCount(int genderID)
{
    return genderID == 0 ? 64 : 32;
}

constexpr int GetClothesCount(int /*genderID*/)
{
    return 8;
}

/// The last stands for none.
constexpr int GetFacialHairCount()
{
    return 8;
}

/// The last stands for none.
constexpr int GetAccessoryCount()
{
    return 8;
}

/// A face's place among those of its gender.
constexpr int GetFace(int id, int genderID, int ageID)
{
    const int perBand = GetFaceCount(genderID) / 2;
    return id % perBand + (ageID == 1 ? perBand : 0);
}

/// Ids wrap around; a negative one gives pure blue.
Colour GetSkinColor(int id);
Colour GetHairColor(int id);

/// Clubs share the designs from 1 up in turn. Design 0 is the free agents'.
int GetClubBadge(int clubID);

/// The country's place among the fourteen that have leagues, flags and trophies; -1 for any other.
int GetCountryBadge(Country country);

struct InternationalKit {
    int style; ///< As `Avatar::SetPlayerClothes` takes it.
    Colour color1, color2;
};
InternationalKit GetInternationalKit(Country country);

} // namespace AvatarManager
