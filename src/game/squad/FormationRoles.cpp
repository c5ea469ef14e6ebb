#include "game/squad/FormationRoles.h"

#include "base/Lists.h"
#include "game/match/FormationManager.h"

std::vector<PlayingPosition> FirstStringRoles(FormationID formation)
{
    std::vector<PlayingPosition> roles(FormationManager::kSlots);
    for (int slot = 0; slot < FormationManager::kSlots; ++slot)
        roles[slot] = FormationManager::GetRoleForPos(formation, slot);
    return roles;
}

std::vector<PlayingPosition> ReserveRoles(FormationID formation)
{
    std::vector<PlayingPosition> roles;
    roles.reserve(FormationManager::kSlots);
    for (int slot = 0; slot < FormationManager::kSlots; ++slot) {
        const PlayingPosition role = FormationManager::GetRoleForPos(formation, slot);
        if (!Contains(roles, role))
            roles.insert(roles.end(), role == PlayingPosition::CB ? 2 : 1, role);
    }
    return roles;
}
