#pragma once

#include "game/core/DataManager.h"
#include "screens/transfers/StaffRenewContractPopUp.h"
#include "tour/Tour.h"

// Steps that the journeys about players and about staff share.

/// Sits through the agent's introduction, and improves the offer until he signs.
inline void AgreeContract(Tour& tour, const std::string& picture)
{
    using enum ContractNegotiation::WageOfferState;
    const ContractNegotiation& talks = tour.Expect<StaffRenewContractPopUp>().Talks();
    tour.WaitUntil([&] { return !talks.IsIntro(); }, "the agent's demands");
    tour.Wait(2);
    tour.Picture(picture);
    // The pop-up was pictured as it came in, while the agent was still introducing himself; it is pictured again now
    // that he has said what he wants.
    tour.Picture("StaffRenewContractPopUp");
    for (int round = 0; round < 20 && !talks.IsConcluded(); ++round) {
        if (talks.CanAdjust())
            tour.Tap(talks.State() == increaseTerm   ? "term/more"
                     : talks.State() == decreaseTerm ? "term/less"
                                                     : "wage/more");
        tour.Tap("accept");
    }
    tour.Require(talks.State() == feeAgreed, "the contract is agreed");
    tour.AnswerInterruptions();
    tour.Tap("accept");
    tour.AnswerInterruptions();
}

/// Closes the game and comes back to the last save.
inline void Reload(Tour& tour)
{
    tour.Relaunch();
    DataManager::Instance().PostLogin(1);
    tour.WaitUntil([&] { return tour.Scene() == SceneID::Hub; }, "the saved career");
    tour.AnswerInterruptions();
}
