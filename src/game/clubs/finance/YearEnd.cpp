/*
 * Settles a club's accounts at the end of a season: tax or rebate, dividends, surprise costs,
 * rescues and a bonus based on wages. Costs and rescues are random amounts scaled by GetThreshold.
 * The two cost methods test IsUsersClub in opposite ways, so a club is touched by one of them at
 * most, while tax is booked for either kind of club. PayDividends runs last in
 * ProcessTaxAndDividends, after the tax.
 */
#include "base/Random.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/ClubMail.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/clubs/finance/Money.h"
#include "game/core/World.h"
#include "game/rewards/RewardsList.h"

namespace {

constexpr float kTaxRate = 0.2f;
constexpr int kTaxIncrement = 25;
constexpr int kWorstHealthForDividends = 2;
constexpr int kDividendCoins = 4'000;
constexpr int kFoundersDividendCoins = 6'000;

/// A balance above so many thresholds pays out one of three shares of itself.
struct DividendBand {
    double thresholds;
    float low, usual, high;
};

constexpr DividendBand kDividendBands[] = {
    {6.0, 0.3f, 0.4f, 0.45f},
    {4.5, 0.25f, 0.3f, 0.35f},
    {2.5, 0.15f, 0.2f, 0.25f},
};

float DrawDividendShare(int balance, int threshold)
{
    if (balance > 800'000'000)
        return Random::Range(0.5f, 0.6f);
    if (balance > 400'000'000)
        return Random::Range(0.3f, 0.4f);
    if (balance > 8.0 * threshold)
        return Random::Range(0, 100) >= 50 ? 0.55f : 0.5f;
    // The bands run from the highest multiple down and the first that fits wins, so their order
    // matters. With a threshold of 10 million, a balance of 50 million passes 4.5 times but not 6,
    // and pays 25, 30 or 35 per cent.
    for (const DividendBand& band : kDividendBands) {
        if (balance <= band.thresholds * threshold)
            continue;
        // The draws are separate: about a third of payouts take the low share, and the second draw
        // splits the rest about two to one between usual and high.
        if (Random::Range(0, 90) < 30)
            return band.low;
        return Random::Range(0, 90) >= 60 ? band.high : band.usual;
    }
    return 0;
}

int DrawShareOf(int threshold, float least, float most)
{
    return ToInt(Random::Range(least, most) * threshold);
}

} // namespace

void FinanceController::ProcessEndOfSeasonCostsForAIClubs()
{
    if (IsUsersClub())
        return;
    const int threshold = GetThreshold();
    if (_balance > 4.0 * threshold)
        SpendDevFunds(DrawShareOf(threshold, 0.5f, 1.25f));
    // The balance is read afresh, so a club that passed the first test can spend a second time.
    if (_balance > 3.0 * threshold)
        SpendDevFunds(DrawShareOf(threshold, 0.5f, 1.0f));
    if (_balance < -4.0 * threshold)
        ReceiveFunds(DrawShareOf(threshold, 0.5f, 1.0f));
}

void FinanceController::ProcessEndOfSeasonCostsForOurClub(bool boardWillDevelopNewStadium)
{
    if (!IsUsersClub())
        return;
    const int threshold = GetThreshold();
    // A planned stadium spares the club these costs but has no bearing on the rescue below.
    if (_balance > 2.5 * threshold && !boardWillDevelopNewStadium) {
        const int costs = DrawShareOf(threshold, 0.3f, 0.5f);
        UpdateBalance(-costs);
        MailFromMyClub(MailType::UnexpectedCosts,
                       {.expiry = 14, .answer = MailAnswer::MustOpen, .club = _parentClub, .value1 = costs});
    } else if (_balance < -2.5 * threshold) {
        const int rescue = DrawShareOf(threshold, 0.3f, 0.5f);
        UpdateBalance(rescue);
        MailFromMyClub(MailType::InjectedFunds,
                       {.expiry = 7, .answer = MailAnswer::MustOpen, .club = _parentClub, .value1 = rescue});
    }
}

void FinanceController::ProcessTaxAndDividends(bool boardWillDevelopNewStadium)
{
    // The sign is turned round: a net profit of 10,000 gives -2,000, a payment, and an equal loss
    // gives a rebate of 2,000.
    const int rebate = Utils::RoundToIncrement(GetAnnualNet() * -kTaxRate, kTaxIncrement);
    UpdateBalance(rebate);
    if (!IsUsersClub())
        return;

    if (rebate != 0) {
        MailFromMyClub(rebate > 0 ? MailType::AnnualTaxRebate : MailType::AnnualTaxPaid,
                       {.expiry = 7, .value1 = std::abs(rebate), .value2 = _balance});
    }
    const bool healthy = _financialHealth >= 1 && _financialHealth <= kWorstHealthForDividends;
    if (!boardWillDevelopNewStadium && healthy && GetAnnualNet() >= 1 && _balance >= 1)
        PayDividends();
}

void FinanceController::PayDividends()
{
    ZEFUser& user = User();
    // Cleared before the early return, so that a dividend too small to pay leaves no older reward
    // standing.
    user.lastDividend = 0;
    const int dividend = Utils::RoundToSignificantFigure(DrawDividendShare(_balance, GetThreshold()) * _balance);
    if (dividend < 1)
        return;

    UpdateBalance(-dividend);
    MailFromMyClub(MailType::Dividends, {.expiry = 7, .value1 = dividend});
    // The user's coins are a fixed sum, whatever the size of the dividend. Outside a custom club,
    // playingAnyClubMode earns none, though the club still pays.
    if (_parentClub->IsCustomClub())
        user.lastDividend = kFoundersDividendCoins;
    else if (!user.playingAnyClubMode)
        user.lastDividend = kDividendCoins;
    if (user.lastDividend > 0)
        RewardsList::NewReward(Reward::RewardType::Dividend);
}

int FinanceController::GetEndOfSeasoRewardBonus() const
{
    if (!HasUser())
        return 0;
    return ToInt(Money::Product(GetTotalWageBill(true), Money::kWeeksPerYear) * User().hittingTargetBonus);
}

void FinanceController::PayEndOfSeasonRewardBonus()
{
    // Only sets a flag; no money moves here.
    _payHitSeasonTargetBonus = true;
}
