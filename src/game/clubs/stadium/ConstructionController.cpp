/*
 * Runs building work from start to finish for the jobs held in the user's record.
 * BeginNewConstructionJob registers a job and announces it, UpdateConstruction moves each job on
 * by a day, and a finished job is applied to its club by Complete and then removed. Facilities are
 * driven by one table, while stadium and seating have no row there and take their own branches.
 * Jobs carry a club ID, so work goes on at a club that the user has left, but mail and news are
 * sent only for the user's present club.
 */
#include "game/clubs/stadium/ConstructionController.h"

#include "base/Enums.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Random.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/ClubMail.h"
#include "game/core/World.h"
#include "game/messages/PreMatchQuestion.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/news/Newspaper.h"
#include "game/rewards/AchievementManager.h"
#include "game/squad/SquadController.h"

#include <ranges>
#include <span>

namespace {

constexpr int kDaysBetweenInstalments = 30;

// One row per facility ties its type to the Club field that holds its level, its building time and
// its announcements. A new facility needs a row here, or it is treated as a stadium when it starts
// and completes.
struct Facility {
    ConstructionType type;
    int Club::*level;
    int daysPerLevel;
    MailType confirmation;
    MailType completion;
    Achievement achievement;
};

constexpr Facility kFacilities[] = {
    {ConstructionType::facilities, &Club::_facilitiesLevel, 60, MailType::UpgradeFacilitiesConfirmed,
     MailType::UpgradeFacilitiesCompleted, Achievement::UpgradeFacilities},
    {ConstructionType::trainingGround, &Club::_trainingLevel, 60, MailType::UpgradeTrainingGConfirmed,
     MailType::UpgradeTrainingGCompleted, Achievement::UpgradeTraining},
    {ConstructionType::academy, &Club::_youthLevel, 60, MailType::UpgradeAcademyConfirmed,
     MailType::UpgradeAcademyCompleted, Achievement::UpgradeYouth},
    {ConstructionType::fitness, &Club::_fitnessLevel, 40, MailType::UpgradeFitnessConfirmed,
     MailType::UpgradeFitnessCompleted, Achievement::UpgradeFacilities},
    {ConstructionType::medical, &Club::_medicalLevel, 40, MailType::UpgradeMedicalConfirmed,
     MailType::UpgradeMedicalCompleted, Achievement::UpgradeFacilities},
};

const Facility* FacilityOf(ConstructionType type)
{
    // Null for stadium, seating and max, which callers use to tell them from facilities.
    return FindRow(kFacilities, &Facility::type, type);
}

// A view of the user's own list, empty when there is no user. It must not be kept while jobs are
// added or removed, since that can move the elements.
std::span<const std::shared_ptr<ConstructionJob>> Jobs()
{
    if (!HasUser())
        return {};
    return User().constructionJobs;
}

// Returns the first match. The list keeps ownership, so the pointer is good only while the job
// stays in it.
ConstructionJob* FindJob(int clubID, ConstructionType type)
{
    for (const auto& job : Jobs()) {
        if (job->_clubID == clubID && job->_jobType == type)
            return job.get();
    }
    return nullptr;
}

void Report(MailType type, int value1 = 0, int value2 = 0, int value3 = 0)
{
    MailFromMyClub(type,
                   {.expiry = 7, .answer = MailAnswer::MustOpen, .value1 = value1, .value2 = value2, .value3 = value3});
}

void AnnounceStart(const Club& club, const ConstructionJob& job, int cost)
{
    if (const Facility* facility = FacilityOf(job._jobType)) {
        Report(facility->confirmation, cost);
        AchievementManager::UnlockAchievement(facility->achievement);
    } else if (job._jobType == ConstructionType::seating) {
        // The values are the future capacity, the cost and the capacity during the works. The last
        // counts the closed stand because the job is already registered: a ground of 6,000 reports
        // 4,800.
        Report(MailType::UpgradeSeatingConfirmed, Club::GetCapacity(club.GetStadiumTier(), job._newLevel), cost,
               club.GetCapacity(true));
        AchievementManager::UnlockAchievement(Achievement::UpgradeSeating);
    } else {
        // The mail goes out only for a stadium that costs nothing, but the newspaper and the press
        // question follow either way.
        if (cost == 0)
            Report(MailType::UpgradeStadiumConfirmed);
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::NewStadiumPlanned);
        SetPendingPreMatchQuestion(PreConferenceType::PressConfQ7);
    }
}

