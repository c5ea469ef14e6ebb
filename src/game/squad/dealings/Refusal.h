#pragma once

class Player;

/// The board approaches nobody valued at more than this many times what is left of the transfer budget.
inline constexpr int kTimesTheTransferBudgetLeft = 3;

/// Why the user may not go on with a player.
enum class Refusal {
    // From his own club.
    OutOfSeason,
    BankFreeze,
    OverBudget,
    SquadFull,
    ForeignPlayerRule,
    NoMoreOffersToday,
    OfferPending,
    /// The board approaches nobody valued at more than `kTimesTheTransferBudgetLeft` times what is left to spend.
    BeyondTransferBudget,
    /// The bank will not lend for the deal.
    NoFunds,
    MedicalCentreIsBest,
    // From others at either club.
    TooManyLoans,
    ClubTiredOfBids,
    WontRetrain,
    // From the agent.
    SoldThisSeason,
    NotAvailable,
    AgentOffended,
    ClubTooSmall,
    /// The same, of a player under contract elsewhere: the warning counts as his own word.
    ClubTooSmallToLeaveFor,
    WantsPersuading,
    WantsNoNewDeal,
    LeavingAtEndOfDeal,
    DealHasYearsLeft,
};

/// Tells the user, in one warning from whoever says no. The game does not change. He must have a club.
void Refuse(Refusal refusal, Player& player);
