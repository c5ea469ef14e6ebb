/*
 * Turns a player, a staff member or a club into a request to the current `Presenter`, which
 * carries a club by pointer, not as a copy.
 */
#include "screens/Links.h"

#include "game/Presenter.h"
#include "game/messages/MessageSubjects.h"

void Links::OpenPlayer(Player& player)
{
    Presenter::Current().Open(PlayerCardOf(player));
}

void Links::OpenStaff(Staff& staff)
{
    Presenter::Current().Open(StaffCardOf(staff));
}

void Links::OpenClub(Club& club)
{
    Presenter::Current().Open({.screen = Screen::ClubOverview, .club = &club});
}

void Links::OpenSquad(Club& club)
{
    Presenter::Current().Open({.screen = Screen::Squad, .club = &club});
}
