#pragma once

#include "screens/club/ClubPage.h"

/// club/Projection.qml: where the balance is heading by the season's end.
struct ProjectionCard : Widget {
    void SetClub(const Club& club);

    Facts _facts = Find("facts");
    Node overdraftWarningObj = Find("warning");
};

/// Every line of the books, for last week and for the season so far. Loans stand apart from the totals.
class FinancialBreakdown_Panel : public ClubPage {
public:
    FinancialBreakdown_Panel() : ClubPage("club/Accounts") {}

private:
    void Show(Club& club) override;

    ScrollList<Widget> _income = Find("income/lines");
    ScrollList<Widget> _costs = Find("costs/lines");
    Figure _annNetText = Find("net");
    Facts _lastWeek = Find("lastWeek");
    ProjectionCard _projection{Find("projection")};
};
