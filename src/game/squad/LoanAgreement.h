#pragma once

#include "base/Date.h"
#include "base/Event.h"

#include <string>
#include <vector>

class Club;
class Player;

/// Another club's offer to lend the user a player, on one or two sets of terms.
class LoanAgreement {
public:
    enum class PlayerLoanType { prospect, unwanted };

    struct Terms {
        int wage = 0; ///< The borrower's weekly share.
        Date expiry;
        bool canRecall = false;
        bool canBuy = false;
    };

    static inline Event<> OnLoanAgreed;

    LoanAgreement(Player& loanPlayer, Club& borrowingClub);

    PlayerLoanType GetLoanType() const;
    /// How the lending manager opens the talk.
    std::string Introduction() const;
    const std::vector<Terms>& Options() const { return options; }
    /// Takes the player on loan on the option of that index.
    void Accept(int option);

    /// The last day of this month, moved on by whole months.
    static Date GetLoanEndDate(int loanLengthInMonths);

private:
    void SetupTerms();

    Player* player;
    Club* borrower;
    std::vector<Terms> options;
};
