/*
 * Shows contract talks and passes the user's moves to the negotiation, which holds the state that
 * the panel draws from.
 */
#pragma once

#include "game/squad/talks/ContractNegotiation.h"
#include "screens/transfers/TalksPopUp.h"

#include <optional>

/// Contract talks with the agent of a player or of a member of staff.
class StaffRenewContractPopUp : public TalksPopUp {
public:
    StaffRenewContractPopUp();

    // Dereferences the optional unchecked, so it may be called only after an Open that got
    // through.
    const ContractNegotiation& Talks() const { return *_talks; }

private:
    void Open(const ScreenRequest& request) override;
    void Refresh() override;
    void ActivePanelUpdate() override;
    void OnBack() override;

    void OnAccept();
    void ShowState();
    void ShowOffer() const;
    void ShowBudgets() const;

    // Empty until the first Open that gets through.
    std::optional<ContractNegotiation> _talks;
    Stepper wageOfferText = Find("wage");
    Stepper signingFeeOfferText = Find("signingFee");
    Stepper termOfferText = Find("term");
};
