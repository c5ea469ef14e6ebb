#pragma once

#include "game/clubs/finance/BudgetDesk.h"
#include "screens/club/BoardOfDirectorsPanel.h"
#include "screens/club/FinancialBreakdown_Panel.h"

class FinanceController;

/// The wage and transfer budgets against what is spent, and the ways of changing them.
class BudgetsPanel : public ClubPage {
public:
    BudgetsPanel();

private:
    /// club/Budget.qml.
    struct BudgetCard : Figure {
        Facts facts = Find("facts");
        Button move = Find("move");
        Stepper set = Find("set");
    };
    using Change = BudgetDesk::Outcome (BudgetDesk::*)();

    void Show(Club& club) override;
    void ShowWages(const Club& club);
    void ShowFunds(const Club& club);
    void ShowSeason(const Club& club);
    void UpdateSalaryText();
    void OnDismissed() override { _desk.reset(); }
    void ActivePanelUpdate() override;

    /// The card says why, if the change is refused.
    BudgetDesk::Outcome Apply(Change change, const BudgetCard& card);
    void Move(Change change, const BudgetCard& towards);
    void ClearRemarks();

    std::optional<BudgetDesk> _desk;
    const Club* _deskClub = nullptr;
    float timeToRemoveArrows = 0;

    BudgetCard _wages{Find("wages")};
    BudgetCard _funds{Find("funds")};
    Text transferFeeText = Find("funds/about");
    Facts _season = Find("season");
    Text commitedAnnualBonus = Find("bonus");
    ProjectionCard _projection{Find("projection")};
    BoardFace _board{Find("board")};
    Facts _health = Find("health");
    Facts _salary = Find("salary");
    Stepper salaryNegBtns = Find("salaryLevel");
    Button raiseFinancesBtn = Find("raiseFunds");
};

/// Asks the board for a larger wage budget, or for more of both. The answer comes by mail.
class BudgetIncreasePopUp : public BasePanel {
public:
    BudgetIncreasePopUp();

private:
    void Refresh() override;
    void Request(void (FinanceController::*request)());

    Avatar boardAvatar = Find("portrait");
};

/// The transfer budget does not stretch to what the user wants; he may take it up with the board.
class NotEnoughFundsPopUp : public BasePanel {
public:
    NotEnoughFundsPopUp();

private:
    void Refresh() override;
    void OnRequestFundsFromBoard();

    Avatar avatar = Find("portrait");
    Button boardRequestButton = Find("ask");
};
