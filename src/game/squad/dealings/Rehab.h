#pragma once

class Player;

/// Buying an injured player's early return.
namespace Rehab {

/// So nearly fit that he can be talked into playing, and needs no clinic.
bool NeedsOnlyPersuading(const Player& player);
/// False, with nothing spent, when it is too dear.
bool Buy(Player& player);

} // namespace Rehab
