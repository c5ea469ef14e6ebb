#pragma once

#include <functional>

/// Leave to write to the device's shared storage. A desktop gives it unasked; a phone's start-up code says otherwise.
namespace Permissions {

inline std::function<bool()> HasStorage = [] { return true; };
/// Puts the system's own question to the user, and returns without waiting for his answer.
inline std::function<void()> RequestStorage = [] {};

} // namespace Permissions
