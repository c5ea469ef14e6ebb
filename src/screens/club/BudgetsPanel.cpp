/*
 * The page shows the wage and transfer budgets and lets the user shift or set them through a
 * BudgetDesk. Show creates the desk for the club on display and dismissal drops it, so code
 * outside Show must allow for its absence. The cards' buttons and steppers go through Apply, which
 * carries out one change, writes a refusal on the card and refreshes the page; Move adds the
 * arrows and, for lack of funds, a pop-up. The two pop-ups at the end take requests for more money
 * to the club's FinanceController.
 */
#include "screens/club/BudgetsPanel.h"

#include "base/Enums.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/board/ClubMeetings.h"
#include "game/clubs/finance/Money.h"
#include "game/core/World.h"
#include "game/squad/staff/StaffController.h"
#include "text/ScriptLocalization.h"
#include "ui/PanelManager.h"

namespace {

constexpr float kArrowSeconds = 2;

/// By `BudgetDesk::Refusal`.
constexpr const char* kRefusals[] = {"Budgets.NoTransferFunds", "Budgets.AtWageCap", "Budgets.AtWageBill",
                                     "Budgets.AtCeiling", "Budgets.AlreadySpent"};

// The test for a club comes first, so callers may ask this of a user without one and may use
// MyClub() freely once it says yes.
bool BoardHasMoreToGive()
{
    return MyClub() && MyClub()->Finances().CanIncreaseBudgets();
}

} // namespace

BudgetsPanel::BudgetsPanel() : ClubPage("club/Budgets")
{
    // The card goes along with the operation so that a refusal can be shown where the user
    // pressed.
    _wages.move.OnClick([this] { Move(&BudgetDesk::OnMoveToWageBudget, _wages); });
    _funds.move.OnClick([this] { Move(&BudgetDesk::OnMoveToAvailableFunds, _funds); });
    _wages.set.OnStep([this](int step) {
        Apply(step > 0 ? &BudgetDesk::OnIncreaseWageBudget : &BudgetDesk::OnDecreaseWageBudget, _wages);
    });
    _funds.set.OnStep([this](int step) {
        Apply(step > 0 ? &BudgetDesk::OnIncreaseAvailableFunds : &BudgetDesk::OnDecreaseAvailableFunds, _funds);
    });
    salaryNegBtns.OnStep([this](int step) {
        // The salary functions are static and need no desk, so this stepper bypasses Apply and has
        // to refresh the page itself.
        step > 0 ? BudgetDesk::OnIncreaseSalary() : BudgetDesk::OnDecreaseSalary();
        Refresh();
    });
    OnClick("meetBoard", ClubMeetings::MeetTheBoard);
    OnClick("askForMore", [] { Panel<BudgetIncreasePopUp>().BringIn(); });
    raiseFinancesBtn.OnClick([] { Presenter::Current().Open({.screen = Screen::RaiseFinance}); });
}

void BudgetsPanel::Show(Club& club)
{
    // The desk is kept for as long as the same club is shown. Dismissal resets the desk but not
    // _deskClub, hence the first test. Clearing the remarks belongs inside this branch: Apply
    // refreshes the page just after writing a refusal, and clearing on each call would wipe it out
    // before it was seen.
    if (!_desk || _deskClub != &club) {
        _desk.emplace(club);
        _deskClub = &club;
        ClearRemarks();
    }
    Root().Set("investorsAway", Bank::AreInvestmentsClosed());
    ShowWages(club);
    ShowFunds(club);
    ShowSeason(club);
    UpdateSalaryText();
    _projection.SetClub(club);
    _board.SetClub(club);
    _health.SetFacts({HealthFact(club)});
}

void BudgetsPanel::ShowWages(const Club& club)
{
    const FinanceController& books = club.Finances();
    const int budget = books.GetWeeklyWageBudget();
    // The first figure is what is left, not what is spent: a budget of 50,000 against a wage bill
    // of 42,000 passes 8,000, and a bill of 53,000 passes -3,000.
    _wages.SetBudget(budget - books.GetTotalWageBill(true), budget, "Budgets.WagesUsed",
                     club.GetWageOverspendAllowed());
    _wages.move.Set("detail", Localization::Format("Budgets.MoreAWeek", Cash(ToInt(_desk->GetWeeklyStep()))));
    _wages.set.SetText(Cash(budget));
    _wages.facts.SetFacts({
        MoneyFact("Overview.PlayerWages", books.GetTotalPlayerWageBill(true)),
        MoneyFact("Budgets.StaffWages", club.Staffing().GetTotalStaffWage()),
        MoneyFact("Budgets.Initial", books.GetInitialWeeklyWageBudget()),
        {"Budgets.Cap", books.GetWageCapMultiplierText()},
        MoneyFact("Budgets.Maximum", _desk->GetMaxWeeklyWageBudget()),
    });
}

