/*
 * Draws a picked player and dresses his portrait, in a nation's kit when a country is given.
 */
#include "screens/squad/InternationalPlayerMarker.h"

#include "game/core/Player.h"
#include "ui/art/AvatarManager.h"

void InternationalPlayerMarker::SetPlayer(Player& player) const
{
    Link(player);
    // Rounded down, so 79.9 shows as 79.
    _rating.SetRating(FloorToInt(player._overall));
    if (player._position == PlayingPosition::GK)
        _avatar.SetPlayerClothes(2, {0.5f, 0.5f, 0.5f}, {});
}

void InternationalPlayerMarker::SetPlayer(Country country, Player& player) const
{
    SetPlayer(player);
    const AvatarManager::InternationalKit kit = AvatarManager::GetInternationalKit(country);
    // The other overload has already put a goalkeeper in grey; skipping him here keeps it.
    if (player._position != PlayingPosition::GK)
        _avatar.SetPlayerClothes(kit.style, kit.color1, kit.color2);
}
