#pragma once

#include "base/Date.h"

#include <functional>

/// Brings a career to the day that a test or a tour is about, with as little fuss as possible.
namespace FastForward {

/// Steps frames until the condition holds, and throws if it never does.
void RunUntil(const std::function<bool()>& done);

/// Runs the real day loop. Mails are thrown away unanswered and the user's matches are played unwatched.
/// The season's end moves the calendar by several days at once.
void To(Date date);

} // namespace FastForward
