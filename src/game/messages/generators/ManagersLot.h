#pragma once

struct ClubSituation;

// How the user's hold over the manager plays out, match by match.
namespace ManagersLot {

// Counts a match off the tactics forced on him and off his six-match target, and judges whichever has run its course.
void CountDownTrials(const ClubSituation& now);
// Adds up the director points spent on overruling him, until he threatens to quit and then does.
void ResentMeddling(const ClubSituation& now, int meddlingCost);

} // namespace ManagersLot
