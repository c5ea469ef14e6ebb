/*
 * Draws an advice entry either as a player whose card opens his profile, or as an empty place
 * whose tap opens the transfer market for the wanted role.
 */
#include "screens/squad/PlayerAdvice_Display.h"

#include "base/Enums.h"
#include "game/Presenter.h"
#include "game/core/Player.h"

void PlayerAdvice_Display::SetPlayer(const SquadNeeds::Entry& place) const
{
    Set("filled", place.player != nullptr);
    Set("advice", EnumName<SquadNeeds::ManagerAdvice::None>(place.advice));
    Set("urgency", place.upgradePriority);
    if (place.player) {
        Link(*place.player);
        // Replaces the rounded rating that Link has just drawn: 79.8 shows as 79 here.
        _rating.SetRating(FloorToInt(place.player->_overall));
        Put("shirt", place.player->_shirtNumber);
        return;
    }
    _avatar.SetNullAvatar();
    _name.SetText("?");
    _position.SetPlayingPosition(place.role);
    OnClick(
        [role = place.role] { Presenter::Current().Open({.screen = Screen::TransferMarket, .value = Index(role)}); });
}

void PlayerAdvice_Display::SetPlayer(Player& player) const
{
    // The role is read only for an empty place, so Count merely fills the field.
    SetPlayer({&player, PlayingPosition::Count, 0, SquadNeeds::StarOrNone(player)});
}
