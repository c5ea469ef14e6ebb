#pragma once

#include "base/Date.h"
#include "game/core/StaffType.h"

class Player;
class Staff;

/// What agents ask for and people accept in contract talks with the user's club, and what a renewal changes.
namespace ContractRules {

/// Contract lengths in years; 0 is half a season.
struct TermRange {
    int min = 1;
    int max = 5;
};

/// The years that a player signs for when nobody haggles.
int DrawTerm(const Player& player);
/// When a contract of that many years, signed today, runs out.
Date EndOfTerm(int term);
/// His contract runs out before the next calendar year begins, if it has not already.
bool EndsThisYear(const Player& player);
bool EndsThisYear(const Staff& staff);

/// The years that the agent asks for.
int GetRandomAgentTerm(const Staff& staff);
int GetRandomAgentTerm(const Player& player);
int GetRandomAgentTerm(int age, int monthsRemaining);

TermRange GetDesiredStaffTerms(const Staff& staff, StaffType staffRole);
TermRange GetDesiredPlayerTerms(const Player& player);

/// To the nearest 50, and at least 50.
int RoundWage(float wage);

/// For a player out on loan the borrower's share stays as it is, and his own club pays the difference.
void SetContractWage(Player& player, int wage);

/// Applies an agreed renewal. A signing-on fee below 1 means the usual one.
void AcceptContractOffer(Staff& staffMember, int wageOffer, int term, int withAlternateSigningOnFee, StaffType role);
void AcceptContractOffer(Player& player, int wageOffer, int term, int withAlternateSigningOnFee);

} // namespace ContractRules
