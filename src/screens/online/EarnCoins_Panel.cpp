/*
 * Shows the two balances and the rewards on offer, and passes taps to SocialManager, OutsideLinks
 * or the advert button. Nothing is updated by the taps themselves: the panel listens for changes
 * of balance and rewards, and Refresh reads everything again. HouseAdvert serves as the advert
 * service behind the button.
 */
#include "screens/online/EarnCoins_Panel.h"

#include "game/OutsideLinks.h"
#include "game/career/ZEFUser.h"
#include "game/core/World.h"
#include "game/online/SocialManager.h"
#include "screens/online/HouseAdvert.h"
#include "text/Localization.h"
#include "ui/PanelManager.h"

using enum OutsideLinks::Link;

EarnCoins_Panel::EarnCoins_Panel() : BasePanel("online/EarnCoins"), _adButton(Find("advert/take"), Panel<HouseAdvert>())
{
    OnClick("tweet/take", [] { SocialManager::Instance().Tweet(); });
    OnClick("shareLink", [] { SocialManager::Instance().FacebookShareLink(OutsideLinks::AddressOf(GamePage)); });
    OnClick("like", [] { OutsideLinks::Open(Facebook); });
    RefreshOn(User().BalanceChanged);
    RefreshOn(User().DPBalanceChanged);
    RefreshOn(SocialManager::RewardsUpdated);
}

void EarnCoins_Panel::Refresh()
{
    Text(Find("coins")).SetText(FormatNumber(User().GetCoinBalance(), "N0"));
    Text(Find("points")).SetText(FormatNumber(User().GetDPBalance(), "N0"));
    // Comes before the two updates, so that they read SocialManager's state after the date check.
    SocialManager::CheckDate();
    UpdateAdButtons();
    UpdateActiveButtons();
}

void EarnCoins_Panel::UpdateAdButtons() const
{
    const Node advert = Find("advert");
    advert.Set("reward", SocialManager::adCoinReward);
    advert.Set("offered", SocialManager::CanShowAds());
}

void EarnCoins_Panel::UpdateActiveButtons() const
{
    const Node tweet = Find("tweet");
    // Amount and offer are separate: a tweet can still be offered with a reward of 0 when none is
    // due.
    tweet.Set("reward", SocialManager::IsShareRewardDue() ? SocialManager::TweetGameReward : 0);
    tweet.Set("offered", !SocialManager::s_receivedTwitterShareReward);
    Find("shareLink").SetVisible(!SocialManager::s_receivedFBShareReward && OutsideLinks::Exists(GamePage));
    // Opening this page earns nothing here, so its button depends only on there being an address.
    Find("like").SetVisible(OutsideLinks::Exists(Facebook));
}
