/*
 * Takes rewards from their arrival to their claim. NewReward queues one, ShowNextReward moves the
 * front of the queue onto one of two stages and opens that stage's pop-up, and OnClaimReward
 * empties the stage, pays if it held a payment and closes the screen. A reward leaves the queue
 * when it is staged, so the code that saves, or that handles the loss of the scene, has to count
 * the stages as well as the queue.
 */
#include "game/rewards/RewardsList.h"

#include "base/JsonIo.h"
#include "base/Lists.h"
#include "game/Presenter.h"
#include "game/career/ZEFUser.h"
#include "game/core/DataManager.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/rewards/AchievementManager.h"

#include <utility>

namespace {

constexpr char kFileName[] = "Rewards.txt";

// `showing` is also the busy flag: while it holds a reward, this pop-up is taken.
struct Stage {
    Screen screen;
    SFX fanfare;
    std::optional<Reward> showing;
};

Stage paymentStage{Screen::Reward, SFX::rewardGiven, {}};
Stage honourStage{Screen::BadgeReward, SFX::GoalCheer, {}};

Stage& StageOf(RewardsList::PopUp popUp)
{
    return popUp == RewardsList::PopUp::Honour ? honourStage : paymentStage;
}

void PutBack(Stage& stage)
{
    // Back to the very front, so that the interrupted reward is the next to come up.
    if (stage.showing)
        RewardsList::rewards.insert(RewardsList::rewards.begin(), *stage.showing);
    stage.showing.reset();
}

void Pay(const Reward& reward)
{
    // Worked out at the claim, so a contract that changed while the reward was waiting counts with
    // its new terms.
    const int amount = Reward::GetRewardAmount(reward.rewardtype);
    if (reward.PaysDirectorPoints())
        User().AddDP(amount, true);
    else
        User().AddCoins(amount, CoinsEarnedMethod::InGame, true);
}

} // namespace

void RewardsList::NewReward(Reward::RewardType type, int delay)
{
    NewReward(type, 0, {}, delay);
}

void RewardsList::NewReward(Reward::RewardType type, int extraInfo, std::string extraText, int delay)
{
    // Unlocked as the promotion is queued, without waiting for its reward to be claimed.
    if (type == Reward::RewardType::Promotion && User().RelegatedLastSeason)
        AchievementManager::UnlockAchievement(Achievement::BounceBack);

    // Of two rewards added with delay 0, the later one stands first; a delay of 1 or more joins
    // the end.
    rewards.insert(delay < 1 ? rewards.begin() : rewards.end(), Reward{type, extraInfo, std::move(extraText)});
    if (delay == kShowNow && !paymentStage.showing)
        ShowNextReward();
}

bool RewardsList::ShowNextReward()
{
    Presenter& presenter = Presenter::Current();
    if (rewards.empty() || presenter.IsShowing(Screen::CalendarStrip))
        return false;
    // An honour may come up over a payment, but never the other way round.
    Stage& stage = rewards.front().IsHonour() ? honourStage : paymentStage;
    if (stage.showing || honourStage.showing)
        return false;

    // Staged before the pop-up opens, so that Showing already has an answer during Open. If Open
    // fails, the reward goes back to the front of the queue.
    stage.showing = std::move(rewards.front());
    rewards.erase(rewards.begin());
    if (!presenter.Open({.screen = stage.screen})) {
        PutBack(stage);
        return false;
    }
    presenter.PlaySound(stage.fanfare);
    // The stage may have been emptied by now. Turning the buttons off then would leave no claim to
    // turn them on again.
    if (stage.showing)
        presenter.EnableNavButtons(false);
    return true;
}

const Reward* RewardsList::GetNextEntry()
{
    // Points into the vector, so it must not be kept across a change to the queue.
    return rewards.empty() ? nullptr : &rewards.front();
}

void RewardsList::RemoveEntry(const Reward& reward)
{
    Remove(rewards, reward);
}

void RewardsList::RemoveEntriesOfType(Reward::RewardType rewardType)
{
    std::erase_if(rewards, [&](const Reward& reward) { return reward.rewardtype == rewardType; });
}

bool RewardsList::IsShowingMsg()
{
    return paymentStage.showing || honourStage.showing;
}

const Reward* RewardsList::Showing(PopUp popUp)
{
    const std::optional<Reward>& showing = StageOf(popUp).showing;
    return showing ? &*showing : nullptr;
}

void RewardsList::OnClaimReward(PopUp popUp)
{
    Stage& stage = StageOf(popUp);
    // Emptying the stage comes first, so a second claim on the same pop-up finds nothing and
    // returns without paying again.
    const std::optional<Reward> reward = std::exchange(stage.showing, std::nullopt);
    if (!reward)
        return;
    if (!reward->IsHonour())
        Pay(*reward);
    Presenter::Current().Close(stage.screen);
    Presenter::Current().EnableNavButtons(true);
    TickerTapeList::ShowNextMessage();
}

void RewardsList::OnClaimReward()
{
    OnClaimReward(honourStage.showing ? PopUp::Honour : PopUp::Payment);
}

void RewardsList::OnPopUpsDestroyed()
{
    // The honour goes back last and so ends up first: with payment P and honour H on screen and C
    // in the queue, the result is H, P, C.
    PutBack(paymentStage);
    PutBack(honourStage);
}

void RewardsList::HardReset()
{
    rewards.clear();
    paymentStage.showing.reset();
    honourStage.showing.reset();
}

void RewardsList::Save()
{
    // As the scene's going would put them back: the honour on screen first, then the payment, then the queue.
    std::vector<Reward> owed;
    // Copies are collected, so saving while a reward is on screen disturbs neither the stages nor
    // the queue.
    for (const Stage* stage : {&honourStage, &paymentStage})
        if (stage->showing)
            owed.push_back(*stage->showing);
    owed.insert(owed.end(), rewards.begin(), rewards.end());
    DataManager::Instance().WriteDataFile(kFileName, JsonIo::ToJSON(owed));
}

void RewardsList::Load()
{
    // The file already lists what was on screen when it was written, so stages left filled could
    // offer the same reward twice.
    paymentStage.showing.reset();
    honourStage.showing.reset();
    rewards.clear();
    if (DataManager::Instance().FileExists(kFileName))
        rewards = JsonIo::FromJSON<std::vector<Reward>>(DataManager::Instance().ReadTextFile(kFileName));
}
