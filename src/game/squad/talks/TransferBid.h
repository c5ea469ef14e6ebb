#pragma once

#include "game/squad/talks/Haggle.h"

#include <string>

class Player;

/// The user's haggle with the club that owns a player. An agreed fee goes to the player's agent, who answers by mail.
/// The user must have a club.
class TransferBid {
public:
    enum class TransferOfferState {
        makeInitialOffer,
        improveOffer,
        finalOffer,
        ultimatum,
        ultimatumStarPlayer,
        feeAgreed,
        agentRejected, ///< The seller's figure is beyond the user's means.
    };

    /// A start value of -1 opens at the player's valuation.
    explicit TransferBid(Player& target, int startValue = -1);

    Player& player;
    Haggle offer;

    TransferOfferState State() const { return currentState; }
    std::string Speech() const;
    bool CanAdjust() const { return currentState <= TransferOfferState::improveOffer; }
    /// There is a bid to submit or a figure to accept.
    bool IsOpen() const { return !_blocked && currentState < TransferOfferState::feeAgreed; }
    /// The board has refused the money, which ends the talks.
    bool WasBlocked() const { return _blocked; }
    int GetActualOffer() const;
    /// The balance for a chairman, and for anybody else what is left of the transfer budget.
    static int AvailableFunds();

    void StepOffer(int direction);
    /// Submits the bid, or accepts the seller's figure.
    void OnAccept();
    /// Walking away from an ultimatum ends the bidding for this window.
    void OnBack() const;

private:
    int GetFinalOfferAmount(int lastOffer) const;
    int GetMinUltimatumFee() const;
    void NameFigure(TransferOfferState state, int figure);
    void Block();

    TransferOfferState currentState = TransferOfferState::makeInitialOffer;
    bool _blocked = false;
};
