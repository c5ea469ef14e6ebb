/*
 * Keeps a fixed set of slots filled with job vacancies. Reading the jobs and the daily update both
 * clear stale slots first and then refill the gaps through GenerateVacancies, which draws at
 * random from a ranked list of clubs. The slots are static and shared by all callers, and only the
 * daily update raises JobsUpdated.
 */
#include "game/career/jobs/JobManager.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "base/Random.h"
#include "game/calendar/DateManager.h"
#include "game/calendar/Months.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/domestic/League.h"
#include "game/core/World.h"

namespace {

constexpr int kLongestExpiry = 56;
// Slots 0 to 9 try the home country first; slots 10 and 11 draw from all candidates.
constexpr int kHomeSlots = 10;
constexpr int kLowestSafeScottishRank = 6;
/// How far down the best candidates each slot's draw reaches when it is not filled from the home country.
constexpr int kDrawDepth[JobManager::JobCount] = {10, 10, 20, 20, 20, 20, 20, 20, 20, 20, 12, 10};

// True in the lower half of the table: from rank 11 in a league of 20, and in Scotland from rank 7
// at the latest. The club must have a league, as it is dereferenced unchecked.
bool IsStruggling(const Club* club)
{
    return club->GetCurrentRank() > club->GetCurrentLeague()->GetTeamCount() / 2 ||
           (club->GetCountry() == Country::Scotland && club->GetCurrentRank() > kLowestSafeScottishRank);
}

bool IsSackingSeason()
{
    return Today() >= Date(DateManager::GetSeasonYear(Today()), December, 1);
}

std::vector<Club*> LeagueClubs()
{
    return Filter(AllClubs(), &Club::GetCurrentLeague);
}

/// Highest tier first, then best rated.
std::vector<Club*> Candidates()
{
    std::vector<Club*> clubs = Filter(LeagueClubs(), [](const Club* club) {
        return !IsMyClub(club) && club->_clubID != User()._club && User().CanApplyForJob(*club) &&
               !User().HasManangedClubInTheLastYear(*club) && !JobManager::HasVacancyAt(club->_clubID);
    });
    // The rating is negated so that an ascending sort puts the best first within a tier. The draw
    // depths count from the front and depend on this order.
    SortBy(clubs, [](const Club* club) { return std::pair(club->GetTier(true), -club->GetClubRating()); });

    // Narrows the list to struggling clubs only if they alone can fill every slot.
    if (IsSackingSeason() && CountIf(clubs, IsStruggling) >= JobManager::JobCount)
        return Filter(clubs, IsStruggling);
    if (Count(clubs) >= JobManager::JobCount)
        return clubs;
    Log::Warning("Not enough clubs to generate vacancies, grabbing all available clubs as a starting point");
    return LeagueClubs();
}

/// When no club at home is a candidate, the weakest there takes a chance on the user.
std::vector<Club*> HomeCandidates(const std::vector<Club*>& candidates)
{
    const auto isAtHome = [](const Club* club) {
        return club->GetCountry() == User()._prefCountry && !User().HasManangedClubInTheLastYear(*club);
    };
    if (std::vector<Club*> home = Filter(candidates, isAtHome); !home.empty())
        return home;
    const std::vector<Club*> others = Filter(LeagueClubs(), isAtHome);
    // Taking the minimum of an empty range is undefined, so this return has to come first.
    if (others.empty())
        return {};
    return {std::ranges::min(others, {}, &Club::GetClubRating)};
}

bool HasEmptySlot(const JobManager::Slots& slots)
{
    return !std::ranges::all_of(slots, &std::optional<Job>::has_value);
}

} // namespace

JobManager::Slots JobManager::_currentJobs;

const JobManager::Slots& JobManager::GetJobs()
{
    for (std::optional<Job>& job : _currentJobs) {
        if (job && !job->_club->GetCurrentLeague())
            job.reset();
    }
    if (HasEmptySlot(_currentJobs))
        GenerateVacancies();
    return _currentJobs;
}

bool JobManager::HasVacancyAt(int clubID)
{
    return std::ranges::any_of(_currentJobs, [=](const auto& job) { return job && job->_clubID == clubID; });
}

// Both lists shrink as slots are filled. If home holds a single club, slot 0 takes it when empty,
// and slot 1 then draws from the first 10 candidates instead.
void JobManager::GenerateVacancies()
{
    std::vector<Club*> candidates = Candidates();
    std::vector<Club*> home = HomeCandidates(candidates);
    int expiry = kLongestExpiry;
    for (int slot = 0; slot < JobCount; ++slot) {
        std::optional<Job>& job = _currentJobs[slot];
        if (job && job->_clubID == User()._club)
            job.reset();
        // Every slot takes its draw, a filled one too, so that the slots drawn later come out the same.
        const bool fromHome = slot < kHomeSlots && !home.empty();
        const std::vector<Club*>& pool = fromHome ? home : candidates;
        const int depth = fromHome ? Count(home) : std::min(kDrawDepth[slot], Count(candidates));
        // With nothing to draw from, the slot stays as it is, possibly empty.
        if (depth == 0)
            continue;
        Club* club = pool[Random::Range(0, depth)];
        if (job)
            continue;

        job = Job{club->_clubID, club, expiry};
        s_latestJob = slot;
        // Only a newly filled slot lowers the expiry, so the first three vacancies made in one
        // call get 56, 49 and 42 days.
        expiry -= EXPIRY_INTERVAL;
        // Removed from both lists, since a home club can be in each and would otherwise be drawn
        // again.
        Remove(candidates, club);
        Remove(home, club);
    }
}

void JobManager::UpdateJobs()
{
    for (std::optional<Job>& job : _currentJobs) {
        // The expiry is lowered before the test, so a vacancy with 1 day left closes now.
        if (job && (--job->_expiry < 1 || job->_clubID == User()._club || !job->_club->GetCurrentLeague()))
            job.reset();
    }
    if (HasEmptySlot(_currentJobs))
        GenerateVacancies();
    // Raised after the refill, so listeners that read the slots see the new set, and raised even
    // if nothing changed.
    JobsUpdated();
}

void JobManager::ClearJobs()
{
    _currentJobs = {};
}

// Unlike ClearJobs, this also drops every listener, which must connect again to hear of later
// updates.
void JobManager::HardReset()
{
    ClearJobs();
    JobsUpdated.DisconnectAll();
    s_latestJob = 0;
}
