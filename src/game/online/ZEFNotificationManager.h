#pragma once

#include <string>

/// Reminders that ask the player to come back, and what waits for him when he has stayed away for long.
namespace ZEFNotificationManager {

enum class ZEFNotificationType {
    none,
    Return1,
    Return2,
    Return3,
    Return4,
    Return5,
    ReturnGame,
    ReturnLong1,
    ReturnLong2,
    ReturnLong3,
    ReturnBonus,
    ReturnIncident,
};

/// Empty for `ReturnGame` while the club has no next fixture.
std::string GetNotificationString(ZEFNotificationType notification);

/// Keeps the promise of each long reminder that has fallen due, once.
void CheckNotificationPrompts(int saveSlot);
/// Replaces every reminder by twelve for the coming six days and three for the fortnight.
void SetUpReturnNotifications(int saveSlot);
void ClearNotificationKeys(int saveSlot);

} // namespace ZEFNotificationManager
