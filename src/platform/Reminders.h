#pragma once

#include "platform/Clock.h"

#include <functional>
#include <string>

/// Local notifications. The schedule is stored in the data folder, and is looked at while the game runs.
namespace Reminders {

/// In place of any with the same id.
void Schedule(int id, const std::string& text, Clock::Time due);
void CancelAll();
/// Stores the changes. A failure is only logged.
void Commit();

/// Takes those that have fallen due off the schedule, and shows the latest of them.
void ShowDue(const std::function<void(const std::string& text)>& show);

/// Shows a notification where the desktop has a way to.
void NotifyDesktop(const std::string& text);

} // namespace Reminders
