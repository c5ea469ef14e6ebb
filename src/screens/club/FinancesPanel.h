#pragma once

#include "screens/club/Ticketing.h"
#include "ui/Avatar.h"

class FinanceController;
class Ledger;

/// The club's money at a glance: what it has, what it may spend, and how the season compares with the last.
class FinancesPanel : public ClubPage {
public:
    FinancesPanel();

    /// The season's wages as a share of its revenue; a dash until there is revenue to set them against, since no
    /// share of nothing says what the wages cost.
    static std::string WageShareText(const Ledger& books);

private:
    void Show(Club& club) override;
    void ShowRevenue(const FinanceController& books);
    static void OnClubFanbase();

    Figure balanceTextCol = Find("balance");
    Figure netTextCol = Find("net");
    Figure wageBudgetTextCol = Find("wages");
    Figure transferBudgetTextCol = Find("transfers");
    ScrollList<Text> _revenue = Find("revenue");
    Text tvDealText = Find("tvDeal");
    Avatar boardAvatar = Find("face");
    ConfidenceMeter boardConfidence = Find("confidence");
    Facts _standing = Find("standing");
    TicketsCard _tickets{Find("tickets")};
};