void BudgetsPanel::ShowFunds(const Club& club)
{
    // Two figures are kept apart here. The desk's available funds appear as a line among the
    // facts, while the card's total and its stepper show the club's own _transferBudget.
    const int budget = _desk->GetAvailableFundsBudget();
    _funds.SetBudget(club.Finances().GetRemainingTransferBudget(true), club.Finances()._transferBudget,
                     "Budgets.FundsUsed", club.GetTransferOverspendAllowed());
    _funds.move.Set("detail", Localization::Format("Budgets.More", Cash(_desk->GetAnnualStep())));
    _funds.set.SetText(Cash(club.Finances()._transferBudget));
    // Where the money went: a renewal's fees come out of the same budget as a signing's.
    const FinanceController& books = club.Finances();
    _funds.facts.SetFacts({
        MoneyFact("Budgets.Funds", budget),
        MoneyFact("Budgets.FundsSpent", _desk->GetFundsSpent()),
        MoneyFact("Budgets.FeesSpent", Money::Sum(books._netTransferCosts, books._twTransferCosts)),
        MoneyFact("Budgets.AgentsSpent", Money::Sum(books._netAgentCosts, books._twAgentCosts)),
        MoneyFact("Budgets.BuildingSpent", Money::Sum(books._netDevCosts, books._twDevCosts)),
    });
    transferFeeText.SetText(ReinvestmentText(club));
}

void BudgetsPanel::ShowSeason(const Club& club)
{
    const FinanceController& books = club.Finances();
    _season.SetFacts({
        MoneyFact("Budgets.AnnualWages", books.GetTotalWageBudget()),
        MoneyFact("Budgets.Total", _desk->GetTotalAnnualBudget()),
        MoneyFact("Budgets.ProjectedWages", books.GetProjectedAnnualWage()),
        MoneyFact("Budgets.ProjectedSpend", books.GetProjectedAnnualSpend()),
        MoneyFact("Budgets.Surplus", _desk->GetProjectedSurplus()),
    });
    // The bonus is stored as a fraction and shown as a percentage, so 0.25 reads as 25.
    commitedAnnualBonus.Set("caption",
                            ScriptLocalization::ComittededBonusPercentage(ToInt(User().hittingTargetBonus * 100)));
    commitedAnnualBonus.SetText(Cash(books.GetEndOfSeasoRewardBonus()));
}

void BudgetsPanel::UpdateSalaryText()
{
    const int level = User().DirectorSalary();
    _salary.SetFacts({MoneyFact("Budgets.SalaryCash", User().GetDirectorSalaryAsCash()),
                      {"Budgets.SalaryCoins", Facts::Coins(User().GetDirectorSalaryAsCoins())}});
    // How the two figures follow from the level: the post's standard pay, and what each step adds to it.
    if (const Club* club = MyClub()) {
        const int standard = 100;
        const int nextStep = standard + 10;
        // Pay is worked out at 100 and at 110 per cent, and the difference is shown as what one
        // step adds. If the cash is 2,000 and 2,200, the text gives 2,000 as standard and 200 a
        // step. The ten above must match the step that BudgetDesk takes, or the text would promise
        // the wrong amount.
        const int cash = ZEFUser::GetDirectorSalaryAsCashAt(*club, standard);
        const int coins = ZEFUser::GetDirectorSalaryAsCoins(standard);
        Root().Set("salaryScale",
                   Localization::Format("Budgets.SalaryScale", FormatPercent(standard), Facts::Coins(coins), Cash(cash),
                                        Facts::Coins(ZEFUser::GetDirectorSalaryAsCoins(nextStep) - coins),
                                        Cash(ZEFUser::GetDirectorSalaryAsCashAt(*club, nextStep) - cash)));
    }
    salaryNegBtns.SetVisible(BudgetDesk::CanSetSalary());
    salaryNegBtns.SetText(FormatPercent(level));
    // Both tests are strict, so at the lowest level the way down is closed and at the highest the
    // way up.
    salaryNegBtns.AllowSteps(level > BudgetDesk::kLowestSalary, level < BudgetDesk::kHighestSalary);
}

