#pragma once

#include <span>

class Player;

/// `Player::UpdateValue` for each of the players in turn. What a valuation asks of a player's club is asked once for
/// the players of one club that follow each other, when the first of them needs it.
void UpdateValues(std::span<Player* const> players);
