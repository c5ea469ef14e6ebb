/*
 * Derives the ground's tiers, capacity, upgrade prices, ticket demand and rating from the club's
 * state. One number, _stadiumLevel, holds both stadium tier and seating tier: each stadium tier
 * spans kSeatingSteps levels, LevelOf packs the pair, and GetStadiumTier and GetSeatingTier unpack
 * it. Code that changes the ground goes through SetStadiumTier or SetSeatingTier, which keep the
 * number capped and, unless told otherwise, never lower it.
 */
#include "base/Log.h"
#include "game/clubs/Club.h"
#include "game/clubs/stadium/ConstructionController.h"
#include "game/core/Staff.h"
#include "text/ScriptLocalization.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kSeatingSteps = Club::GetMaxSeatingTier();
// The fanbase times the tiers gained times 1.05, worked out in whole numbers so that no fan is lost to a real that
// falls just short: two tiers up from 200,000 fans is 420,000.
constexpr int64_t kFanbaseGainPerTierPercent = 105;
constexpr int kSeatingWorksBaseCost = 100'000;
constexpr float kDemandThatOutgrowsTheGround = 2; // Both as multiples of the capacity.
constexpr float kDemandThatFillsTheGround = 0.9f;

constexpr int kCapacities[Club::GetMaxStadiumTier()][kSeatingSteps] = {
    {1'000, 2'000, 3'000, 4'000, 5'000},           {6'000, 7'500, 9'000, 10'500, 12'000},
    {13'000, 15'500, 18'000, 20'500, 23'000},      {24'000, 27'500, 31'000, 34'500, 38'000},
    {39'000, 43'500, 48'000, 52'500, 57'000},      {58'000, 68'000, 78'000, 88'000, 98'000},
    {120'000, 120'000, 120'000, 120'000, 120'000},
};

constexpr int LevelOf(int stadiumTier, int seatingTier)
{
    // Both tiers count from 1. With five seating steps, stadium tier 2 and seating tier 3 make
    // level 8, which holds 9,000.
    return (stadiumTier - 1) * kSeatingSteps + seatingTier;
}

constexpr int Capped(int level)
{
    // Limits the upper end alone; a level below 1 is caught by GetCapacity.
    return std::min(level, Club::maxStadiumLevel);
}

} // namespace

int Club::GetStadiumTier() const
{
    return (Capped(_stadiumLevel) - 1) / kSeatingSteps + 1;
}

int Club::GetExpectedFacilityTier() const
{
    return std::min(GetStadiumTier(), GetMaxFacilityTier());
}

bool Club::HasFacilitiesBelowTheGround() const
{
    const int expected = GetExpectedFacilityTier();
    return _trainingLevel < expected || _youthLevel < expected || _facilitiesLevel < expected;
}

int Club::GetSeatingTier() const
{
    return (Capped(_stadiumLevel) - 1) % kSeatingSteps + 1;
}

int Club::GetCapacity(int level)
{
    if (level < 1 || level > maxStadiumLevel) {
        Log::Error("Invalid stadium level");
        return 0;
    }
    return kCapacities[(level - 1) / kSeatingSteps][(level - 1) % kSeatingSteps];
}

int Club::GetCapacity(int stadiumTier, int seatingTier)
{
    return GetCapacity(LevelOf(stadiumTier, seatingTier));
}

int Club::GetCapacity(bool duringWorks) const
{
    const int seats = GetCapacity(Capped(_stadiumLevel));
    const bool standClosed = duringWorks && ConstructionController::JobExists(_clubID, ConstructionType::seating);
    // One stand in five is shut while seating work is under way: 7,500 seats become 6,000.
    return standClosed ? seats / 5 * 4 : seats;
}

void Club::SetStadiumTier(int newTier, int seatingLevel, bool allowDowngrade)
{
    // Measured before _stadiumLevel changes, or the gain would come out as zero. A downgrade
    // leaves the fanbase as it is.
    const int tiersGained = newTier - GetStadiumTier();
    if (tiersGained > 0)
        _fanbase = static_cast<int>(std::clamp(int64_t{_fanbase} * tiersGained * kFanbaseGainPerTierPercent / 100,
                                               int64_t{minFanbase}, int64_t{maxFanbase}));

    // The top tier holds the same number at each seating step, so the requested seating is ignored
    // there and the last step is used.
    const int level = LevelOf(newTier, newTier == GetMaxStadiumTier() ? kSeatingSteps : seatingLevel);
    _stadiumLevel = Capped(allowDowngrade ? level : std::max(_stadiumLevel, level));
}

