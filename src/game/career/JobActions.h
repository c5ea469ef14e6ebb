#pragma once

#include "base/Event.h"

class Club;

/// What the user can do about his own job.
namespace JobActions {

/// He must see out the first days of a job.
constexpr int kDaysBeforeResigning = 90;

inline Event<> OnPlayerRoleChanged;

/// 0 once he may resign.
int DaysUntilHeCanResign();
/// Leaves the club at once. With another club to join, he keeps his job until its interview ends in a contract.
void ResignPressed(Club* resignToJoinClub, int term);

/// Has the board ask which way the club is to play.
void OnChangePhilosophy();
/// A director takes over the team, or a manager hands it back. A chairman stays what he is.
void OnToggleManagerRole();

} // namespace JobActions
