#pragma once

#include <vector>

class Player;

/// What the user can do with a player of his own. No action touches another club's player.
namespace OwnPlayer {

bool IsLentOut(const Player& player);
/// In the squad, and not merely borrowed.
bool IsOursAndHere(const Player& player);

bool CanRenew(const Player& player);
/// The agent names his price for tearing the contract up.
void OnClickTerminateContract(Player& player);

bool CanList(const Player& player);
/// Takes him off the list, or asks the user for a price.
void OnClickTransferListPlayer(Player& player);
/// Takes him off the list, or lists him at his value if the squad can spare him.
void OnTransferList(Player& player);

/// Whether a loan could start today, for anybody's player.
bool IsFitForLoan(const Player& player);
enum class LoanMove { None, Recalled, Offered, AlreadyOffered };
/// Recalls a player who is lent out, or looks for clubs to take one who is here.
LoanMove OnLoan(Player& player);
/// The same, and the board says what it has done.
void OnClickLoanOutPlayer(Player& player);

/// From June to August.
bool CanChangeShirtNumbers();
std::vector<int> ShirtNumbersFor(const Player& player);
/// Whoever wore the number gets a free one.
void OnSetShirtNumber(Player& player, int number);

/// Offers a private clinic for an injured player, unless the club's own is as good.
void OnClickInjuredPlayer(Player& player);

/// What coins or director points can do for him.
enum class Perk { Captain, PenaltyTaker, Fitness, Sharpness, Morale, Behaviour, Growth };

struct Price {
    int amount = 0;
    bool inPoints = false;

    bool IsAffordable() const;
};

bool IsOnOffer(Perk perk, const Player& player);
Price PriceOf(Perk perk);
/// False, with nothing spent, when it is not on offer or too dear.
bool Buy(Perk perk, Player& player);

} // namespace OwnPlayer
