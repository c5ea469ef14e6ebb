#pragma once

#include "engine/Widgets.h"
#include "platform/RewardedAds.h"

/// Shows a rewarded advert, keeping the next one loaded, and pays for each that is watched to its end.
class AdButton : private RewardedAds::Listener {
public:
    AdButton(const Button& button, RewardedAds& service);

private:
    void ShowRewardedAd();
    void LoadAd(bool showImmediately);

    void OnInitializationComplete() override { LoadAd(false); }
    void OnInitializationFailed(const std::string& error) override;
    void OnAdLoaded() override;
    void OnFailedToLoad(const std::string& error) override;
    void OnShowFailure(const std::string& error) override;
    void OnShowComplete(const std::string& placement, bool completed) override;

    RewardedAds& _service;
    bool adLoading = false;
    bool waitingForShow = false;
};
