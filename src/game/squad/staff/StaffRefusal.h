#pragma once

class Staff;

/// Why the user may not go on with a member of staff or a candidate.
enum class StaffRefusal {
    // From the board.
    OutOfSeason,
    BankFreeze,
    OverBudget,
    OfferOutForRole,
    NoVacancy,
    NoMoreOffersToday,
    OfferPending,
    CannotFundUnder23s,
    // From the manager, and from the man himself.
    ManagersVeto,
    TooOldToTrain,
    NothingLeftToLearn,
    // From his agent.
    AgentOffended,
    TiredOfBids,
    WantsNewChallenge,
    LeavingAtEndOfDeal,
    DealHasYearsLeft,
    WantsNoNewRole,
    TooLateForNewRole,
    RoleBeneathHim,
};

// The user must have a club.

/// Tells the user, in one warning from whoever says no. The game does not change.
void Refuse(StaffRefusal refusal, Staff& staff);

/// Whether the club's overspending stops new terms for him. A post that no club can do without is exempt.
bool DoesBudgetBlockTerms(const Staff& staff);
