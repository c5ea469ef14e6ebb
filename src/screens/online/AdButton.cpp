/*
 * Turns a tap into a rewarded advert and the finished advert into a payment. A loaded advert is
 * shown at once; otherwise a load is started, and OnAdLoaded shows the advert when it arrives. The
 * two flags carry this between callbacks: one bars a second load, the other says that a tap is
 * waiting.
 */
#include "screens/online/AdButton.h"

#include "base/Log.h"
#include "game/online/SocialManager.h"
#include "screens/hub/HomeScreen_Panel.h"
#include "ui/UIManager.h"

namespace {

const std::string kPlacement = "Android_Rewarded";
constexpr float kSecondsToWaitForAdvert = 3;

} // namespace

AdButton::AdButton(const Button& button, RewardedAds& service) : _service(service)
{
    // The service may answer within this call, as HouseAdvert does, and so start the first load
    // before the constructor ends.
    _service.Initialize(*this);
    button.OnClick([this] { ShowRewardedAd(); });
}

void AdButton::ShowRewardedAd()
{
    UIManager::Instance().LockInput();
    if (_service.IsReady(kPlacement))
        return _service.Show(kPlacement);
    UIManager::Instance().UnlockInput(kSecondsToWaitForAdvert);
    LoadAd(true);
}

void AdButton::LoadAd(bool showImmediately)
{
    if (std::exchange(adLoading, true))
        return;
    // Must be set before Load, because a service that calls OnAdLoaded from inside Load reads it
    // at once.
    waitingForShow = showImmediately;
    _service.Load(kPlacement);
}

void AdButton::OnInitializationFailed(const std::string& error)
{
    Log::Warning("The advert service cannot start: {0}", error);
}

void AdButton::OnAdLoaded()
{
    adLoading = false;
    if (std::exchange(waitingForShow, false))
        ShowRewardedAd();
}

void AdButton::OnFailedToLoad(const std::string& error)
{
    Log::Warning("An advert failed to load: {0}", error);
    adLoading = waitingForShow = false;
}

void AdButton::OnShowFailure(const std::string& error)
{
    Log::Warning("An advert failed to show: {0}", error);
    UIManager::Instance().UnlockInput();
}

void AdButton::OnShowComplete(const std::string& placement, bool completed)
{
    UIManager::Instance().UnlockInput();
    // An advert left early pays nothing and loads no successor; the next tap does that.
    if (placement != kPlacement || !completed)
        return;
    SocialManager::GiveAdReward();
    HomeScreen_Panel::SaveOnReturnHome();
    LoadAd(false);
}