void Club::SetSeatingTier(int seatingLevel)
{
    // Stays within the present stadium tier, and a lower seating tier than the current one changes
    // nothing.
    _stadiumLevel = Capped(std::max(_stadiumLevel, LevelOf(GetStadiumTier(), seatingLevel)));
}

bool Club::CanUpgradeStadium() const
{
    return GetStadiumTier() < GetMaxStadiumTier();
}

std::optional<Club::SeatingUpgrade> Club::CanUpgradeSeating() const
{
    // Past the last step, the next level would belong to the next stadium tier, so it must not be
    // offered as seating.
    if (!CanUpgradeStadium() || GetSeatingTier() == kSeatingSteps)
        return std::nullopt;
    return SeatingUpgrade{.extraSeats = GetCapacity(_stadiumLevel + 1) - GetCapacity(false),
                          .cost = Utils::RoundToSignificantFigure(_fanbase * GetStadiumTier())};
}

Club::SeatingUpgrade Club::GetSeatingUpgradeDetails(int upgradeToSeatingTier) const
{
    // A lower target is priced by its distance too, and its extraSeats come out negative.
    const int steps = std::abs(upgradeToSeatingTier - GetSeatingTier());
    if (steps == 0)
        return {};
    const int tier = GetStadiumTier();
    // With 100,000 fans in a tier 2 ground, going from seating 1 to 3 adds 3,000 seats and costs
    // 100,000 * 2 * 2 + 100,000 = 500,000 before rounding. The 64-bit product keeps a large
    // fanbase from overflowing.
    return {.extraSeats = GetCapacity(tier, upgradeToSeatingTier) - GetCapacity(false),
            .cost = Utils::RoundToSignificantFigure(int64_t{_fanbase} * steps * tier + kSeatingWorksBaseCost)};
}

int Club::GetSeatingUpgradeCost(int upgradeToSeatingTier) const
{
    return GetSeatingUpgradeDetails(upgradeToSeatingTier).cost;
}

int Club::GetBaseStadiumCost(int forLevel)
{
    const float size = 2 * forLevel;
    // The price grows with the fourth power of the tier: tier 3 gives 6 * 6 * 6 * 6 * 15,000 =
    // 19,440,000 before rounding to a million.
    return Utils::RoundToIncrement(size * size * size * size * 15'000, 1'000'000);
}

int Club::GetTicketDemand() const
{
    return ToInt(FanDesire() * _fanbase);
}

int Club::GetTicketDemand(GatePriceEnum withGatePrice) const
{
    return ToInt(GetFanDesireForPlayerClub(withGatePrice) * _fanbase);
}

GatePriceEnum Club::GetOptimalTicketPrice() const
{
    using enum GatePriceEnum;
    // Picks the price with the greatest demand, not the greatest income. Negative demand counts as
    // zero, and the earlier price in the list wins a tie.
    return std::ranges::max({DecreaseMin, Decrease2, Default, Increase2, IncreaseMax}, {},
                            [this](GatePriceEnum price) { return std::max(GetTicketDemand(price), 0); });
}

float Club::GetMatchdayRevenuePerHead(int facilitiesLevel) const
{
    // Another club, or a user's club without a commercial manager, falls back on the club's
    // rating. Level 4 with a rating of 80 gives 4 * 2.5 * 80 / 100 = 8 per head.
    const Staff* seller = IsMyClub(this) ? GetStaffMember(StaffType::CommercialManager) : nullptr;
    return facilitiesLevel * 2.5f * (seller ? seller->GetRating() : GetClubRating()) / 100;
}

std::string Club::GetStadiumRatingString(bool includePrefix) const
{
    // For 10,000 seats, a demand of 20,000 or more is inadequate, one below 9,000 adequate, and
    // anything between excellent. The minimum of 1 avoids dividing by the zero that an invalid
    // level returns.
    const float demand = static_cast<float>(GetTicketDemand()) / std::max(GetCapacity(false), 1);
    const Term word = demand >= kDemandThatOutgrowsTheGround ? ScriptLocalization::Inadequate
                      : demand < kDemandThatFillsTheGround   ? ScriptLocalization::Adequate
                                                             : ScriptLocalization::Excellent;
    return includePrefix ? ScriptLocalization::ClubsStadiumRatedAs(word()) : word();
}
