/*
 * Hands shares to a replaceable share sheet and credits coins for sharing and for adverts. Links
 * and texts go out at once, while pictures pass through a routine that waits a frame and then
 * reports to its callback. A Tweet that was sent leads to GiveShareReward, which stores the day of
 * the year in the settings. IsShareRewardDue and CheckDate read that same stored day.
 */
#include "game/online/SocialManager.h"

#include "base/Log.h"
#include "game/OutsideLinks.h"
#include "game/Presenter.h"
#include "game/career/ZEFUser.h"
#include "game/core/World.h"
#include "platform/Platform.h"
#include "text/ScriptLocalization.h"

namespace {

using enum ShareSheet::Network;

constexpr const char* kTextSharedOn = "TwitterShareReceived";
constexpr const char* kLinkSharedOn = "FBShareReceived";
constexpr int kDaysBetweenRewards = 31;
constexpr int kDaysInYear = 365;
constexpr int kMostCoinsForAdverts = 149'999;
constexpr int kAdvertsADay = 25;

std::string GameWebLink()
{
    return OutsideLinks::AddressOf(OutsideLinks::Link::GamePage);
}

int DayOfYear()
{
    return Platform::WallClock().Today().DayOfYear();
}

} // namespace

SocialManager& SocialManager::Instance()
{
    static SocialManager manager;
    return manager;
}

void SocialManager::UseShareSheet(std::shared_ptr<ShareSheet> sheet)
{
    // A picture still waiting was asked for under the old sheet; stopping it first keeps it from
    // going out through the new one.
    _pictureShare.StopAll();
    _sheet = std::move(sheet);
}

bool SocialManager::Send(const ShareSheet::Share& share, const char* failure)
{
    try {
        if (_sheet)
            _sheet->Send(share);
        // False means either that there is no sheet, which is not logged, or that the sheet threw
        // a runtime_error, which is. Other exceptions pass through to the caller.
        return _sheet != nullptr;
    } catch (const std::runtime_error& error) {
        Log::Warning("{0}{1}", failure, error.what());
        return false;
    }
}

void SocialManager::FacebookShareLink(const std::string& link)
{
    Send({.network = Social, .link = link}, "ShareLink Error: ");
}

void SocialManager::Tweet()
{
    // The reward hangs on the result of Send, so without a sheet no coins are paid.
    if (Send({.network = ShortMessages, .text = ScriptLocalization::Socialshare(), .link = GameWebLink()}))
        GiveShareReward();
}

void SocialManager::FacebookShareScreenshot(Callback callback)
{
    ShareScreenshot({.network = Social}, std::move(callback));
}

void SocialManager::ShareTwitterScreenshot(Callback callback)
{
    ShareScreenshot({.network = ShortMessages, .link = GameWebLink()}, std::move(callback));
}

void SocialManager::ShareInstagramScreenshot(const std::string& message, Callback callback)
{
    ShareScreenshot({.network = Photos, .text = message}, std::move(callback));
}

void SocialManager::ShareScreenshot(ShareSheet::Share share, Callback callback)
{
    share.withScreenshot = true;
    _pictureShare.StopAll();
    if (_sheet)
        _pictureShare.Start(SendOnceDrawn(std::move(share), std::move(callback)));
}

Routine SocialManager::SendOnceDrawn(ShareSheet::Share share, Callback callback)
{
    // The frame in between lets the screen be drawn before the picture is taken.
    co_await NextFrame();
    const bool sent = Send(share);
    if (callback)
        callback(sent);
}

bool SocialManager::IsShareRewardDue()
{
    if (!Platform::Settings().HasKey(kTextSharedOn))
        return true;
    const int days = DayOfYear() - Platform::Settings().GetInt(kTextSharedOn);
    // Only the day of the year is stored, so a negative difference means the year has turned.
    // Shared on day 350 and asked on day 10: 10 - 350 + 365 = 25, not yet due; on day 16 it is 31,
    // and due.
    return (days < 0 ? days + kDaysInYear : days) >= kDaysBetweenRewards;
}

void SocialManager::GiveShareReward()
{
    if (!IsShareRewardDue())
        return;
    User().AddCoins(TweetGameReward, CoinsEarnedMethod::InGame, true);
    Presenter::Current().PlaySound(SFX::rewardGiven);
    s_receivedTwitterShareReward = true;
    Platform::Settings().SetInt(kTextSharedOn, DayOfYear());
    Platform::Settings().TrySave();
    // Raised last, so that listeners find the coins, the flag and the stored day already up to
    // date.
    RewardsUpdated();
}

void SocialManager::CheckDate()
{
    s_receivedFBShareReward = Platform::Settings().GetInt(kLinkSharedOn) == DayOfYear();
    s_receivedTwitterShareReward = Platform::Settings().GetInt(kTextSharedOn) == DayOfYear();
}

bool SocialManager::CanShowAds()
{
    // A balance of 149,999 still passes, 150,000 does not. The daily limit is counted in coins: 25
    // * 300 = 7,500, so at 7,200 one more advert is allowed and at 7,500 none.
    return User().GetCoinBalance() <= kMostCoinsForAdverts &&
           User().coinsEarnedTodayViaAds < kAdvertsADay * adCoinReward;
}

void SocialManager::GiveAdReward()
{
    User().AddCoins(adCoinReward, CoinsEarnedMethod::Ads, true);
}
