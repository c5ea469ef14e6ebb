/*
 * Changes a portrait by writing a new picture id, and reads it back by splitting that id at its
 * slashes. The setters that keep the face or the clothes first recover the fields from the current
 * picture, so they build on whatever was set last.
 */
#include "ui/Avatar.h"

#include "base/Strings.h"
#include "game/career/ZEFUser.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "ui/art/PictureOf.h"

// Handles are copied freely, so all that is known of a portrait is kept in its picture's id: "portrait/<seed>/...".

namespace {

constexpr size_t kSeedField = 1;

std::vector<std::string> FieldsOf(const Avatar& avatar)
{
    // A picture that is no portrait gives way to the silhouette's id, so the callers still find a
    // seed field.
    const std::string id = avatar.Node::GetText("picture");
    return Split(id.starts_with("portrait/") ? id : PictureOf::Portrait(AvatarSeed::kNoPortrait), '/');
}

int SeedOf(const Avatar& avatar)
{
    return ParseInt(FieldsOf(avatar).at(kSeedField)).value_or(AvatarSeed::kNoPortrait);
}

} // namespace

void Avatar::SetFromSeed(int seed) const
{
    SetPicture(PictureOf::Portrait(seed));
}

void Avatar::SetPlayerClothes(int style, Colour color1, Colour color2) const
{
    SetPicture(PictureOf::Portrait(SeedOf(*this), style, color1, color2));
}

void Avatar::Speak(bool speak) const
{
    if (Has("speaking"))
        Set("speaking", speak);
}

void Avatar::SetPlayer(const Player& player) const
{
    SetPicture(PictureOf::Portrait(player));
}

void Avatar::SetStaff(const Staff& staff) const
{
    SetFromSeed(staff._avatarID);
}

void Avatar::SetUser() const
{
    SetFromSeed(HasUser() ? User()._avatar : AvatarSeed::kNoPortrait);
}

AvatarSeed Avatar::GetParts() const
{
    return AvatarSeed::FromSeed(SeedOf(*this));
}

void Avatar::SetParts(const AvatarSeed& parts) const
{
    // Only the seed is replaced; the fields after it go back into the id as they were.
    std::vector<std::string> fields = FieldsOf(*this);
    fields.at(kSeedField) = std::to_string(parts.GetSeed());
    SetPicture(Join(fields, "/"));
}
