#pragma once

#include "game/squad/talks/Haggle.h"

class Player;

/// The asking price for one of the user's players, and the two ways to put him up for sale.
class PlayerListing {
public:
    /// Starts at his valuation.
    explicit PlayerListing(Player& listed);

    Player& player;
    Haggle transferFee;

    /// To the nearest 50.
    int GetActualTransferFee() const;
    /// Lists him, for his valuation at most, if the squad can spare him.
    void OnAccept() const;
    /// Sounds other clubs out without listing him.
    void OnOfferToClubs() const;
};
