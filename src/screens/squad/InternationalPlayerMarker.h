#pragma once

#include "screens/squad/PlayerLine.h"

/// `squad/InternationalMarker`: a player who has been picked for something. A goalkeeper wears grey.
struct InternationalPlayerMarker : PlayerLine {
    /// In his club's shirt.
    void SetPlayer(Player& player) const;
    void SetPlayer(Country country, Player& player) const;
};
