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

    /// The asking price to the nearest 50, as `RoundTransferFee` has it.
    int GetActualTransferFee() const;
    /// To the nearest multiple of 50, halves to the even multiple, with no least price: 125 is 100, 175 is 200 and
    /// 20 is nothing. An asking price keeps the figure that the user chose, where a fee on the table is rounded to a
    /// significant figure.
    static int RoundTransferFee(int fee);
    /// Lists him, for his valuation at most, if the squad can spare him.
    void OnAccept() const;
    /// Sounds other clubs out without listing him.
    void OnOfferToClubs() const;
};
