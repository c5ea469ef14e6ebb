/*
 * Keeps the world's records in registries that look them up by id, with lists of plain pointers
 * beside them for walking through. The Add methods fill both together. Staff are also listed by
 * role, which GetStaffListForRole draws on; a later change of _position shows there only after
 * RebuildStaffLists.
 */
#include "game/core/DataManager.h"

#include "base/Enums.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/SaveWriter.h"
#include "game/core/Staff.h"

#include <algorithm>

DataManager::DataManager() = default;
DataManager::~DataManager() = default;

DataManager& DataManager::Instance()
{
    static DataManager instance;
    return instance;
}

Club& DataManager::AddClub(std::unique_ptr<Club> club)
{
    // Read before the move, since the order in which a call's arguments are evaluated is not
    // fixed.
    const int id = club->_clubID;
    return *Clubs.emplace_back(&_clubs.Add(id, std::move(club)));
}

Player& DataManager::AddPlayer(std::unique_ptr<Player> player)
{
    const int id = player->_pID;
    return *Players.emplace_back(&_players.Add(id, std::move(player)));
}

Staff& DataManager::AddStaff(std::unique_ptr<::Staff> staff)
{
    const int id = staff->_staffID;
    // Must precede the move below, which empties the pointer. StaffType::Max has no list.
    if (staff->_position != StaffType::Max)
        _staffOrdered[Index(staff->_position)].push_back(staff.get());
    return *Staff.emplace_back(&_staff.Add(id, std::move(staff)));
}

void DataManager::RebuildStaffLists()
{
    _staffOrdered = {};
    for (::Staff* staff : Staff) {
        if (staff->_position != StaffType::Max)
            _staffOrdered[Index(staff->_position)].push_back(staff);
    }
}

std::vector<Staff*> DataManager::GetStaffListForRole(StaffType role) const
{
    std::vector<::Staff*> candidates;
    // Candidates come grouped by role, in the order of the family's roles.
    for (const StaffType kindred : ::Staff::GetRolesOfFamily(role)) {
        std::ranges::copy_if(_staffOrdered[Index(kindred)], std::back_inserter(candidates),
                             [](const ::Staff* staff) { return staff->_clubID > kFreeRecordClub; });
    }
    return candidates;
}
