#pragma once

#include "game/squad/LoanAgreement.h"
#include "screens/messages/Typewriter.h"
#include "screens/squad/PlayerLine.h"
#include "ui/BasePanel.h"

/// Other clubs' offers to borrow the user's players.
class LoanOffersPanel : public BasePanel {
public:
    LoanOffersPanel();

private:
    void Refresh() override;

    ManagedScrollList<PlayerLine> _playerList = Find("offers");
};

/// How the user's players are getting on at the clubs that have borrowed them.
class LoanWatchPanel : public BasePanel {
public:
    LoanWatchPanel();

private:
    void Refresh() override;

    ManagedScrollList<PlayerLine> _playerList = Find("spells");
};

/// Another club's manager sets out the terms on which he would lend a player.
class LoanAgreement_Popup : public BasePanel {
public:
    LoanAgreement_Popup();

private:
    enum class LoanNegState { intro, showOffers, loanAgreed };

    void Prepare(const ScreenRequest& request) override { player = request.player; }
    void Refresh() override;
    void ActivePanelUpdate() override;

    void SetState(LoanNegState newState, std::string words);
    void OnAcceptOption(int option);

    Player* player = nullptr;
    std::optional<LoanAgreement> _agreement;
    LoanNegState negState = LoanNegState::intro;
    float _secondsSilent = 0;

    Avatar managersAvatar = Find("portrait");
    Typewriter dialog = Find("words");
    ScrollList<Figures> _options = Find("options");
};
