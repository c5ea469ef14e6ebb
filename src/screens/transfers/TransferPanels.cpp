/*
 * Registers the transfer pages and pop-ups with the hub's panel manager, and ties most of them to
 * the Screen values that requests name. The three pages also become tabs of the Transfers area,
 * and the market's tab opens through a request of its own.
 */
#include "screens/transfers/TransferPanels.h"

#include "screens/transfers/BidPopUps.h"
#include "screens/transfers/SettlementPopUps.h"
#include "screens/transfers/StaffRenewContractPopUp.h"
#include "screens/transfers/TransferMarketMain_Panel.h"
#include "screens/transfers/TransferMarket_Panel.h"
#include "screens/transfers/TransferRules.h"
#include "ui/PanelManager.h"

void AddTransferPanels(PanelManager& scene)
{
    // In a scene other than the hub, nothing is registered.
    if (!scene.IsHub())
        return;
    // The request carries no text, so that Prepare puts an empty search in place of a name looked
    // up earlier.
    const auto openMarket = [] { Presenter::Current().Open({.screen = Screen::TransferMarket}); };
    scene.Add<TransferMarketMain_Panel>(Groups::Pages).Tab({Area::Transfers, "Market.Overview", 10});
    scene.Add<TransferMarket_Panel>(Groups::Pages)
        .Shows(Screen::TransferMarket)
        .Tab({Area::Transfers, "Market.Tab", 20, {}, openMarket});
    // One panel answers both screens, so scout results appear on the shortlist.
    scene.Add<TransferMarketShortlist_Panel>(Groups::Pages)
        .Shows(Screen::Shortlist)
        .Shows(Screen::ScoutResults)
        .Tab({Area::Transfers, "Market.Shortlist", 30});

    scene.Add<TransferRules>(Groups::PopUps).Shows(Screen::TransferRules);
    scene.Add<StaffRenewContractPopUp>(Groups::PopUps).Shows(Screen::PlayerTerms).Shows(Screen::StaffTerms);
    scene.Add<TransfersMakeOfferPopUp>(Groups::PopUps).Shows(Screen::MakeBid);
    scene.Add<TransfersRecieveOfferPopUp>(Groups::PopUps).Shows(Screen::ReceivedBid);
    scene.Add<TransferListPlayerPopUp>(Groups::PopUps).Shows(Screen::ListPlayer);
    scene.Add<StaffTerminateContractPopUp>(Groups::PopUps);
    scene.Add<StaffAgreeCompensationPopUp>(Groups::PopUps);
}
