#pragma once

#include "screens/club/Investors.h"

struct LoanDetails;

/// club/Bank.qml: what the bank offers a chairman or has lent him, and his last resorts.
class RaiseFinancesChairmanComponent : public Widget {
public:
    explicit RaiseFinancesChairmanComponent(Node node);

    void UpdateLoansAndOverdrafts(const Club& club);

private:
    /// club/BankOffer.qml.
    struct Offer : Text {
        /// A price of 0 leaves nothing to apply for.
        void Show(std::string_view sum, const Facts::List& terms, std::string_view note, int price = 0);
        void ShowLoan(const LoanDetails& loan);

        Facts facts = Find("facts");
        PaidButton apply = Find("apply");
    };

    void ShowOverdraft(const Club& club);
    void ShowLoans(const Club& club);
    void ShowLastResorts(const Club& club);

    Offer _overdraft{Find("overdraft")};
    Offer _shortLoan{Find("shortLoan")};
    Offer _longLoan{Find("longLoan")};
    Offer _loan{Find("loan")};
    Offer _fundraiser{Find("fundraiser")};
    Offer _injection{Find("injection")};
};

/// Where more money can come from: investors for anybody, and for a chairman the bank.
class RaiseFinanceScreenUtil : public ClubPage {
public:
    RaiseFinanceScreenUtil();

private:
    void Show(Club& club) override;

    InvestorTiles _investors = Find("investors");
    Node lockedObject = Find("closed");
    RaiseFinancesChairmanComponent chairmanComponent{Find("bank")};
};
