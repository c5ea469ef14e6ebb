/*
 * Forwards the short functions for the loaded world to DataManager and DateManager and keeps no
 * state of its own. The message and morale data are reached through User(), so they fail as it
 * does without a career.
 */
#include "game/core/World.h"

#include "game/calendar/DateManager.h"
#include "game/career/ZEFUser.h"
#include "game/core/DataManager.h"

#include <stdexcept>

bool HasUser()
{
    return DataManager::Instance().CurrentUser != nullptr;
}

ZEFUser& User()
{
    ZEFUser* user = DataManager::Instance().CurrentUser.get();
    // A reference cannot be null, so a missing career is thrown; code that may run without one
    // asks HasUser() first.
    if (!user)
        throw std::logic_error("No career is loaded");
    return *user;
}

UserMessageData& UserMsgData()
{
    return User().userMessageData;
}

UserMoraleData& UserMorale()
{
    return User().userMoraleData;
}

Date Today()
{
    return DateManager::GetDate();
}

Player* FindPlayer(int playerID)
{
    return DataManager::Instance().FindPlayer(playerID);
}

Staff* FindStaff(int staffID)
{
    return DataManager::Instance().FindStaff(staffID);
}

Club* FindClub(int clubID)
{
    return DataManager::Instance().FindClub(clubID);
}

const std::vector<Club*>& AllClubs()
{
    return DataManager::Instance().Clubs;
}

const std::vector<Player*>& AllPlayers()
{
    return DataManager::Instance().Players;
}

const std::vector<Staff*>& AllStaff()
{
    return DataManager::Instance().Staff;
}
