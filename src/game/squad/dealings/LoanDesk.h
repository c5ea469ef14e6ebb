#pragma once

#include "game/career/CareerEntries.h"

#include <optional>

class Club;
class Player;

/// The offers to borrow the user's players, and news of those who have gone.
namespace LoanDesk {

struct Offer {
    Player* loanee;
    Club* offerClub;
    LoanOffer terms;

    int Months() const;
    /// Whether he would be one of that club's better players.
    bool AsKeyPlayer() const;
};

/// An offer's fee is fixed the first time that it is looked at.
std::vector<Offer> OpenOffers();
// Each answer ends the offer, and so takes its own copy.
void OnAccept(Offer offer);
void OnReject(Offer offer);
/// The other manager rings to haggle.
void OnNegotiate(Offer offer);

/// A player's recent matches for the club that has borrowed him.
struct Spell {
    Player* player;
    int games = 0, minutes = 0, goals = 0, assists = 0, starPlayerAwards = 0;
    std::optional<float> averageRating; ///< Of the matches in which he played; none before the first.
};

std::vector<Spell> PlayersOnLoan();

} // namespace LoanDesk
