#pragma once

#include "game/core/Country.h"

#include <string>
#include <string_view>

/// Fills the blank career record of a new game.
namespace UserCreation {

/// Gives the user his starting values, or those carried over from a restarted career, and opens the portrait editor.
void CreateUser(const std::string& firstName, const std::string& lastName, Country prefCountry,
                const std::string& nationality);
void SaveAvatar(int seed);

/// The portrait's gender (0 a man, 1 a woman) that a first name suggests: a woman's for a name that our lists know
/// as a woman's, a man's for any other.
int PortraitGenderFor(std::string_view firstName);

} // namespace UserCreation
