#pragma once

#include "base/Utf8.h"
#include "game/core/DataManager.h"
#include "screens/transfers/BidPopUps.h"
#include "screens/transfers/StaffRenewContractPopUp.h"
#include "text/ScriptLocalization.h"
#include "tour/Tour.h"

#include <utility>

// Steps that the journeys about players and about staff share.

/// Sits through the agent's introduction, makes the offer the pop-up opens with, and improves it until he signs.
inline void AgreeContract(Tour& tour, const std::string& picture)
{
    using enum ContractNegotiation::WageOfferState;
    const ContractNegotiation& talks = tour.Expect<StaffRenewContractPopUp>().Talks();
    tour.Require(!talks.IsIntro() || tour.Sees(ScriptLocalization::No_Thanks()),
                 "the agent's introduction can be left at once");
    // "No thanks" stands where it will stand once the talks begin, so that no offer comes up under a finger that
    // meant to leave: along the row, whatever the height of the agent's words.
    const auto noThanks = [&] {
        return std::pair(tour.Find("decline").PositionInWindow().x, tour.Find("decline").Size().x);
    };
    const auto leaving = noThanks();
    if (talks.IsIntro())
        tour.Picture(picture + "-intro");
    // A tap that lands as the agent's opening line ends, meant to hurry it along, leaves it standing, and a long line
    // stands for as long as it takes to read before the demands take its place.
    tour.WaitUntil([&] { return talks.State() != newIntro; }, "the agent's opening line");
    if (talks.State() == agentIntro) {
        const bool longLine = Utf8::Length(talks.Speech()) > 70;
        tour.Tap("speech/words");
        tour.Require(talks.State() == agentIntro, "a tap as the agent's opening line ends leaves it standing");
        tour.Wait(2.5f);
        tour.Require(!longLine || talks.State() == agentIntro,
                     "the agent's opening line stands long enough to be read");
    }
    tour.WaitUntil([&] { return !talks.IsIntro(); }, "the agent's demands");
    tour.Settle();
    tour.Require(!tour.Find("accept").IsVisible() || noThanks() == leaving,
                 "\"No thanks\" keeps its place as the agent's demands come");
    tour.Wait(2);
    tour.Picture(picture);
    // The pop-up was pictured as it came in, while the agent was still introducing himself; it is pictured again now
    // that he has said what he wants.
    tour.Picture("StaffRenewContractPopUp");
    bool lastWordPictured = false;
    for (int round = 0; round < 20 && !talks.IsConcluded(); ++round) {
        // The agent's own terms, which may differ from the offer pictured above, are what he signs for.
        if (talks.IsTakeItOrLeaveIt() && !std::exchange(lastWordPictured, true)) {
            tour.Wait(2);
            tour.Picture(picture + "-final");
        }
        // The first offer goes as pictured; after that the offer moves the way the agent asked.
        if (talks.CanAdjust() && talks.State() != makeInitialOffer)
            tour.Tap(talks.State() == increaseTerm            ? "term/more"
                     : talks.State() == decreaseTerm          ? "term/less"
                     : talks.State() == improveSignOnFeeOffer ? "signingFee/more"
                                                              : "wage/more");
        tour.Tap("accept");
    }
    tour.Require(talks.State() == feeAgreed, "the contract is agreed");
    tour.Wait(2);
    tour.Picture(picture + "-agreed");
    tour.AnswerInterruptions();
    tour.Tap("accept");
    tour.AnswerInterruptions();
}

/// From the card of another club's player: bids one step above the opening figure and takes what his club asks, then
/// agrees his contract. Answers the fee agreed.
inline int BidAndSign(Tour& tour, const std::string& contractPicture)
{
    tour.Tap("approach");
    const TransferBid& bid = tour.Expect<TransfersMakeOfferPopUp>().Talks();
    tour.Tap("offer/more");
    tour.Wait(2);
    tour.Picture("TransfersMakeOfferPopUp");
    bool lastWordPictured = false;
    while (bid.IsOpen()) {
        // The seller's figure, once he names one, is the fee that is paid.
        if (!bid.CanAdjust() && !std::exchange(lastWordPictured, true)) {
            tour.Wait(2);
            tour.Picture("TransfersMakeOfferPopUp-final");
        }
        tour.Tap("accept");
    }
    tour.Require(bid.State() == TransferBid::TransferOfferState::feeAgreed, "his club takes the bid");
    const int fee = bid.GetActualOffer();
    tour.WaitUntil([&] { return !tour.Showing<TransfersMakeOfferPopUp>(); }, "the seller to take his leave");
    tour.Tap("approach");
    AgreeContract(tour, contractPicture);
    return fee;
}

/// Closes the game and comes back to the last save.
inline void Reload(Tour& tour)
{
    tour.Relaunch();
    DataManager::Instance().PostLogin(1);
    tour.WaitUntil([&] { return tour.Scene() == SceneID::Hub; }, "the saved career");
    tour.AnswerInterruptions();
}
