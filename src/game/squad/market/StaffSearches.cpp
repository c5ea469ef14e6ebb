#include "base/Lists.h"
#include "base/Random.h"
#include "base/Rounding.h"
#include "game/clubs/Club.h"
#include "game/core/DataManager.h"
#include "game/core/Staff.h"
#include "game/core/Utils.h"
#include "game/core/World.h"
#include "game/squad/market/MarketRules.h"
#include "game/squad/market/StaffTransferMarket.h"
#include "game/squad/staff/StaffController.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>

namespace {

constexpr int kHighestRequestID = 1'000'000;
constexpr int kPassesBeforeApplicants = 4;
constexpr int kDaysInJobBeforeApplying = 240;
constexpr int kRejecteesForgottenAt = 21;
constexpr float kShareOfOfferThatLuresFromALongContract = 0.75f;
constexpr float kMostSlack = 0.2f;
/// A search that has found nobody it can sign for this many passes, about three weeks since searches run on two days in
/// three, hears from the free agents outside its sights: in time for its offer to be settled within a month.
constexpr int kPassesBeforeHearingAnyFreeAgent = 16;

constexpr int ApplicantCount = 10;
constexpr int MatchingNationalityApplicants = 3;
constexpr int MatchingRegionApplicants = 2;

/// One who might apply. Nothing that a run of the searches does changes a person, his contract or the date, only the
/// searches themselves, so what he asks of a club is worked out once a run, and only when a search first asks it:
/// most people lie outside the band of most searches.
struct JobSeeker {
    Staff* staff;
    float rating; ///< In the role searched for.
    bool freeAgent;
    bool longContract;
    std::optional<Staff::RoleTerms> terms; ///< For the role searched for.
    std::optional<float> minimumWage;
    std::optional<int> weeksLeft; ///< Of his contract, for one in work.
};

constexpr int kHighestPoints = 100;

/// A rating's whole points, those outside 0..100 counted at the nearer end.
int PointsOf(float rating)
{
    return rating <= 0 ? 0 : rating >= kHighestPoints ? kHighestPoints : static_cast<int>(rating);
}

/// Those who might apply for one role in a run, with their places grouped by the whole points of their rating so that
/// a search looks only at the points of its band.
struct JobSeekers {
    StaffType role;
    std::vector<JobSeeker> seekers;
    /// Places in `seekers`, by points and in the order of the pool within each; those of points p start at
    /// `firstOfPoints[p]`.
    std::vector<std::uint32_t> byPoints;
    std::array<std::uint32_t, kHighestPoints + 2> firstOfPoints{};
    /// One bit for each seeker, marking those whom a search found.
    std::vector<std::uint64_t> found;

    void GroupByPoints()
    {
        for (const JobSeeker& seeker : seekers)
            ++firstOfPoints[PointsOf(seeker.rating) + 1];
        for (std::size_t points = 1; points < firstOfPoints.size(); ++points)
            firstOfPoints[points] += firstOfPoints[points - 1];
        byPoints.resize(seekers.size());
        std::array<std::uint32_t, kHighestPoints + 1> next;
        std::copy_n(firstOfPoints.begin(), next.size(), next.begin());
        for (std::uint32_t place = 0; place < seekers.size(); ++place)
            byPoints[next[PointsOf(seekers[place].rating)]++] = place;
        found.assign((seekers.size() + 63) / 64, 0);
    }
};
/// Some of a run's job seekers, who stay where the run keeps them.
using Shortlist = std::vector<const JobSeeker*>;

StaffTransferMarket::Requests& RequestsFor(StaffType role)
{
    return StaffTransferMarket::SearchRequests[static_cast<std::size_t>(role)];
}

JobSeekers JobSeekersFor(StaffType role)
{
    JobSeekers pool{.role = role};
    const std::vector<Staff*> staffOfRole = DataManager::Instance().GetStaffListForRole(role);
    pool.seekers.reserve(staffOfRole.size());
    for (Staff* staff : staffOfRole) {
        const bool freeAgent = staff->IsFreeAgent();
        if (freeAgent || (staff->GetClub() && staff->GetTimeInJob() > kDaysInJobBeforeApplying))
            pool.seekers.push_back({.staff = staff,
                                    .rating = staff->GetRatingForRole(role),
                                    .freeAgent = freeAgent,
                                    .longContract = !freeAgent && staff->GetRemainingContractMonths() > 12});
    }
    pool.GroupByPoints();
    return pool;
}

bool IsWageGoodEnough(JobSeeker& seeker, int offer)
{
    if (!seeker.freeAgent) {
        if ((seeker.longContract ? kShareOfOfferThatLuresFromALongContract * offer : offer) < seeker.staff->_wage)
            return false;
    }
    if (!seeker.minimumWage)
        seeker.minimumWage = seeker.staff->GetMinimumWage();
    return *seeker.minimumWage <= offer;
}

bool IsRuledOut(const Staff& staff, const StaffSearchRequest& search)
{
    return staff._lastClub == search._requesteeID || Contains(search._rejectees, staff._staffID);
}

/// What a club offers for the role, by the applicant's rating in it: the offer goes by his whole points alone.
class WageOffers {
public:
    explicit WageOffers(const StaffSearchRequest& search) : staffing(search._requestee->Staffing()), role(search._type)
    {}

