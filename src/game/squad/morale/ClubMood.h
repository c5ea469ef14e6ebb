#pragma once

#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/squad/SquadController.h"
#include "game/squad/morale/MoraleManager.h"
#include "game/squad/staff/StaffController.h"

#include <type_traits>

/// Moves the morale of a whole group at a club, with its manager as everybody's reference.
/// A change is a number of points, or a function that gives them for each person.
class ClubMood {
public:
    explicit ClubMood(Club& forClub) : club(forClub), manager(forClub.GetManager()) {}

    void MoveManager(auto change) const
    {
        if (manager)
            MoraleManager::UpdateStaffMorale(manager, manager, PointsFor(*manager, change));
    }

    void MoveOtherStaff(auto change) const
    {
        for (Staff* staff : club.Staffing().GetAllStaff())
            if (staff && staff != manager)
                MoraleManager::UpdateStaffMorale(staff, manager, PointsFor(*staff, change));
    }

    /// The manager goes first, since his morale caps the others'.
    void MoveStaff(auto change) const
    {
        MoveManager(change);
        MoveOtherStaff(change);
    }

    void MovePlayers(auto change, const Player* except = nullptr) const
    {
        for (Player* player : club.Squad().allPlayers)
            if (player != except)
                MoraleManager::UpdatePlayersMorale(player, manager, PointsFor(*player, change));
    }

    void MoveEverybody(auto change, const Player* except = nullptr) const
    {
        MoveStaff(change);
        MovePlayers(change, except);
    }

private:
    static float PointsFor(const auto& person, auto change)
    {
        if constexpr (std::is_arithmetic_v<decltype(change)>)
            return static_cast<float>(change);
        else
            return change(person);
    }

    Club& club;
    Staff* manager;
};
