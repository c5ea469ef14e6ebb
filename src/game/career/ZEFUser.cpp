/*
 * Prepares a user for a new career or a new job, and reads stored settings in which zero means
 * that no value was ever set.
 */
#include "game/career/ZEFUser.h"

#include "base/Lists.h"
#include "game/core/BackupKey.h"
#include "platform/Platform.h"

namespace {

constexpr int kStandardSalaryLevel = 100;

} // namespace

ZEFUser::ZEFUser() = default;
ZEFUser::~ZEFUser() = default;

void ZEFUser::Initialise()
{
    UpgradeToLevel(Platform::Settings().GetInt(BackupKey::kBadge));
    SetInitialDomCupWinners();
}

void ZEFUser::ResetForNewJob()
{
    userMoraleData.ResetConfidenceForNewJob();
    gatePrice = GatePriceEnum::Default;
    // Written out as 100, although DirectorSalary would read a 0 the same way.
    directorSalary = kStandardSalaryLevel;
}

void ZEFUser::RegisterConstructionJob(std::shared_ptr<ConstructionJob> newJob)
{
    constructionJobs.push_back(std::move(newJob));
}

GatePriceEnum ZEFUser::GatePrice() const
{
    return gatePrice == GatePriceEnum{} ? GatePriceEnum::Default : gatePrice;
}

int ZEFUser::DirectorSalary() const
{
    return directorSalary == 0 ? kStandardSalaryLevel : directorSalary;
}

int ZEFUser::GetPointsAdjustment(int clubID) const
{
    // A club with no row gives a null pointer, which counts as no adjustment.
    const PointsAdjustment* adjustment = FindRow(pointsAdjustments, &PointsAdjustment::clubID, clubID);
    return adjustment ? adjustment->points : 0;
}
