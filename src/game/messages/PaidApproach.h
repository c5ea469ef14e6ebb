#pragma once

#include "game/core/StaffType.h"

/// Set when the user has paid to win somebody over, so that the card he was on takes up the interrupted approach.
struct PaidApproach {
    static inline bool SetupPaidForBid = false;
    static inline bool SetupPaidForNewRole = false;
    /// The role in which a staff member of another club was wanted.
    static inline StaffType SetupPaidForBidRole = StaffType::Max;

    static void HardReset()
    {
        SetupPaidForBid = SetupPaidForNewRole = false;
        SetupPaidForBidRole = StaffType::Max;
    }
};
