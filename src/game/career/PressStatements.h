#pragma once

#include <vector>

enum class PressStatement { TargetsWillBeHit, ManagerDoingGood, PosNotAcceptable, StaffStrong, SquadBelief };

/// What the user can tell the papers, for director points, to steer the mood around his club.
namespace PressStatements {

/// Those that suit the club's situation and have not been made too lately. None without a club.
std::vector<PressStatement> Offered();
int Cost(PressStatement statement);
/// False, with nothing changed, when it is not on offer or the points do not suffice.
bool Make(PressStatement statement);

} // namespace PressStatements
