#pragma once

#include "game/core/PlayerTypes.h"
#include "game/core/StaffType.h"
#include "game/core/Utils.h"
#include "game/squad/ContractRules.h"
#include "game/squad/talks/Haggle.h"

#include <optional>
#include <string>

class Club;

/// The user's talks with an agent about a wage, a length and a signing-on fee: a renewal or a signing, of a player or
/// a member of staff. The user must have a club. Nothing of the talks is saved; only their outcome is.
class ContractNegotiation {
public:
    enum class WageOfferState {
        newIntro,
        agentIntro,
        otherBidsIntro,
        makeInitialOffer,
        consideringBids, ///< The offer has gone to the market, to compete with other clubs'.
        improveWageOffer,
        improveSignOnFeeOffer,
        increaseTerm,
        decreaseTerm,
        finalOffer,
        ultimatum,
        ultimatumThreshold, ///< The agent has lost confidence in the user.
        feeAgreed,
    };

    enum class FreeAgentBidResponse {
        None,
        RejectOffer,
        RejectOfferForOtherBids,
        RejectOfferThreshold,
        ConsideringOffer,
        ImproveWageOffer,
        ImproveSignOnFeeOffer,
        TermTooShort,
        TermTooLong,
        FinalOffer,
        AcceptOffer,
        BoardBlockOffer,
        StaffPositionFilled,
    };

    /// What the offer on the table would cost the club.
    struct Costs {
        int64_t annualWage = 0, agentFee = 0, signingFee = 0, firstYear = 0, total = 0;
    };

    explicit ContractNegotiation(Player& client);
    /// For that role, which need not be the one he holds.
    ContractNegotiation(Staff& client, StaffType role);

    // Exactly one of the two is set.
    Staff* const staff = nullptr;
    Player* const player = nullptr;
    StaffType staffRole = StaffType::Max;
    const Utils::Agent agent;
    /// He is the club's already.
    const bool renewal;

    Haggle wage;
    Haggle signingOnFee;
    int term = 0; ///< Years; 0 is half a season.
    ContractRules::TermRange allowedTerms, desiredTerms;
    int fee = 0; ///< What his club is to get.
    std::string agentDemandsText;
    int recommendedWage = 0;

    WageOfferState State() const { return currentState; }
    const std::string& Speech() const { return displayText; }
    const std::string& ClientName() const;
    /// The agent is still making his introductions.
    bool IsIntro() const { return currentState <= WageOfferState::agentIntro; }
    bool CanAdjust() const;
    /// The agent has named terms that can only be taken or left.
    bool IsTakeItOrLeaveIt() const;
    /// Agreed, or passed to the market.
    bool IsConcluded() const;
    /// The board has refused the wage, which ends the talks.
    bool WasBlocked() const { return _blocked; }

    int GetActualWageOffer() const { return ContractRules::RoundWage(wage.amount); }
    float GetActualTerm() const;
    /// The day the deal runs until, as the contract is written: 30 June of its last year.
    Date GetExpiry() const;
    Costs GetCosts() const;
    /// What the club would have left of its weekly wage budget, and of its transfer budget, once the deal on the table
    /// is done.
    int64_t WageBudgetLeftAfterDeal() const;
    int64_t TransferBudgetLeftAfterDeal() const;
    /// How far over its weekly wage budget the board lets the club's bill go on this deal, by the stricter of its
    /// checks today and tomorrow; none for a chairman, whom the board never stops.
    std::optional<int64_t> WageOverspendTheBoardAllows() const;
    /// How far below nothing the board lets the transfer budget go on this deal, by the same checks; none for a
    /// chairman.
    std::optional<int64_t> TransferOverspendTheBoardAllows() const;

    /// The agent has finished a part of his introduction.
    void MoveOn();
    // `direction` is 1 or -1.
    void StepWage(int direction);
    void StepSigningFee(int direction);
    void StepTerm(int direction);
    /// Submits the offer, or accepts the agent's terms.
    void OnAccept();
    /// The user walks out.
    void OnDecline();

private:
    /// What the agent wants for the present term, in all.
    struct Package {
        int minWage = 0;
        int signingOnFee = 0;
        int64_t total = 0;
    };

    // ContractNegotiation.cpp
    void Open(int presentWage, int boardsWage, int agentsTerm);
    Club* ClientsClub() const;
    bool ComesFromAnotherClub() const;
    bool HasOtherOffers() const;
    bool IsChangeOfRole() const;
    int PresentWage() const;
    WageDemands Demands() const;
    void SetState(WageOfferState state);
    std::string Introduction() const;
    std::string Words() const;

    // ContractOffers.cpp
    Package Wanted(int leastWage = 0) const;
    int64_t Offered() const;
    bool WouldBoardBlock() const;
    /// The talks' own limit on the bill, as a multiple of the weekly wage budget.
    float WageLimit() const;
    /// Whether the deal would leave the club over either budget, today or tomorrow, by the daily check's margin.
    bool WouldBreakBudgets() const;
    /// The weekly wage the contract pays once it is written.
    int WageAsPaid() const;
    /// What the deal takes from the transfer budget as the contract books it: a fee to his club (a staff member's
    /// was set aside when it was agreed), the agent's fee and the signing-on money.
    int64_t DealFees() const;
    /// What leaves the wage bill with the deal: the contract a renewal replaces, or the caretaker who keeps the post
    /// that a newcomer takes.
    int WageGivenUp() const;
    FreeAgentBidResponse Judge();
    FreeAgentBidResponse JudgePackage();
    void RecordFirstOffer(FreeAgentBidResponse response) const;
    void SetFinalTerms();
    void SetUltimatumTerms();
    void JoinOtherBids() const;
    void Renew();
    void AssignStaffToClub();
    void AssignPlayerToClub();
    void HandleBoardBlockOffer();

    WageOfferState currentState = WageOfferState::newIntro;
    std::string displayText;
    int startingTerm = 0;
    int openingDemand = 0; ///< Demands vary a little from one asking to the next, and he must not quote two.
    bool otherOffersMade = false;
    bool _blocked = false;
};
