#pragma once

#include "game/clubs/stadium/ConstructionJob.h"

#include <memory>
#include <vector>

class Club;

/// Starts, advances and completes the jobs in the career record's `constructionJobs`.
class ConstructionController {
public:
    /// `cost` is only reported: the caller has paid it. `upgradeNumber` is the number of seating steps being added.
    static std::shared_ptr<ConstructionJob> BeginNewConstructionJob(Club& club, ConstructionType type, int newLevel,
                                                                    int cost, bool expedited, int upgradeNumber);
    /// Days of work; `stadiumLevel` is the club's present stadium tier.
    static int GetDefaultJobDuration(ConstructionType type, int newLevel, int stadiumLevel, int increaseAmount);
    static void ExpediteConstruction(int clubID, ConstructionType type);
    /// The daily step: stadium instalments, then a day's work on every job.
    static void UpdateConstruction();

    static std::vector<std::shared_ptr<ConstructionJob>> GetActiveJobsForClub(int clubID);
    static bool JobExists(int clubID, ConstructionType type);
    static bool AnyJobExists(int clubID);

    static void HardReset();
};
