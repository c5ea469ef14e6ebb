#pragma once

#include "game/core/Country.h"

#include <string>

/// Fills the blank career record of a new game.
namespace UserCreation {

/// Gives the user his starting values, or those carried over from a restarted career, and opens the portrait editor.
void CreateUser(const std::string& firstName, const std::string& lastName, Country prefCountry,
                const std::string& nationality);
void SaveAvatar(int seed);

} // namespace UserCreation
