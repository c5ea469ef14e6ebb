/*
 * Answers which positions a formation needs for its eleven and for its reserves. The first request
 * for a formation within the enum's range builds tables for all such formations, and later ones
 * copy a row out; a value outside that range is worked out afresh on each call.
 */
#include "game/squad/FormationRoles.h"

#include "base/Enums.h"
#include "base/Lists.h"
#include "game/match/FormationManager.h"

#include <array>

namespace {

std::vector<PlayingPosition> WorkOutFirstStringRoles(FormationID formation)
{
    std::vector<PlayingPosition> roles(FormationManager::kSlots);
    for (int slot = 0; slot < FormationManager::kSlots; ++slot)
        roles[slot] = FormationManager::GetRoleForPos(formation, slot);
    return roles;
}

std::vector<PlayingPosition> WorkOutReserveRoles(FormationID formation)
{
    std::vector<PlayingPosition> roles;
    roles.reserve(FormationManager::kSlots);
    for (int slot = 0; slot < FormationManager::kSlots; ++slot) {
        const PlayingPosition role = FormationManager::GetRoleForPos(formation, slot);
        // A role is added at its first slot and skipped at later ones, so a formation with three
        // centre backs still yields two CB entries, and one with a single centre back also yields
        // two.
        if (!Contains(roles, role))
            roles.insert(roles.end(), role == PlayingPosition::CB ? 2 : 1, role);
    }
    return roles;
}

/// The roles of every formation, worked out once: clubs ask for them at every review of their squad.
struct RoleTables {
    static constexpr auto kFormations = static_cast<std::size_t>(Index(FormationID::Count));
    std::array<std::vector<PlayingPosition>, kFormations> firstString, reserves;

    RoleTables()
    {
        for (std::size_t index = 0; index < kFormations; ++index) {
            const auto formation = static_cast<FormationID>(index);
            firstString[index] = WorkOutFirstStringRoles(formation);
            reserves[index] = WorkOutReserveRoles(formation);
        }
    }

    static const RoleTables& Get()
    {
        // Built on the first call and kept until the program ends, so a later change in what
        // GetRoleForPos returns would not show here.
        static const RoleTables tables;
        return tables;
    }
    // Guards the array index: negative values and Count or above must not reach the tables.
    static bool Holds(FormationID formation) { return formation >= FormationID{} && formation < FormationID::Count; }
};

} // namespace

std::vector<PlayingPosition> FirstStringRoles(FormationID formation)
{
    return RoleTables::Holds(formation) ? RoleTables::Get().firstString[Index(formation)]
                                        : WorkOutFirstStringRoles(formation);
}

std::vector<PlayingPosition> ReserveRoles(FormationID formation)
{
    return RoleTables::Holds(formation) ? RoleTables::Get().reserves[Index(formation)] : WorkOutReserveRoles(formation);
}
