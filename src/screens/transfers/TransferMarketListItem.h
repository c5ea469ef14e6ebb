#pragma once

#include "screens/squad/PlayerLine.h"
#include "text/ScriptLocalization.h"

/// An `Icon` that says whether somebody would come.
struct InterestMark : Text {
    using Text::Text;

    void SetResponse(ClubApproachResponse response) const;
};

/// `transfers/MarketRow`: a player on the market or the shortlist.
struct TransferMarketListItem : PlayerLine {
    InterestMark interest = Find("interest");
    Avatar shortlistAvatar = Find("lister");

    void SetPlayer(Player* player) const;
};

/// Fills a `transfers/Budgets` with what the user's club has left to spend, its wages in `wageWords`.
void ShowBudgets(const Node& budgets, Term wageWords = ScriptLocalization::WageBudgetRemainingAmount);
