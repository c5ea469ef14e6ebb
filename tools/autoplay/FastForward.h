#pragma once

#include "base/Date.h"

#include <functional>

/// Brings a career to the day that a test or a tour is about, with as little fuss as possible.
namespace FastForward {

/// Steps frames until the condition holds, and throws if it never does.
void RunUntil(const std::function<bool()>& done);

/// Runs the real day loop. Mails are thrown away unanswered and the user's matches are played unwatched.
/// The season's end moves the calendar by several days at once. With `saving`, the career is saved where a player's
/// is: after each of the user's matches, and wherever the calendar asks for a save.
void To(Date date, bool saving = false);

} // namespace FastForward
