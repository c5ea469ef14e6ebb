/*
 * Finds a message's speaker from its ids and names the fields that are saved; the cached pointers
 * are not among them.
 */
#include "game/messages/advisor/TickerTapeEntry.h"

#include "base/JsonIo.h"
#include "game/core/World.h"

// A speaker set through `SetMsgStaff` wins over the id. A lookup that finds nobody is not
// remembered and runs again at the next call.
Staff* TickerTapeEntry::GetMsgStaff() const
{
    if (!staff)
        staff = GetStaff(staffID);
    return staff;
}

Player* TickerTapeEntry::GetMsgPlayer() const
{
    if (!player)
        player = GetPlayer(playerID);
    return player;
}

Club* TickerTapeEntry::GetMsgClub() const
{
    if (!club)
        club = GetClub(clubID);
    return club;
}

Staff* TickerTapeEntry::GetStaff(int id)
{
    // The -1 of a message without such a speaker stops here and is not looked up.
    return id < 0 ? nullptr : FindStaff(id);
}

Player* TickerTapeEntry::GetPlayer(int id)
{
    return id < 0 ? nullptr : FindPlayer(id);
}

Club* TickerTapeEntry::GetClub(int id)
{
    return id < 0 ? nullptr : FindClub(id);
}

void TickerTapeEntry::Fields(JsonIo& io)
{
    io.TypeName("TickerTapeEntry");
    io.Member("staffID", staffID);
    io.Member("playerID", playerID);
    io.Member("clubID", clubID);
    io.Member("agent", agent);
    io.Member("panelType", panelType);
    io.Member("backBtnText", backBtnText);
    io.Member("advanceBtnText", advanceBtnText);
    io.Member("delay", delay);
    io.Member("param1", param1);
    io.Member("param2", param2);
    io.Member("param3", param3);
    io.Member("showInstQuit", showInstQuit);
}
