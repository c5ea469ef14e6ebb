/*
 * Moves a club's fanbase up and down and tells how keen its fans are to come. Changes pass through
 * AdjustFanbase, which damps them for big clubs, or skip the damping on request; both ways end
 * within the club's limits. Desire follows form at other clubs, and price, confidence and boosts
 * at the user's.
 */
#include "base/Rounding.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/World.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace {

constexpr int kFanbaseThatNoCampaignGrows = 4'500'000;
constexpr float kStandardDesire = 0.0225f;

struct Damping {
    int fanbaseAbove;
    float factor;
};
constexpr Damping kGainDamping[] = {{4'500'000, 0.2f}, {4'000'000, 0.4f}, {3'500'000, 0.6f}, {3'000'000, 0.8f}};
constexpr Damping kLossDamping[] = {{4'200'000, 0.6f}, {3'400'000, 0.8f}};

struct DesireAtPrice {
    GatePriceEnum price;
    float desire;
};
constexpr DesireAtPrice kDesireByPrice[] = {
    {GatePriceEnum::DecreaseMin, 0.0315f}, {GatePriceEnum::Decrease3, 0.02925f},  {GatePriceEnum::Decrease2, 0.027f},
    {GatePriceEnum::Decrease1, 0.02475f},  {GatePriceEnum::Increase1, 0.02025f},  {GatePriceEnum::Increase2, 0.018f},
    {GatePriceEnum::Increase3, 0.01575f},  {GatePriceEnum::IncreaseMax, 0.0135f},
};

int Damped(int amount, int fanbase, std::span<const Damping> dampings)
{
    for (const Damping& damping : dampings) {
        if (fanbase > damping.fanbaseAbove)
            return ToInt(amount * damping.factor);
    }
    return amount;
}

int WithinBounds(std::int64_t fanbase)
{
    return static_cast<int>(std::clamp<std::int64_t>(fanbase, Club::minFanbase, Club::maxFanbase));
}

} // namespace

void Club::AdjustFanbase(int amount)
{
    // The 64-bit sum can't overflow before it is clamped.
    const std::int64_t change =
        amount > 0 ? Damped(amount, _fanbase, kGainDamping) : Damped(amount, _fanbase, kLossDamping);
    _fanbase = WithinBounds(_fanbase + change);
}

void Club::AdjustFanbaseByPercentage(float factor, bool withDampening)
{
    // `factor` is a multiplier, not a percentage: 1.1 aims at a tenth more fans. With damping,
    // only the difference goes through AdjustFanbase, so a big club falls short of the target.
    const int target = ToInt(_fanbase * factor);
    if (withDampening)
        AdjustFanbase(target - _fanbase);
    else
        _fanbase = WithinBounds(target);
}

bool Club::CanIncreaseFanbase() const
{
    return _fanbase < kFanbaseThatNoCampaignGrows;
}

float Club::FanDesire() const
{
    if (IsMyClub(this))
        return GetFanDesireForPlayerClub(User().GatePrice());
    // Twenty wins, five draws and ten defeats give 1.035.
    const float form = 1 + 0.004f * _seasonStats.won + 0.001f * _seasonStats.drawn - 0.005f * _seasonStats.lost;
    return std::clamp(form, 0.85f, 1.05f) * kStandardDesire;
}

float Club::GetFanDesireForPlayerClub(GatePriceEnum gatePrice) const
{
    const auto row = std::ranges::find(kDesireByPrice, gatePrice, &DesireAtPrice::price);
    // A price without a row, such as an unchanged one, gets the standard desire.
    const float atThisPrice = row == std::end(kDesireByPrice) ? kStandardDesire : row->desire;
    const float confidence = (UserMorale().fansConfidenceInManager + UserMorale().fansConfidenceInYou) * 0.5f;
    // An average confidence of 40 leaves desire as it is; 100 raises it by 30 percent.
    return atThisPrice * (confidence * 0.005f + 0.8f) * UserMsgData().GetTicketSalesBoostMultiplier();
}