    int For(float rating)
    {
        const int points = ToInt(rating);
        if (points < 0 || points >= Count(offers))
            return staffing.GetWageOffer(rating, role);
        if (!offers[points])
            offers[points] = staffing.GetWageOffer(rating, role);
        return *offers[points];
    }

private:
    const StaffController& staffing;
    StaffType role;
    std::array<std::optional<int>, 101> offers;
};

/// Whether nobody on the list would be an applicant: people in work who have turned the search down stay on it until
/// their turn comes, and bring it nobody.
bool NoneCanApply(const Shortlist& seekers, const StaffSearchRequest& search)
{
    return std::ranges::all_of(seekers, [&](const JobSeeker* seeker) { return IsRuledOut(*seeker->staff, search); });
}

/// Those of the right level who would take the job on the club's terms. The level sinks while the post stays empty.
Shortlist WhoWouldApply(JobSeekers& pool, const StaffSearchRequest& search)
{
    const Club& club = *search._requestee;
    const float clubRating = club.GetClubRating();
    const float attractiveness = club.GetClubAttractiveness();
    const float slack = std::min(search._totalDays * 0.5f * 0.02f, kMostSlack);
    const float lowest = (0.98f - slack) * clubRating;
    const float highest = std::min((1.1f - slack) * clubRating, attractiveness);
    const float highestFreeAgent = std::min(highest + 2, attractiveness);
    const StaffController& staffing = club.Staffing();
    WageOffers offers(search);
    const auto wouldTakeTheJob = [&](JobSeeker& seeker) {
        if (!seeker.terms)
            seeker.terms = seeker.staff->GetRoleTerms(pool.role);
        return seeker.terms->Accept([=] { return attractiveness; }) &&
               IsWageGoodEnough(seeker, offers.For(seeker.rating));
    };

    // A free agent whom the search has turned down, or who has just left the club, is not looked at; people in
    // work are, and are passed over only when their turn comes. Nor is anyone in work whose release the club cannot
    // pay: he would come back on every pass, and the club could never sign him.
    const auto shortlist = [&pool](auto test) {
        Shortlist found;
        for (JobSeeker& seeker : pool.seekers)
            if (test(seeker))
                found.push_back(&seeker);
        return found;
    };
    const StaffController::BuyOutMeans means = staffing.GetBuyOutMeans(search);
    const auto canBuyOut = [&](JobSeeker& seeker) {
        if (seeker.freeAgent)
            return true;
        if (search._type != pool.role)
            return staffing.CanBuyOut(*seeker.staff, search, offers.For(seeker.rating));
        if (!seeker.weeksLeft)
            seeker.weeksLeft = seeker.staff->GetRemainingContract();
        return StaffController::CanBuyOut(means, seeker.rating, *seeker.weeksLeft, offers.For(seeker.rating));
    };
    const auto applies = [&](JobSeeker& seeker) {
        return seeker.rating >= lowest && seeker.rating <= (seeker.freeAgent ? highestFreeAgent : highest) &&
               !(seeker.freeAgent && IsRuledOut(*seeker.staff, search)) && wouldTakeTheJob(seeker) && canBuyOut(seeker);
    };
    // The band of free agents holds that of people in work. Only the points of the band are looked at, and those who
    // apply are marked, to be listed in the order of the pool.
    Shortlist seekers;
    if (lowest <= highestFreeAgent) {
        for (int points = PointsOf(lowest); points <= PointsOf(highestFreeAgent); ++points) {
            for (std::uint32_t at = pool.firstOfPoints[points]; at < pool.firstOfPoints[points + 1]; ++at) {
                const std::uint32_t place = pool.byPoints[at];
                if (applies(pool.seekers[place]))
                    pool.found[place / 64] |= std::uint64_t{1} << (place % 64);
            }
        }
        for (std::size_t word = 0; word < pool.found.size(); ++word) {
            for (std::uint64_t& bits = pool.found[word]; bits != 0; bits &= bits - 1)
                seekers.push_back(&pool.seekers[word * 64 + static_cast<std::size_t>(std::countr_zero(bits))]);
        }
    }
    // The level may sink below everyone who is left, a small club's appeal may be below anyone willing, a club may be
    // unable to pay the release of anyone in work at its level, and those it can pay may all have turned it down:
    // once it has looked for three weeks, it hears from the free agents above or below its sights who still want the
    // job, so that the post is not left empty past a month while such people are out of work.
    if (NoneCanApply(seekers, search) && search._totalDays >= kPassesBeforeHearingAnyFreeAgent) {
        seekers = shortlist([&](JobSeeker& seeker) {
            return seeker.freeAgent && !IsRuledOut(*seeker.staff, search) && wouldTakeTheJob(seeker);
        });
    }
    return seekers;
}

/// Takes the seeker out of the list; returns whether he applies (the search may have turned him down before).
bool TakeApplicant(StaffSearchRequest& search, Shortlist& seekers, int index)
{
    Staff& staff = *seekers[index]->staff;
    seekers.erase(seekers.begin() + index);
    if (IsRuledOut(staff, search))
        return false;
    search._applicants.emplace_back(staff);
    return true;
}

void TakeBestFreeAgent(StaffSearchRequest& search, Shortlist& seekers)
{
    int best = -1;
    int bestRating = 0;
    for (int index = 0; index < Count(seekers); ++index) {
        const JobSeeker& seeker = *seekers[index];
        if (seeker.freeAgent &&
            (seeker.rating > bestRating || (seeker.rating == bestRating && Random::Range(0, 2) == 1))) {
            best = index;
            bestRating = ToInt(seeker.rating);
        }
    }
    if (best >= 0)
        TakeApplicant(search, seekers, best);
}

void TakeFirstFrom(StaffSearchRequest& search, Shortlist& seekers, int wanted, auto isHome)
{
    for (int index = 0; index < Count(seekers) && wanted > 0;) {
        if (isHome(seekers[index]->staff->_countryID)) {
            if (TakeApplicant(search, seekers, index))
                --wanted;
        } else {
            ++index;
        }
    }
}

void CollectApplicants(StaffSearchRequest& search, JobSeekers& pool)
{
    Shortlist seekers = WhoWouldApply(pool, search);
    const Country home = search._requestee->GetCountry();
    TakeBestFreeAgent(search, seekers);
    TakeFirstFrom(search, seekers, MatchingNationalityApplicants, [&](Country country) { return country == home; });
    TakeFirstFrom(search, seekers, MatchingRegionApplicants, [&](Country country) {
        return country != home && Utils::GetRegionFromCountry(country) == Utils::GetRegionFromCountry(home);
    });
    while (!seekers.empty() && Count(search._applicants) < ApplicantCount)
        TakeApplicant(search, seekers, Random::Range(0, Count(seekers)));

    if (search._applicants.empty()) {
        search._searchDuration = 0;
    } else {
        search._active = false;
        search._stage = TransferStage::ApplicantsFound;
    }
    if (Count(search._rejectees) >= kRejecteesForgottenAt)
        search._rejectees.clear();
}

} // namespace