BudgetDesk::Outcome BudgetsPanel::Apply(Change change, const BudgetCard& card)
{
    // Nothing is changed without a desk or on another club's page. The empty outcome returned then
    // is the same one that an accepted change gives.
    if (!_desk || !IsMyClub(_deskClub))
        return std::nullopt;
    const BudgetDesk::Outcome refusal = (*_desk.*change)();
    // Both cards are cleared before a new refusal is written. Otherwise a refusal on one card
    // would still stand there after a later change on the other had gone through.
    ClearRemarks();
    // The refusal's number is its place in kRefusals, so that array must keep the enum's order and
    // have a text for each value. A new refusal without one would read past the end.
    if (refusal)
        card.Set("refusal", Localization::Text(kRefusals[Index(*refusal)]));
    Refresh();
    return refusal;
}

void BudgetsPanel::Move(Change change, const BudgetCard& towards)
{
    // A chairman is spared the pop-up, since it offers to take the matter up with the board. Other
    // refusals are left to the text on the card.
    if (Apply(change, towards) == BudgetDesk::Refusal::NoTransferFunds && !User().IsChairman())
        Panel<NotEnoughFundsPopUp>().BringIn();
    // The arrows come after Apply, whose ClearRemarks switches them off and sets the timer to
    // zero.
    towards.Set("arrows", true);
    timeToRemoveArrows = kArrowSeconds;
}

void BudgetsPanel::ClearRemarks()
{
    timeToRemoveArrows = 0;
    for (const BudgetCard* card : {&_wages, &_funds}) {
        card->Set("arrows", false);
        card->Set("refusal", "");
    }
}

void BudgetsPanel::ActivePanelUpdate()
{
    // The base update runs before the early return below, which is taken in each frame without
    // arrows.
    ClubPage::ActivePanelUpdate();
    if (timeToRemoveArrows <= 0)
        return;
    timeToRemoveArrows -= Scheduler::FrameTime();
    // The timer was above zero when this frame began, so the arrows are switched off once, in the
    // frame that uses up the two seconds, and not again until the next move.
    if (timeToRemoveArrows <= 0) {
        _wages.Set("arrows", false);
        _funds.Set("arrows", false);
    }
}

BudgetIncreasePopUp::BudgetIncreasePopUp() : BasePanel("club/BudgetRequest")
{
    OnClick("wages", [this] { Request(&FinanceController::RequestWageBudgetIncrease); });
    OnClick("both", [this] { Request(&FinanceController::RequestAllBudgetsIncrease); });
}

void BudgetIncreasePopUp::Refresh()
{
    boardAvatar.SetBoard(MyClub());
    // With no transfer money to spare the board can only refuse, or help a squad that is short of players.
    Root().Set("spareFunds", MyClub() && MyClub()->Finances().WouldMoveSpareFundsToWages());
}

// Both buttons share this path and differ just in the member function they pass. No answer is
// returned here, so the notification tells the user to expect it by mail. Without a club the
// pop-up stays open and nothing is sent.
void BudgetIncreasePopUp::Request(void (FinanceController::*request)())
{
    if (!MyClub())
        return;
    (MyClub()->Finances().*request)();
    Dismiss();
    Presenter::Current().ShowNotification(ScriptLocalization::The_Board(), Localization::Text("Budgets.AnswerByMail"),
                                          false);
}

NotEnoughFundsPopUp::NotEnoughFundsPopUp() : BasePanel("club/NotEnoughFunds")
{
    boardRequestButton.OnClick([this] { OnRequestFundsFromBoard(); });
    OnClick("cancel", [this] { Dismiss(); });
}

void NotEnoughFundsPopUp::Refresh()
{
    avatar.SetBoard(MyClub());
    boardRequestButton.SetEnabled(BoardHasMoreToGive());
    // What the refused move would have cost, against what is left to pay it with.
    std::string cost;
    if (Club* club = MyClub()) {
        // This desk is a temporary one, made to read the size of a step. The page's own desk is
        // out of reach here and is not touched.
        const BudgetDesk desk(*club);
        cost =
            Localization::Format("Budgets.NotEnoughCost", Cash(ToInt(desk.GetWeeklyStep())), Cash(desk.GetAnnualStep()),
                                 Cash(club->Finances().GetRemainingTransferBudget(true)));
    }
    // Set even without a club, so that the empty text replaces whatever an earlier showing left
    // behind.
    Root().Set("cost", cost);
}

void NotEnoughFundsPopUp::OnRequestFundsFromBoard()
{
    // The button was enabled or disabled when the pop-up was last refreshed, so the question is
    // put again at the click. The same test keeps the next line from using a club that is not
    // there.
    if (BoardHasMoreToGive())
        MyClub()->Finances().RequestAllBudgetsIncrease();
    Dismiss();
}
