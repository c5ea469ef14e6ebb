#pragma once

#include "game/squad/talks/PlayerListing.h"
#include "game/squad/talks/SaleNegotiation.h"
#include "game/squad/talks/TransferBid.h"
#include "screens/transfers/TalksPopUp.h"

#include <optional>

/// The user bids for another club's player.
class TransfersMakeOfferPopUp : public TalksPopUp {
public:
    TransfersMakeOfferPopUp();

    const TransferBid& Talks() const { return *_talks; }

private:
    void Open(const ScreenRequest& request) override;
    void Refresh() override;
    void ActivePanelUpdate() override;
    void OnBack() override;

    void ShowState();
    void UpdateOfferText() const;

    std::optional<TransferBid> _talks;
    Stepper offerText = Find("offer");
};

/// Another club bids for one of the user's players. There is no way out but an answer.
class TransfersRecieveOfferPopUp : public TalksPopUp {
public:
    TransfersRecieveOfferPopUp();

    const SaleNegotiation& Talks() const { return *_talks; }

private:
    void Open(const ScreenRequest& request) override;
    void Refresh() override;

    void Answer(void (SaleNegotiation::*answer)());
    void ShowState();
    void UpdateOfferText() const;

    std::optional<SaleNegotiation> _talks;
    Stepper offerText = Find("offer");
    Button requestFeeButton = Find("request");
};

/// The asking price for one of the user's players.
class TransferListPlayerPopUp : public BasePanel {
public:
    TransferListPlayerPopUp();

private:
    void Open(const ScreenRequest& request) override;
    void Refresh() override;

    std::optional<PlayerListing> _listing;
    Stepper priceText = Find("price");
};
