/*
 * Brings outside money into a club, or takes it out when a new board cuts back. An investor's row
 * in `kInvestors` sets his share of `GetBaseInvestment`, and `ClubInvestment` applies it to the
 * balance, transfer budget and fanbase before telling the user and saving. The two new-board
 * methods work on the budgets directly and do not use the table.
 */
#include "base/Lists.h"
#include "game/Presenter.h"
#include "game/calendar/DateManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/clubs/finance/Money.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/squad/morale/MoraleManager.h"

namespace {

using InvestmentType = FinanceController::InvestmentType;

constexpr int kSmallestInvestment = 500'000;
constexpr float kNewBoardWageCut = 0.2f;

struct Investor {
    InvestmentType type;
    int fundsPercent; ///< Of the club's base investment; whole per cent, so that the sum comes out exact.
    int wageCapRise;
    int fanbaseRise;
    int UserMessageData::*timesThisSeason; ///< Kept for those who raise the wage cap.
};

constexpr Investor kInvestors[] = {
    {InvestmentType::Billionaire, 200, 15, 5, &UserMessageData::BillionaireInvestmentsThisSeason},
    {InvestmentType::Global, 25, 5, 3, &UserMessageData::GlobalInvestmentsThisSeason},
    {InvestmentType::Local, 40, 0, 1, nullptr},
    {InvestmentType::Supporters, 60, 0, 2, nullptr},
    {InvestmentType::Celebrity, 100, 0, 2, nullptr},
    {InvestmentType::MultiMillionaire, 75, 10, 3, &UserMessageData::MillionaireInvestmentsThisSeason},
};

void Announce(Club& club, const Investor& investor, int funds)
{
    // Local, supporters' and celebrity money takes this branch. Global investors raise the wage
    // cap, so they are announced with the billionaire messages below.
    if (investor.wageCapRise == 0) {
        TickerTapeList::NewMessage(club, MessageType::GlobalLocalInvestment, {.delay = 1, .param1 = funds});
        return;
    }
    const bool withNewContract =
        investor.type == InvestmentType::Billionaire && !User().playingAnyClubMode && !club.IsCustomClub();
    TickerTapeList::NewMessage(
        club, withNewContract ? MessageType::NewBillionaireInvestment : MessageType::NewBillionaireInvestmentNonewDeal,
        {.delay = 1, .param1 = funds, .param2 = investor.wageCapRise});
}

} // namespace

int FinanceController::GetBaseInvestment() const
{
    const int tier = _parentClub->GetTier(true);
    // Multiplied by the tier, this gives 15 per fan in tier 1, 8 in tier 2, 3 in tier 3 and 4 in
    // tier 4.
    const int perFan = tier == 1 ? 15 : tier == 2 ? 4 : 1;
    const int amount = std::max(Money::Product(_parentClub->_fanbase, perFan * tier), kSmallestInvestment);
    // The smallest investment is itself a multiple of 250,000, so rounding leaves it whole.
    const int increment = amount >= 10'000'000 ? 5'000'000 : amount >= 1'000'000 ? 1'000'000 : 250'000;
    return Utils::RoundToIncrement(amount, increment);
}

int FinanceController::GetInvestmentForType(InvestmentType type) const
{
    return GetInvestmentIncrease(type).addedFunds;
}

FinanceController::InvestmentIncrease FinanceController::GetInvestmentIncrease(InvestmentType type) const
{
    const Investor* investor = FindRow(kInvestors, &Investor::type, type);
    if (!investor)
        return {};
    // The product needs 64 bits: a base of 15,000,000 at 200 per cent is 3,000,000,000 before the
    // division, too much for an `int`.
    return {.wageCapIncrease = investor->wageCapRise,
            .addedFunds = ClampToInt(int64_t{GetBaseInvestment()} * investor->fundsPercent / 100),
            .fanbase = investor->fanbaseRise};
}

void FinanceController::ClubInvestment(InvestmentType type)
{
    // An unknown investor brings no money, but the board and the fans still hear of him.
    const Investor* investor = FindRow(kInvestors, &Investor::type, type);
    if (investor) {
        // The money is in the bank at once, so it passes by the week's tally, which would pay it in again.
        const int funds = GetInvestmentForType(type);
        // `funds` is worked out before the fanbase grows, because the base investment depends on
        // the fanbase; asking again afterwards could give another sum than the one paid and
        // announced.
        UpdateBalance(funds);
        Money::Add(_netOtherIncome, funds);
        Money::Add(_transferBudget, funds);

        if (type != InvestmentType::Billionaire || IsUsersClub()) {
            _parentClub->AdjustFanbaseByPercentage(1 + investor->fanbaseRise / 100.0f, false);
            Announce(*_parentClub, *investor, funds);
        }
        // Investors who leave the wage cap alone have a null member pointer, which must not be
        // applied.
        if (investor->timesThisSeason)
            ++(UserMsgData().*investor->timesThisSeason);
    }
    if (IsUsersClub()) {
        MoraleManager::IncreaseMoraleAfterInvestment(type);
        User().ExtendContractAfterInvestment(type);
    }
    // Saving comes last, after the money, fanbase, morale and contract have changed.
    if (investor)
        Presenter::Current().DoNotifiedSave();
}

void FinanceController::NewBoardInvestment(int transferBudgetIncrease, int wageBudgetIncrease)
{
    // Only the transfer money reaches the balance; the wage part merely raises what may be spent.
    UpdateBalance(transferBudgetIncrease);
    Money::Add(_transferBudget, transferBudgetIncrease);
    Money::Add(_netWageChanges, wageBudgetIncrease);
}

// Neither budget is cut below what is already committed.
int FinanceController::NewBoardInvestmentReduction()
{
    // Wages due until the season ends are set aside first. With a wage budget of 10,000,000 and
    // 1,200,000 to spare, the cut is 1,200,000 and not the full fifth.
    const int wagesToCome = Money::Product(GetTotalWageBill(true), DateManager::GetWeeksUntilEndOfSeason());
    const int spareWages = Money::Difference(GetRemainingWageBudget(false), wagesToCome);
    if (spareWages > 0)
        Money::Take(_netWageChanges, std::min(ToInt(_wageBudget * kNewBoardWageCut), spareWages));

    const int taken = GetThreshold();
    SpendDevFunds(taken);

    const int left = GetRemainingTransferBudget(true);
    const int committed = std::max(Money::Difference(_transferBudget, left), 0);
    // With a budget of 8,000,000, of which 3,000,000 is left, and an initial 10,000,000, half the
    // initial sum would leave 3,000,000, so the 5,000,000 committed holds. An overspent budget is
    // raised instead: 4,000,000 with -1,000,000 left becomes 5,000,000.
    if (_transferBudget > committed)
        _transferBudget = std::max(Money::Difference(_transferBudget, _initialTransferBudget / 2), committed);
    else if (_transferBudget < committed)
        Money::Add(_transferBudget, std::abs(int64_t{left}));
    return taken;
}
