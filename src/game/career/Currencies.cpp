/*
 * Moves the user's coins and director points up and down and scales store prices to his wealth.
 * Additions and payments go through two shared helpers, one guarding against overflow and one
 * refusing what the balance can't cover, and then raise the balance's event. Additions can also be
 * tallied in the platform settings, apart from the career itself.
 */
#include "base/Rounding.h"
#include "game/career/ZEFUser.h"
#include "platform/Platform.h"

namespace {

struct WealthBand {
    int coinsAbove;
    int priceMultiplier;
};
// Richest first, because the lookups stop at the first match. 600,000 coins give 5; exactly
// 500,000 is not above that band and gives 2.
constexpr WealthBand kWealthBands[] = {{5'000'000, 40}, {1'000'000, 20}, {500'000, 5}, {300'000, 2}};

void Add(int& total, int amount)
{
    total = ClampToInt(int64_t{total} + amount);
}

bool Spend(int& balance, int amount, const Event<>& changed)
{
    // A refusal changes nothing and raises no event. Spending the exact balance is allowed and
    // leaves 0.
    if (balance < amount)
        return false;
    balance -= amount;
    changed();
    return true;
}

} // namespace

void ZEFUser::AddCoins(int amount, CoinsEarnedMethod earnedMethod, bool storeBackup)
{
    Add(_coins, amount);
    if (storeBackup) {
        // The stored figure is the running sum of such additions, not the balance; spending does
        // not lower it.
        Add(_additionalCoins, amount);
        Platform::Settings().SetInt("AdditionalCoins", _additionalCoins);
    }
    if (earnedMethod == CoinsEarnedMethod::Ads)
        Add(coinsEarnedTodayViaAds, amount);
    BalanceChanged();
}

bool ZEFUser::SpendCoins(int amount)
{
    return Spend(_coins, amount, BalanceChanged);
}

void ZEFUser::OverrideCoinBalance(int amount)
{
    // Can raise the balance but not lower it.
    _coins = std::max(_coins, amount);
}

void ZEFUser::AddDP(int amount, bool storeBackup)
{
    Add(_directorsPoints, amount);
    if (storeBackup) {
        Add(_additionalDP, amount);
        Platform::Settings().SetInt("AdditionalDP", _additionalDP);
    }
    DPBalanceChanged();
}

bool ZEFUser::SpendDP(int amount)
{
    return Spend(_directorsPoints, amount, DPBalanceChanged);
}

void ZEFUser::OverrideDPBalance(int amount)
{
    _directorsPoints = std::max(_directorsPoints, amount);
}

int ZEFUser::GetStoreMultiplier() const
{
    for (const WealthBand& band : kWealthBands) {
        if (_coins > band.coinsAbove)
            return band.priceMultiplier;
    }
    return 1;
}

int ZEFUser::GetStoreMultiplierThreshold() const
{
    for (const WealthBand& band : kWealthBands) {
        if (_coins > band.coinsAbove)
            return band.coinsAbove;
    }
    return 0;
}