void StaffTransferMarket::AddSearchRequest(std::shared_ptr<StaffSearchRequest> request)
{
    request->_requestID = IDIter;
    IDIter = IDIter >= kHighestRequestID ? 0 : IDIter + 1;
    request->_stage = TransferStage::Searching;
    RequestsFor(request->_type).push_back(request);
}

void StaffTransferMarket::RemoveSearchRequest(std::shared_ptr<StaffSearchRequest> request)
{
    request->_stage = TransferStage::AwaitingDeletion;
    Remove(RequestsFor(request->_type), request);
}

std::shared_ptr<StaffSearchRequest> StaffTransferMarket::DoesRequestExistForClub(const Club& club, StaffType staffType)
{
    if (staffType >= StaffType::Max)
        return nullptr;
    const Requests& requests = RequestsFor(staffType);
    const auto found = std::find_if(requests.rbegin(), requests.rend(),
                                    [&](const auto& request) { return request->_requesteeID == club._clubID; });
    return found != requests.rend() ? *found : nullptr;
}

void StaffTransferMarket::ClearSearchRequests()
{
    SearchRequests = {};
}

void StaffTransferMarket::ProcessSearches()
{
    for (StaffType role : MarketRules::kKeyRoles) {
        Requests& requests = RequestsFor(role);
        std::optional<JobSeekers> pool;
        for (int index = Count(requests) - 1; index >= 0; --index) {
            StaffSearchRequest& search = *requests[index];
            if (!search._requestee || IsMyClub(search._requestee))
                continue;
            if (search._stage == TransferStage::AwaitingDeletion) {
                requests.erase(requests.begin() + index);
                continue;
            }
            if (!search._active)
                continue;
            ++search._totalDays;
            if (++search._searchDuration < kPassesBeforeApplicants)
                continue;
            if (!pool)
                pool = JobSeekersFor(role);
            CollectApplicants(search, *pool);
        }
    }
}
