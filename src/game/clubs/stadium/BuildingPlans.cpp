/*
 * Answers what a club may build, what it costs, how long it takes and what prevents it, without
 * changing any state. Levels and prices are read from Club, running jobs and durations from
 * ConstructionController. Three questions are kept apart: Obstacle looks at levels, CanStart adds
 * the jobs under way, and SpendingBlock looks at the calendar and the bank. A caller that wants to
 * start work needs both CanStart and SpendingBlock.
 */
#include "game/clubs/stadium/BuildingPlans.h"

#include "base/Log.h"
#include "game/calendar/DateManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/stadium/ConstructionController.h"
#include "game/core/World.h"
#include "game/rewards/StoreManager.h"
#include "text/ScriptLocalization.h"

using enum ConstructionType;

namespace {

constexpr int kTierThatOpensTheTop = 5;
constexpr double kPromisedGrowthPerTier = 1.05;
constexpr int kExpediteStep = 500; // Also the least that it costs.
constexpr int kClinicExpediteStep = 250;

} // namespace

int BuildingPlans::Level(const Club& club, ConstructionType type)
{
    switch (type) {
    case stadium: return club.GetStadiumTier();
    case seating: return club.GetSeatingTier();
    case facilities: return club._facilitiesLevel;
    case trainingGround: return club._trainingLevel;
    case academy: return club._youthLevel;
    case fitness: return club._fitnessLevel;
    case medical: return club._medicalLevel;
    // ConstructionType::max has no level of its own and ends up here.
    default: return 0;
    }
}

int BuildingPlans::TopLevel(ConstructionType type)
{
    if (type == stadium)
        return Club::GetMaxStadiumTier();
    return type == seating ? Club::GetMaxSeatingTier() : Club::GetMaxFacilityTier();
}

int BuildingPlans::Cost(const Club& club, ConstructionType type, int newLevel)
{
    switch (type) {
    case stadium: return Club::GetNewStadiumCost(newLevel);
    case seating: return club.GetSeatingUpgradeCost(newLevel);
    case facilities: return club.GetFacilitiesUpgradeCost();
    case trainingGround: return club.GetTrainingGroundUpgradeCost();
    case academy: return club.GetAcademyUpgradeCost();
    case fitness: return club.GetFitnessUpgradeCost();
    case medical: return club.GetMedicalUpgradeCost();
    default: return 0;
    }
}

int BuildingPlans::Days(const Club& club, ConstructionType type, int newLevel)
{
    // The last argument, the number of steps gained, affects seating alone. Going from seating
    // tier 2 to 4 in a tier 3 stadium takes 2 * (35 * 3 - 28) + 35 = 189 days.
    return ConstructionController::GetDefaultJobDuration(type, newLevel, club.GetStadiumTier(),
                                                         newLevel - Level(club, type));
}

std::shared_ptr<ConstructionJob> BuildingPlans::RunningJob(const Club& club, ConstructionType type)
{
    std::shared_ptr<ConstructionJob> running;
    for (const auto& job : ConstructionController::GetActiveJobsForClub(club._clubID)) {
        if (job->_jobType != type)
            continue;
        // A second job of the same type is logged but not fatal; the search goes on and the last
        // one found is returned.
        if (running)
            Log::Error(ScriptLocalization::MultipleBuildingJobsOfSameTypeActive());
        running = job;
    }
    return running;
}

std::shared_ptr<ConstructionJob> BuildingPlans::RunningStadiumJob(const Club& club)
{
    const auto job = RunningJob(club, stadium);
    return job ? job : RunningJob(club, seating);
}

std::optional<std::string> BuildingPlans::Obstacle(const Club& club, ConstructionType type)
{
    const int level = Level(club, type);
    if (level >= TopLevel(type))
        return ScriptLocalization::FullyUpgraded();
    // Facilities may draw level with the stadium but not pass it; the message names the next tier
    // needed.
    if (type == facilities && level >= club.GetStadiumTier())
        return ScriptLocalization::RequiresStadiumLevel(club.GetStadiumTier() + 1);
    // The training ground leads, and the academy follows it level by level.
    if (type == trainingGround && level > club._youthLevel)
        return ScriptLocalization::MustUpgradeYouthAcademyFirst();
    // With both at level 3 the training ground may rise and the academy may not; at 4 and 3 it is
    // the other way round. The two tests can't both hold, so one of the pair is free to move
    // unless it is at its top level.
    if (type == academy && level >= club._trainingLevel)
        return ScriptLocalization::MustUpgradeTrainingGroundFirst();
    return std::nullopt;
}

bool BuildingPlans::CanStart(const Club& club, ConstructionType type)
{
    // A running stadium job also holds up the seating, whereas seating work does not hold up a new
    // stadium.
    return !Obstacle(club, type) && !(type == seating ? RunningStadiumJob(club) : RunningJob(club, type));
}

std::optional<std::string> BuildingPlans::SpendingBlock(ConstructionType type, int cost)
{
    if (DateManager::IsOutOfSeason())
        return ScriptLocalization::NoTransactions();
    if (UserMsgData().IsSpendingLocked())
        return ScriptLocalization::BankBlockSpend();
    // A stadium skips this test of its price, but the two blocks above still apply to it.
    if (type != stadium && !UserMsgData().WillBankSanctionSpendingOnFacilities(cost))
        return ScriptLocalization::InsufficientFunds();
    return std::nullopt;
}

int BuildingPlans::HighestTierOnOffer(const Club& club)
{
    // Below tier 5 the very top is held back: if the top tier is 7, a tier 4 club is offered at
    // most tier 6.
    return TopLevel(stadium) - (club.GetStadiumTier() >= kTierThatOpensTheTop ? 0 : 1);
}

int BuildingPlans::PromisedFanbaseIncrease(const Club& club, int tier)
{
    // Growth compounds per tier: two tiers up gives 1.05 * 1.05 = 1.1025, shown as 10 per cent.
    return RoundToInt((std::pow(kPromisedGrowthPerTier, tier - club.GetStadiumTier()) - 1) * 100);
}

std::optional<int> BuildingPlans::ExpeditePrice(const ConstructionJob& job)
{
    if (job._expedited)
        return std::nullopt;
    const int dailyPrice =
        StoreManager::GetBasePrice(job._jobType == stadium ? StoreManager::PurchaseID::StadiumExpedite
                                                           : StoreManager::PurchaseID::ConstructionExpedite);
    const int step = job._jobType == fitness || job._jobType == medical ? kClinicExpediteStep : kExpediteStep;
    // At a daily price of 25, 60 days left cost 1,500 coins. The lower bound keeps a nearly
    // finished job from being rounded down to nothing.
    return std::max(Utils::RoundToIncrement(dailyPrice * job.GetRemainingJobDuration(), step), step);
}
