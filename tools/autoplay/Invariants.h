#pragma once

/// What must hold of the world between any two days. Each check throws `std::logic_error` at the first fault.
namespace Invariants {

/// Ids are unique, everyone is at one club, the leagues have their sizes, their tables agree with the results, no
/// figure is NaN, and no competitive match of more than a month ago is unplayed.
void CheckWorld();

/// After the season's last day: every competitive match has been played.
void CheckSeasonIsComplete();

} // namespace Invariants