void AnnounceOpening(const Club& club, ConstructionType type)
{
    if (const Facility* facility = FacilityOf(type))
        Report(facility->completion);
    else if (type == ConstructionType::seating)
        Report(MailType::UpgradeSeatingCompleted, club.GetCapacity(false));
    else
        Report(MailType::UpgradeStadiumCompleted, club.GetCapacity(false));

    if (type == ConstructionType::trainingGround) {
        // The squad may have no first-string players, and there is then nobody to pick for the
        // message.
        if (const std::vector<Player*> regulars = club.Squad().GetFirstStringPlayers(); !regulars.empty())
            TickerTapeList::NewMessage(Random::Pick(regulars), MessageType::PlayerLikeTrainingGround, {.delay = 7});
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::NewTrainingGroundOpen);
    } else if (type == ConstructionType::academy) {
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::NewAcademyFacilitiesOpen);
    }
}

/// A club gets what it has paid for, wherever the user works by then.
void Complete(const ConstructionJob& job)
{
    Club* club = FindClub(job._clubID);
    // The club may no longer be found. The work is then dropped, and the caller still removes the
    // job.
    if (!club)
        return;
    if (const Facility* facility = FacilityOf(job._jobType))
        club->*facility->level = std::clamp(job._newLevel, 1, Club::GetMaxFacilityTier());
    else if (job._jobType == ConstructionType::seating)
        club->SetSeatingTier(job._newLevel);
    else
        club->SetStadiumTier(job._newLevel, 1, false);

    // The level has been raised by now, so the mail reports the new capacity.
    if (IsMyClub(club))
        AnnounceOpening(*club, job._jobType);
}

// Counts down one day and charges an instalment whenever the days left stand one above a multiple
// of 30. Starting from 60 days, payments fall at 31 and at 1. The count runs on without a club,
// and an instalment due on such a day is not charged.
void PayStadiumInstalment()
{
    UserMessageData& plan = UserMsgData();
    if (plan.StadiumConstructionPaymentDaysRemaining <= 0)
        return;
    const bool due = --plan.StadiumConstructionPaymentDaysRemaining % kDaysBetweenInstalments == 1;
    if (due && plan.StadiumConstructionInstalmentsAmount > 0 && MyClub())
        MyClub()->Finances().AccrueOperatingCosts(plan.StadiumConstructionInstalmentsAmount);
}

} // namespace

std::shared_ptr<ConstructionJob> ConstructionController::BeginNewConstructionJob(Club& club, ConstructionType type,
                                                                                 int newLevel, int cost, bool expedited,
                                                                                 int upgradeNumber)
{
    const int duration = GetDefaultJobDuration(type, newLevel, club.GetStadiumTier(), upgradeNumber);
    auto job = std::make_shared<ConstructionJob>(club._clubID, type, duration, newLevel, expedited);
    // Registering comes before announcing, because the seating mail looks the job up to work out
    // the reduced capacity. A user must exist, even when the club is not the user's.
    User().RegisterConstructionJob(job);
    if (IsMyClub(&club)) {
        User().upgradesThisSeason.at(Index(type)) = true;
        AnnounceStart(club, *job, cost);
    }
    return job;
}

int ConstructionController::GetDefaultJobDuration(ConstructionType type, int newLevel, int stadiumLevel,
                                                  int increaseAmount)
{
    // A tier 3 stadium takes 56 * 3 + 168 = 336 days. One seating step at stadium tier 2 takes 42
    // + 35 = 77. A facility is timed by the level it reaches, so an academy going to level 4 takes
    // 240.
    if (type == ConstructionType::stadium)
        return 56 * newLevel + 168;
    if (type == ConstructionType::seating)
        return increaseAmount * (35 * stadiumLevel - 28) + 35;
    const Facility* facility = FacilityOf(type);
    return facility ? facility->daysPerLevel * newLevel : 0;
}

void ConstructionController::ExpediteConstruction(int clubID, ConstructionType type)
{
    // No price is charged here; the job merely works faster from its next day on.
    if (ConstructionJob* job = FindJob(clubID, type))
        job->Expedite();
    else
        Log::Error("Trying to expedite none existant job");
}

void ConstructionController::UpdateConstruction()
{
    if (!HasUser())
        return;
    PayStadiumInstalment();

    // The loop walks a copy, because finished jobs are removed from the real list on the way. The
    // copied pointers also keep each job alive until the loop ends.
    const auto jobs = User().constructionJobs;
    for (const auto& job : jobs | std::views::reverse) {
        if (job->Advance()) {
            Complete(*job);
            Remove(User().constructionJobs, job);
        }
    }
}

std::vector<std::shared_ptr<ConstructionJob>> ConstructionController::GetActiveJobsForClub(int clubID)
{
    // The result shares ownership, so its jobs outlive a later change to the list.
    return Filter(Jobs(), [&](const auto& job) { return job->_clubID == clubID; });
}

bool ConstructionController::JobExists(int clubID, ConstructionType type)
{
    return FindJob(clubID, type) != nullptr;
}

bool ConstructionController::AnyJobExists(int clubID)
{
    return std::ranges::any_of(Jobs(), [&](const auto& job) { return job->_clubID == clubID; });
}

void ConstructionController::HardReset()
{
    if (HasUser())
        User().constructionJobs.clear();
}
