/*
 * Previews and applies kit colours by writing straight into the live data, keeping the starting
 * kit so that they can be put back. The home kit lies in the club, the away kit in the user's
 * message data.
 */
#include "game/career/KitChange.h"

#include "game/career/UserMessageData.h"
#include "game/core/World.h"

KitChange::KitChange(Club& club, bool homeKit)
    : editClub(&club), _homeKit(homeKit), _start(homeKit ? club.GetHomeKit() : club.GetAwayKit())
{
    // The round trip gives the colours the spelling that ColorToHex writes, and the line after the
    // loop puts the shirt's two back in that form.
    for (std::string* colour : {&_start.color1, &_start.color2, &_start.color3})
        *colour = Utils::ColorToHex(Utils::HexToColor(*colour));
    Try(_start);
}

std::string& KitChange::Shorts() const
{
    return _homeKit ? editClub->_color3 : UserMsgData().awayKitColor3;
}

void KitChange::Try(const Kit& kit) const
{
    (_homeKit ? editClub->_color1 : UserMsgData().awayKitColor1) = kit.color1;
    (_homeKit ? editClub->_color2 : UserMsgData().awayKitColor2) = kit.color2;
}

void KitChange::Apply(const Kit& kit) const
{
    Try(kit);
    Shorts() = kit.color3;
    (_homeKit ? editClub->_kitStyle : UserMsgData().awayKitStyle) = kit.style;
}

void KitChange::Back() const
{
    Try(_start);
    Shorts() = _start.color3;
}
