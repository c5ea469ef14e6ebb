#pragma once

#include "base/Event.h"

#include <array>
#include <optional>

class Club;

/// An open position at a club.
struct Job {
    int _clubID = -1;
    Club* _club = nullptr;
    int _expiry = 0; ///< Days until it closes.
};

/// The twelve vacancies that the user may apply for. They are not saved: a loaded career gets a fresh set.
class JobManager {
public:
    static constexpr int JobCount = 12;
    static constexpr int EXPIRY_INTERVAL = 7;
    using Slots = std::array<std::optional<Job>, JobCount>;

    static inline Event<> JobsUpdated;

    /// The slots, refilled first where one is empty or its club has lost its league.
    static const Slots& GetJobs();
    /// The slot filled last.
    static int GetLastJobIndex() { return s_latestJob; }
    /// Whether a slot holds the club, without refilling any.
    static bool HasVacancyAt(int clubID);
    /// Fills the empty slots, from the user's home country where it can.
    static void GenerateVacancies();
    /// Ages every vacancy by a day and replaces the closed ones.
    static void UpdateJobs();
    static void ClearJobs();
    static void HardReset();

private:
    static Slots _currentJobs;
    static inline int s_latestJob = 0;
};
