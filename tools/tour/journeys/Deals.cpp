// Buying, selling and renewing players.

#include "game/calendar/DateManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Contract.h"
#include "game/core/DataManager.h"
#include "game/core/Player.h"
#include "game/core/World.h"
#include "game/messages/MessageSubjects.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/SquadController.h"
#include "game/squad/dealings/PlayerApproach.h"
#include "game/squad/market/MarketSearch.h"
#include "game/squad/market/TransferMarket.h"
#include "screens/Links.h"
#include "screens/hub/HubFrame.h"
#include "screens/messages/NewSigningPanel.h"
#include "screens/transfers/BidPopUps.h"
#include "screens/transfers/SettlementPopUps.h"
#include "screens/transfers/TransferMarket_Panel.h"
#include "text/Dates.h"
#include "tour/ContractTalks.h"

namespace {

// Plays one stretch of a career through the game's own screens: a sale, a purchase and a renewal,
// then a save and reload to see that all three held. The helpers run in the order the journey
// calls them, and each hands back the player it dealt with, whose ID the journey keeps for looking
// him up after the reload. Screen state carries over between steps, so a helper relies on where
// the last one left the tour. The transfer budget is read before and after each deal to check that
// money moved.
int Funds()
{
    return MyClub()->Finances().GetRemainingTransferBudget(true);
}

// Does nothing outside portrait. Calls come in pairs around a choice: the first opens the filter,
// the second puts it away.
void ToggleFilter(Tour& tour)
{
    if (tour.IsPortrait())
        tour.Tap("toggleFilter");
}

// Ends on the target's profile with him off the shortlist, which is the state Buy starts from.
Player& FindTarget(Tour& tour)
{
    tour.OpenTab("Market.Tab");
    auto& market = tour.Expect<TransferMarket_Panel>();
    ToggleFilter(tour);
    tour.Choose("position", 8);
    tour.Picture("Market-filtered");
    ToggleFilter(tour);
    // The conditions pick a man who can be bought straight away: he has a club to sell him, no
    // offer for him is pending and that club is interested.
    Player* target = FirstWhere(market.Results(), [](const Player* player) {
        return player->GetClub() && !player->IsStarPlayer() && PlayerApproach::CanApproach(*player) &&
               !PlayerApproach::CheckApproach(*player) && !TransferMarket::HasOfferBeenMadeForPlayer(player) &&
               player->GetApproachResponsForRole(MyClub()) == ClubApproachResponse::Interested;
    });
    // The null test comes first because the search may match nobody, and everything below
    // dereferences the target.
    tour.Require(target && target->_position == PlayingPosition::CM, "the filter finds a midfielder");
    const int row = IndexOf(market.Results(), target);
    ManagedScrollList<Node>(tour.Find("players")).ScrollTo(row);
    tour.Settle();
    // The same button adds him on the first pass and removes him on the second, so both labels
    // must show after one tap and be gone after two. The row is fetched again each time, after the
    // return to the list.
    for (const bool shortlisted : {true, false}) {
        tour.TapRow("players", row);
        tour.Tap("shortlist");
        tour.Back();
        const Node line = tour.Row("players", row);
        tour.Require(line.Find("lister").IsVisible() == shortlisted && line.Find("listedBy").IsVisible() == shortlisted,
                     "a row names a lister only while there is one");
    }
    tour.TapRow("players", row);
    // In portrait the positions he could learn lie below the skills.
    if (tour.IsPortrait()) {
        tour.ScrollToEnd("body");
        tour.Picture("Profile-could-learn");
    }
    return *target;
}

Player& Buy(Tour& tour)
{
    Player& target = FindTarget(tour);
    // The loop in FindTarget left him off the list, so this tap puts him on it.
    tour.Tap("shortlist");
    tour.OpenTab("Market.Shortlist");
    // He need not be the only one on the list.
    tour.TapRow("players", IndexOf(MarketSearch::GetRefinedPlayerList(TransferMarket_Panel::filter), &target));

    const int funds = Funds();
    bool presented = false;
    // Connected before the talks begin, since the presentation happens while BidAndSign runs.
    const Connection watching = Panel<NewSigningPanel>().BringInComplete.Connect([&] { presented = true; });
    const int fee = BidAndSign(tour, "Contract-signing");
    tour.Require(presented, "he is presented to the fans");
    // A bound, not an equality, as more than the fee may leave the budget. With 5,000,000 before
    // and a fee of 2,000,000, at most 3,000,000 may remain.
    tour.Require(IsMyClub(target.GetClub()) && Funds() <= funds - fee, "he is ours, and paid for");
    return target;
}

Player& Sell(Tour& tour)
{
    Player& spare = *MyClub()->Squad().GetFirstTeamSquad().back();
    Presenter::Current().Open({.screen = Screen::ListPlayer, .player = &spare});
    tour.Settle();
    // Paying him off is only looked at and then declined, because he must still be at the club to
    // be sold.
    tour.Tap("payOff");
    tour.Expect<StaffTerminateContractPopUp>();
    tour.Wait(2);
    tour.Picture("StaffTerminateContractPopUp");
    tour.Tap("decline");

    Club* buyer = FirstWhere(AllClubs(), [](const Club* club) { return club->_tier == 3; });
    const int funds = Funds();
    // An empty mailbox guarantees that the offer added next is row 0, the row tapped below.
    MailManager::ClearMail(true);
    MailManager::AddMail(MailType::TransferOfferReceived1, Mail::GetManagerAtClubAddressLine(buyer),
                         {.answer = 3, .player = &spare, .club = buyer, .value1 = 200'000, .value2 = 9'000});
    tour.OpenTab("Mail.Title");
    tour.TapRow("mails", 0);
    tour.Tap("right");
    // A reference into the pop-up's own talks, so the checks below see each change of the bid. The
    // opening amount is copied, as the last offer can move on.
    const SaleNegotiation& sale = tour.Expect<TransfersRecieveOfferPopUp>().Talks();
    const int opening = sale.lastOfferAmount;
    // Raises the asking price until it is at least 12% over the opening bid. From an opening of
    // 200,000, a price of 220,000 needs another tap and 225,000 does not.
    while (sale.currentBid.amount < 1.12 * opening)
        tour.Tap("offer/more");
    tour.Picture("TransfersRecieveOfferPopUp");
    tour.Tap("request");
    // The text is compared only once the fee is agreed; in other states the check passes without
    // looking at it.
    tour.Require(sale.State() != SaleNegotiation::TransferOfferState::requestFeeAgreed ||
                     Text(tour.Find("theirBid")).GetText() == Utils::GetFormattedCurrency(sale.GetActualOffer()),
                 "the fee he has agreed to is his latest bid");
    tour.Picture("TransfersRecieveOfferPopUp-agreed");
    tour.Tap("accept");
    tour.AnswerInterruptions();
    tour.Require(spare.GetClub() == buyer && TransferMarket::GetSeasonFees().received > opening && Funds() > funds,
                 "he is sold for more than the first bid");
    return spare;
}

Player& Renew(Tour& tour)
{
    // Passes over men who are retiring and those for whom CheckContractOffer reports something,
    // since either could keep the talks from starting.
    Player& regular = *FirstWhere(MyClub()->Squad().GetFirstStringPlayers(), [](const Player* player) {
        return !player->_retiring && !PlayerApproach::CheckContractOffer(*player);
    });
    const int expiry = regular.GetContractExpiryYear();
    Links::OpenPlayer(regular);
    tour.Settle();
    tour.Tap("renew");
    AgreeContract(tour, "Contract-renewal");
    tour.Require(regular.GetContractExpiryYear() > expiry, "his contract is longer");
    // The card shows the contract's written end, so the expiry goes through WrittenEnd before it
    // is compared with the screen.
    tour.Require(Presenter::Current().IsShowing(PlayerCardOf(regular).screen) &&
                     tour.Sees(Dates::Medium(Contract::WrittenEnd(regular.GetContractExpiry()))),
                 "the talks end on his card, which shows the new contract");
    tour.Picture("PlayerInfo_Panel-renewed");
    return regular;
}

const Journey kASummersBusiness([](Tour& tour) {
    tour.StartCareer();
    tour.SkipTo(Date(2022, 7, 2));
    FinanceController& finances = MyClub()->Finances();
    // Room in both budgets keeps the fee and the new wages from failing for lack of money.
    finances._transferBudget += 3'000'000;
    finances._wageBudget += 3'000'000;
    UserMsgData().DaysOverBudget = UserMsgData().DaysOverTransferBudget = 0;

    // Declarators are initialised from left to right, so the sale is finished before the purchase
    // starts.
    const int sold = Sell(tour)._pID, bought = Buy(tour)._pID;
    const Player& renewed = Renew(tour);
    // The tuple holds copies, so the wage and funds stay as they were before the save even though
    // renewed is a reference.
    const auto [renewedID, wage, funds] = std::tuple(renewed._pID, renewed._wages, Funds());

    DataManager::Instance().SaveGame();
    Reload(tour);
    // Players are found again by ID, because references taken before the reload must not be used
    // after it.
    tour.Require(IsMyClub(FindPlayer(bought)->GetClub()) && !IsMyClub(FindPlayer(sold)->GetClub()) &&
                     FindPlayer(renewedID)->_wages == wage && Funds() == funds,
                 "the deals survive a reload");
    tour.OpenTab("Market.Overview");
    tour.Require(tour.Sees(FindPlayer(bought)->_playerName) && tour.Sees(FindPlayer(sold)->_playerName),
                 "both moves are listed");
    // Stands for a move whose player no longer exists. Leaving the overview and coming back makes
    // it draw the list from the changed history.
    TransferMarket::transferHistory.front().player = nullptr;
    tour.OpenTab("Market.Tab");
    tour.OpenTab("Market.Overview");
    tour.Require(Text(tour.Row("moves", 0).Find("age")).GetText().empty(), "a forgotten player has no age");
    tour.Tap("rules");
    tour.Back();
    Presenter::Current().Open({.screen = Screen::TransferRules, .value = 1, .text = "E_1"});
    tour.Settle();
    tour.Picture("PastWinners");
    tour.Back();
    tour.Tap("free");
    tour.Require(Panel<TransferMarket_Panel>().Results().at(0)->IsFreeAgent(), "the short cut lists free agents");
    tour.Picture("Market-free-agents");
    Presenter::Current().Open({.screen = Screen::TransferMarket, .text = "."});
    tour.Settle();
    tour.Require(Panel<TransferMarket_Panel>().Results().empty(), "an empty name finds nobody");
    // The search screen asks for three letters, so a player meets an empty market only through a name nobody has.
    tour.OpenTab("Search.Title");
    tour.Type("name", "Qxz");
    tour.Tap("findPlayer");
    tour.Expect<TransferMarket_Panel>();
    tour.Require(Panel<TransferMarket_Panel>().Results().empty(), "a name nobody has finds nobody");
    const char* lit = HubFrame::Instance()->TabInView();
    // The null test must come first, as a string_view cannot be built from a null pointer; the
    // view then compares the characters and not the addresses.
    tour.Require(lit && std::string_view(lit) == "Search.Title",
                 "what a search by name finds stands under the search's tab");
    tour.Picture("Market-empty");
});

} // namespace
