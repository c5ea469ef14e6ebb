#pragma once

#include "game/clubs/finance/Bank.h"

#include <optional>

class Mail;
class Player;
class TickerTapeEntry;

/// The figures that a message or a mail puts to the user. Its text and its answer both take them from here, so that
/// he gets what he was told.
namespace OfferedTerms {

/// In coins.
struct UserPay {
    int monthlyWage = 0;
    int winBonus = 0;
    int hitTargetBonus = 0;
};

struct Extension {
    int wage = 0;
    int price = 0; ///< Director points.
};

constexpr int kAnyClubContractYears = 2;
constexpr int kCareerEndContractYears = 5;

/// For the review score and the change of tier that the message carries.
UserPay NewUserContract(const Club& club, const TickerTapeEntry& offer);
/// The year's grace that a doubting board gives.
UserPay ReducedUserContract();
LoanDetails BankLoan(const Club& club, const TickerTapeEntry& application);

/// The director points it takes to get a hearing from the player or staff member; nothing when he has gone.
std::optional<int> ApproachPrice(const TickerTapeEntry& request);
/// What it takes to talk the speaker out of retiring.
Extension OneMoreYear(const TickerTapeEntry& talk);

/// The weekly wage on which a player at a club would see out his career there.
int CareerEndWage(Player& player);
/// The fee for which a lender would sell.
int LoanToBuyFee(const Player& player);
/// What a player wants of the selling club to agree to a move on lower wages.
int LeavingPayment(const Mail& demand);

} // namespace OfferedTerms
