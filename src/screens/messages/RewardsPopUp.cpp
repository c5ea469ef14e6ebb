/*
 * Presents the reward that RewardsList is showing for this kind of pop-up. LookOf turns the
 * reward's type into a caption, a symbol and a currency, and Refresh puts these on the page with
 * the reward's own title and amount. Claiming is left to RewardsList, which is told which of the
 * two pop-ups was pressed.
 */
#include "screens/messages/RewardsPopUp.h"

#include "game/rewards/AchievementManager.h"
#include "text/Localization.h"
#include "ui/art/PictureOf.h"

namespace {

struct Look {
    // A localization key, not the text itself.
    const char* occasion;
    // Empty where no symbol is to be shown.
    const char* symbol;
    const char* currency;
};

Look LookOf(const Reward& reward)
{
    switch (reward.rewardtype) {
    case Reward::RewardType::Badge: return {"Reward.Badge", "workspace_premium", ""};
    // No symbol, because Refresh sets the picture of the trophy itself.
    case Reward::RewardType::Trophy: return {"Reward.Trophy", "", ""};
    case Reward::RewardType::DailyDP: return {"Reward.Payment", "stars", "points"};
    case Reward::RewardType::Achievement: {
        const bool paysCoins = AchievementManager::GetAchievementRewardType(Achievement{reward.extraRewardInfo}) ==
                               AchievementManager::AchievementRewardType::Coins;
        // An achievement's reward is shown when it is collected: the list has already said that it was unlocked.
        return {"Reward.Achievement", "military_tech", paysCoins ? "coin" : ""};
    }
    // Any type not named above counts as a payment in coins.
    default: return {"Reward.Payment", "savings", "coin"};
    }
}

} // namespace

RewardsPopUp::RewardsPopUp(RewardsList::PopUp popUp) : Interruption("messages/Reward"), _popUp(popUp)
{
    _claim.OnClick([this] { RewardsList::OnClaimReward(_popUp); });
}

void RewardsPopUp::Refresh()
{
    const Reward* reward = RewardsList::Showing(_popUp);
    if (!reward)
        return Dismiss();
    const Look look = LookOf(*reward);
    Root().Set("symbol", look.symbol);
    Root().Set("currency", look.currency);
    _occasion.SetText(Localization::Text(look.occasion));
    _name.SetTextOrHide(reward->Title());
    _amount.SetText(reward->AmountText());
    const std::optional<Reward::TrophyArt> trophy = reward->Trophy();
    // The empty name clears the trophy of a reward shown earlier.
    _trophy.SetPicture(trophy ? PictureOf::Trophy(trophy->country, trophy->isLeague, trophy->tier) : "");
    // An honour has nothing left to collect, so its button only continues.
    _claim.SetText(Localization::Text(reward->IsHonour() ? "Messages.Continue" : "Reward.Claim"));
}
