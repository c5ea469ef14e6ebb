/*
 * Fills the page where a club finds more money. Show writes the balance, lets the bank component
 * draw its offers if the user is chairman, and then hands the club to the investor tiles. Every
 * bank card goes through Offer::Show, which also decides by the price whether there is anything to
 * apply for. Once finance is agreed, the page refreshes, so that offers, running debts and
 * refusals change places.
 */
#include "screens/club/RaiseFinanceScreenUtil.h"

#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/World.h"
#include "text/Dates.h"
#include "text/ScriptLocalization.h"

namespace {

/// Why the bank will not lend: a club in default is refused outright, any other for the reason given.
const std::string& Refusal(int fromDefaultStatus, const char* otherwise)
{
    // The caller sets the status from which default is the reason. The overdraft passes 1, so any
    // status from 1 up counts as default, while the loans pass kInAdministration.
    return Localization::Text(UserMsgData().OverdraftDefaultStatus >= fromDefaultStatus ? "Bank.InDefault" : otherwise);
}

// Null means the investment is not locked. Only the three purchases that raise the wage cap can be
// locked here, and then the result is the term of the reason.
const char* WageCapLock(StoreManager::PurchaseID id)
{
    using enum StoreManager::PurchaseID;
    const bool raisesTheCap = IsOneOf(id, GlobalInvestment, MultiMillionareInvestment, BillionaireInvestment);
    return raisesTheCap && Bank::AreWageCapInvestmentsLocked() ? "Investors.CapDoubled" : nullptr;
}

} // namespace

void RaiseFinancesChairmanComponent::Offer::Show(std::string_view sum, const Facts::List& terms, std::string_view note,
                                                 int price)
{
    SetText(sum);
    facts.SetFacts(terms);
    Set("note", note);
    // The price is set even when it is 0, so a hidden button does not keep the cost of an earlier
    // offer.
    apply.SetVisible(price > 0);
    apply.SetPrice(price);
}

void RaiseFinancesChairmanComponent::Offer::ShowLoan(const LoanDetails& loan)
{
    // The note carries the term in months and the button the fee in coins. The fee is separate
    // from the interest listed among the terms.
    Show(Cash(loan.amount),
         {{"Bank.Interest",
           Utils::StringFormat("{0} ({1})", Cash(loan.interest), FormatPercent(loan.interestPercentage))},
          MoneyFact("Bank.Repayable", loan.TotalRepayable()),
          MoneyFact("Bank.Monthly", loan.MonthlyPayment())},
         ScriptLocalization::LoanMonths(loan.term), loan.fee);
}

RaiseFinancesChairmanComponent::RaiseFinancesChairmanComponent(Node node) : Widget(std::move(node))
{
    // The handlers are attached once, and each showing only changes the prices. _loan has no
    // handler because it is shown without a price.
    _overdraft.apply.OnBuy(Bank::OnBankOverdraft);
    _shortLoan.apply.OnBuy(Bank::OnBankLoanShort);
    _longLoan.apply.OnBuy(Bank::OnBankLoanLong);
    _fundraiser.apply.OnBuy(Bank::OnSupportersFundrasier);
    _injection.apply.OnBuy(Bank::OnCashInjection);
}

void RaiseFinancesChairmanComponent::UpdateLoansAndOverdrafts(const Club& club)
{
    ShowOverdraft(club);
    ShowLoans(club);
    ShowLastResorts(club);
}

void RaiseFinancesChairmanComponent::ShowOverdraft(const Club& club)
{
    // An overdraft already arranged comes first and shows the user's own limit and expiry date.
    // Otherwise the limit comes from the club's finances, as an offer, and the date is the one a
    // new overdraft would get.
    if (User().GetOverDraftLimit() > 0) {
        _overdraft.Show(Cash(User().GetOverDraftLimit()), {{"Bank.Until", Dates::InWords(User().overdraftExpiryDate)}},
                        Localization::Text("Bank.Arranged"));
    } else if (Bank::CanApplyForOverdraft()) {
        _overdraft.Show(Cash(club.Finances().GetOverdraftLimit()),
                        {{"Bank.Until", Dates::InWords(ZEFUser::GetOverdraftExpiryDate())}},
                        Localization::Text("Bank.OverdraftAbout"), StoreManager::GetOverdraftCost());
    } else {
        _overdraft.Show("", {}, Refusal(1, "Bank.NoOverdraftNeeded"));
    }
}

void RaiseFinancesChairmanComponent::ShowLoans(const Club& club)
{
    const bool onOffer = Bank::CanApplyForLoan();
    // The two offers and the single _loan card exclude each other, and _loan serves both for a
    // running loan and for a refusal.
    _shortLoan.SetVisible(onOffer);
    _longLoan.SetVisible(onOffer);
    _loan.SetVisible(!onOffer);
    if (onOffer) {
        _shortLoan.ShowLoan(Bank::GetShortLoanDetails(club));
        _longLoan.ShowLoan(Bank::GetLongLoanDetails(club));
    } else if (const std::optional<RunningLoan> loan = Bank::GetRunningLoan()) {
        _loan.Show(Cash(loan->remainingBalance),
                   {{"Bank.Remaining", ScriptLocalization::LoanMonths(loan->remainingMonths)},
                    MoneyFact("Bank.Monthly", loan->monthlyPayment)},
                   Localization::Text("Bank.Owed"));
    } else {
        _loan.Show("", {}, Refusal(FinanceController::kInAdministration, "Bank.NoLoanNeeded"));
    }
}

void RaiseFinancesChairmanComponent::ShowLastResorts(const Club& club)
{
    // The emergency flag is up while at least one of the two last resorts is available, and each
    // card is then shown on its own terms.
    Set("emergency", Bank::IsFundraiserAvailable() || Bank::IsCashInjectionAvailable());
    _fundraiser.SetVisible(Bank::IsFundraiserAvailable());
    _injection.SetVisible(Bank::IsCashInjectionAvailable());
    if (Bank::IsFundraiserAvailable()) {
        const auto [low, high] = Bank::GetFundraiserEstimate(club);
        _fundraiser.Show("", {}, ScriptLocalization::FansFundsInfo(Cash(low), Cash(high)),
                         User().GetSupportersFundraiserDetails().coinCost);
    }
    if (Bank::IsCashInjectionAvailable()) {
        const FundingOffer offer = User().GetPersonalInvestmentDetails();
        _injection.Show("", {}, ScriptLocalization::CashInjInfo(Cash(offer.moneyRaised)), offer.coinCost);
    }
}

RaiseFinanceScreenUtil::RaiseFinanceScreenUtil() : ClubPage("club/RaiseFunds")
{
    RefreshOn(ZEFUser::OnFinanceAgreed);
}

void RaiseFinanceScreenUtil::Show(Club& club)
{
    Root().Set("subtitle", Localization::Format("Bank.Balance", Cash(club.Finances()._balance)));
    if (User().IsChairman())
        chairmanComponent.UpdateLoansAndOverdrafts(club);
    lockedObject.SetVisible(Bank::AreInvestmentsClosed());
    // WageCapLock goes along as a function, so the tiles can ask about each purchase.
    _investors.SetClub(club, !Bank::AreInvestmentsClosed(), WageCapLock);
}
