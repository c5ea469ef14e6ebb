#pragma once

#include <string>

/// A service that shows adverts, and says whether they were watched to the end.
class RewardedAds {
public:
    struct Listener {
        virtual ~Listener() = default;

        virtual void OnInitializationComplete() = 0;
        virtual void OnInitializationFailed(const std::string& error) = 0;
        virtual void OnAdLoaded() = 0;
        virtual void OnFailedToLoad(const std::string& error) = 0;
        virtual void OnShowFailure(const std::string& error) = 0;
        virtual void OnShowComplete(const std::string& placement, bool completed) = 0;
    };

    virtual ~RewardedAds() = default;

    /// The listener hears of everything from then on, and must outlive whatever it asks for.
    virtual void Initialize(Listener& listener) = 0;
    virtual bool IsReady(const std::string& placement) const = 0;
    virtual void Load(const std::string& placement) = 0;
    virtual void Show(const std::string& placement) = 0;
};
