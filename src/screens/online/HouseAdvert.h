#pragma once

#include "platform/RewardedAds.h"
#include "ui/BasePanel.h"

/// The game's own advert service: a few seconds of its own posters, which can be watched out or abandoned.
class HouseAdvert : public BasePanel, public RewardedAds {
public:
    HouseAdvert();

    void Initialize(Listener& listener) override;
    bool IsReady(const std::string& placement) const override { return _loaded == placement; }
    void Load(const std::string& placement) override;
    void Show(const std::string& placement) override;

private:
    void Refresh() override;
    void ActivePanelUpdate() override;
    void OnDismissed() override;

    Listener* _listener = nullptr;
    std::string _loaded, _showing;
    int _poster = 0;
    float _secondsLeft = 0;

    Meter _progress = Find("progress");
    Button _collect = Find("collect");
};
