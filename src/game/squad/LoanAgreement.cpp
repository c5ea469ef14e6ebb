/*
 * Works out on what terms a club would borrow a player and carries the deal through once one set
 * is picked. The constructor builds the options a single time from the player's status, his wage
 * and today's date, so they don't follow later changes. Accept gives the chosen terms to the
 * borrower's squad, which moves the player, and then raises the shared OnLoanAgreed event.
 */
#include "game/squad/LoanAgreement.h"

#include "base/Rounding.h"
#include "game/calendar/DateManager.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/squad/SquadController.h"
#include "text/ScriptLocalization.h"

namespace {

// The dearer option costs this much more than the plain one.
constexpr float kPremium = 1.25f;
constexpr float kJanuaryProspectPremium = 1.4f;

} // namespace

LoanAgreement::LoanAgreement(Player& loanPlayer, Club& borrowingClub) : player(&loanPlayer), borrower(&borrowingClub)
{
    SetupTerms();
}

LoanAgreement::PlayerLoanType LoanAgreement::GetLoanType() const
{
    return player->_squadStatus == SquadStatus::Prospects ? PlayerLoanType::prospect : PlayerLoanType::unwanted;
}

std::string LoanAgreement::Introduction() const
{
    return GetLoanType() == PlayerLoanType::prospect ? ScriptLocalization::LoanIntroProspect(player->_playerName)
                                                     : ScriptLocalization::LoanIntroUnwanted(player->_playerName);
}

void LoanAgreement::SetupTerms()
{
    // The borrower pays what the player would earn with him, and a part of the gap to his real wage.
    const bool prospect = GetLoanType() == PlayerLoanType::prospect;
    const int estimate = player->GetWageEstimateForClub(*borrower);
    // With a wage of 9,000 and an estimate of 6,000, a prospect costs 6,500 (a sixth of the gap)
    // and an unwanted player 7,000 (a third), before premium and rounding. An estimate above his
    // wage makes the gap negative and lowers the share.
    const float share =
        static_cast<float>(player->_wages - estimate) / (prospect ? 6 : 3) + static_cast<float>(estimate);
    const auto wage = [share](float premium) { return Utils::RoundToSignificantFigure(share * premium); };

    const bool january = Today().Month() == 1;
    const Date seasonsEnd = DateManager::GetEndOfSeasonDate();
    const Date newYearsEve(Today().Year(), 12, 31);
    if (prospect) {
        options.push_back({.wage = wage(1), .expiry = GetLoanEndDate(january ? 1 : 3)});
        options.push_back({.wage = wage(january ? kJanuaryProspectPremium : kPremium),
                           .expiry = january ? seasonsEnd : newYearsEve,
                           .canRecall = true});
        return;
    }
    options.push_back({.wage = wage(1), .expiry = seasonsEnd, .canRecall = true, .canBuy = true});
    if (!january)
        options.push_back({.wage = wage(kPremium), .expiry = newYearsEve, .canRecall = true, .canBuy = true});
}

void LoanAgreement::Accept(int option)
{
    // Once he is at the borrower a second call does nothing, so the event is not raised again.
    if (option < 0 || option >= std::ssize(options) || player->GetClub() == borrower)
        return;
    const Terms& terms = options[option];
    // Only the month of the expiry is handed over; RetrieveLoans later compares months, not dates.
    borrower->Squad().Loan(*player, terms.wage, terms.canRecall, terms.canBuy, terms.expiry.Month());
    OnLoanAgreed();
}

Date LoanAgreement::GetLoanEndDate(int loanLengthInMonths)
{
    return Today().EndOfMonth().AddMonths(loanLengthInMonths);
}
