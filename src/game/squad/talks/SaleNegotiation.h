#pragma once

#include "game/squad/talks/Haggle.h"

#include <memory>
#include <string>

class Club;
class Mail;
class Player;

/// The haggle over another club's bid for one of the user's players. It ends by using up the bid's mail.
class SaleNegotiation {
public:
    enum class TransferOfferState {
        makeInitialOffer,
        improveOffer,
        ultimatum,
        withdraw,
        feeAgreed,
        requestFeeAgreed,
        requestFeeRejected,
    };

    /// The mail's values are the bidder's valuation, the wage it offers the player and its opening style.
    SaleNegotiation(Player& target, Club& biddingClub, std::shared_ptr<Mail> mail);

    Player& player;
    Club& bidder;
    Haggle currentBid;       ///< The sum on the table, which the user can move to name his own fee.
    int lastOfferAmount = 0; ///< The bidder's latest.
    int fullOffer = 0;       ///< What the player is really worth to the bidder.
    int maxBids = 0;

    TransferOfferState State() const { return currentState; }
    const std::string& Speech() const { return displayText; }
    bool CanAdjust() const { return currentState <= TransferOfferState::improveOffer; }
    bool CanReject() const { return currentState <= TransferOfferState::ultimatum; }
    bool IsFinished() const { return _finished; }
    int GetActualOffer() const;
    /// What the bidder last said he would pay: his own bid, or the user's fee once he has agreed to it.
    int LatestBid() const
    {
        return currentState == TransferOfferState::requestFeeAgreed ? GetActualOffer() : lastOfferAmount;
    }

    void StepOffer(int direction);
    /// Asks for the sum on the table.
    void OnRequestFee();
    void OnReject();
    /// Takes the bidder's own figure or, once the haggling is over, carries out its result.
    void OnAccept();

private:
    void SetupState(TransferOfferState state);
    std::string Words() const;
    TransferOfferState AnswerRequest() const;
    bool IsFreeToLeave() const;
    bool AcceptsWage() const;
    void ManagerComplains() const;
    void DoAccept() const;
    void LetBoardDecide() const;

    std::shared_ptr<Mail> offerMail;
    int wage = 0;
    int term = 0;
    int currentBidNumber = 1;
    TransferOfferState currentState = TransferOfferState::makeInitialOffer;
    std::string displayText;
    bool _finished = false;
};
