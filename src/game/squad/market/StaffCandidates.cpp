/*
 * Finds staff for a club's posts, for a filtered search and for rumours about a new manager.
 * GetPotentialStaffForRole is the core: it sets a band of ratings, picks the people inside it,
 * prefers those who share the manager's style if there are enough, and widens the band if there
 * are too few. SetUpStaffApplicants mails the user about those without a club, while
 * FindNextBestStaffMemberForClub scores the candidates and returns the one with the lowest score.
 * The rumour has a scoring of its own, in which the highest wins.
 */
#include "base/Lists.h"
#include "base/Rounding.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/market/MarketRules.h"
#include "game/squad/market/StaffTransferMarket.h"
#include "game/squad/staff/StaffController.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

namespace {

using Response = ClubApproachResponse;
using CandidateRules = StaffTransferMarket::CandidateRules;

// The band of candidates, as shares of the manager's rating or the club's.
constexpr float kBandBelow = 0.1f;
constexpr float kBandAbove = 0.05f;
constexpr float kWidenedBandBelow = 0.2f;
constexpr float kForcedBandFrom = 0.12f; // Both below the club's rating.
constexpr float kForcedBandTo = 0.06f;
// In rating points, unlike the shares above.
constexpr float kBandFloor = 50;
// Serves two tests: how many like-minded people are enough to drop the others, and below what
// number the band is widened.
constexpr int kEnoughCandidates = 4;
// With this many first choices, second choices are left out.
constexpr int kEnoughKeenCandidates = 10;
constexpr int staffRoleApplicants = 5;

constexpr int kManagersVetoMargin = 10;
// Anyone whose overall rating is above this escapes the veto, however far he trails the manager in
// the role.
constexpr int kHighestRatingVetoed = 75;
constexpr float kWageTolerance = 1.2f;

// The limits are inclusive and become whole numbers only when a rating is tested. Around(80) runs
// from 72 to 84, with more room below than above.
struct Band {
    float lowest;
    float highest;

    static Band Around(float rating) { return {rating - kBandBelow * rating, rating + kBandAbove * rating}; }
    bool Holds(float rating) const { return rating >= ToInt(lowest) && rating <= ToInt(highest); }
};

/// The level that new staff are measured against: the manager's, or without one the club's.
int StandardOf(const Club& club)
{
    const Staff* manager = club.GetManager();
    return StaffController::IsReal(manager) ? manager->GetRating() : club.GetClubRating();
}

// A forced appointment can only lower the limits, since each becomes the smaller of two values.
// With a standard of 80 and a club rated 70, 72 to 84 turns into 61.6 to 65.8.
Band BandFor(const Club& club, bool forcedAppointment)
{
    Band band = Band::Around(StandardOf(club));
    if (forcedAppointment) {
        const float clubRating = club.GetClubRating();
        band.lowest = std::min(band.lowest, clubRating - kForcedBandFrom * clubRating);
        band.highest = std::min(band.highest, clubRating - kForcedBandTo * clubRating);
    }
    // Raising both ends keeps the band from turning upside down: a standard of 40 gives 36 to 42,
    // which becomes 50 to 50.
    return {std::max(band.lowest, kBandFloor), std::max(band.highest, kBandFloor)};
}

std::vector<Staff*> CandidatesIn(Band band, Club& club, StaffType role, CandidateRules rules)
{
    // Someone whose last club was this one is turned down under either rule. The band is compared
    // with his rating for the role, not his overall one.
    const auto inBand = Filter(AllStaff(), [&](const Staff* staff) {
        const bool available =
            rules.freeAgentsOnly ? staff->IsFreeAgent() : staff->_clubID > 0 && staff->_clubID != club._clubID;
        return available && staff->_lastClub != club._clubID && band.Holds(staff->GetRatingForRole(role));
    });
    return StaffTransferMarket::FilterPotentialStaffForRole(role, inBand, club, rules.interestedOnly,
                                                            rules.restrictByFacilities);
}

// For these roles the manager's style of play counts, and their search may be widened even in a
// forced appointment.
bool WorksBesideManager(StaffType role)
{
    return StaffController::IsAssistantRole(role) || IsOneOf(role, StaffType::HeadCoach, StaffType::AcademyManager);
}

/// Those who want the role most, followed by those whose second choice it is if there are few.
std::vector<Staff*> KeenestFirst(const std::vector<Staff*>& candidates, StaffType role)
{
    // People name the assistant's job by its first post.
    const StaffType job = role == StaffType::AssistantManager2 ? StaffType::AssistantManager1 : role;
    auto keen = Filter(candidates, [&](const Staff* staff) { return staff->GetDesiredRoles().main == job; });
    // Candidates who want the job neither first nor second are dropped, so the result can be
    // shorter than the list passed in, or empty.
    if (Count(keen) < kEnoughKeenCandidates)
        Append(keen, Filter(candidates, [&](const Staff* staff) { return staff->GetDesiredRoles().backup == job; }));
    return keen;
}

bool IsVetoedBy(const Staff& manager, const Staff& candidate, StaffType role)
{
    // With a manager rated 80, a candidate rated 69 in the role is vetoed, as 79 is below 80,
    // unless his overall rating is above 75. One rated 70 passes.
    return candidate.GetRatingForRole(role) + kManagersVetoMargin < manager.GetRating() &&
           candidate.GetRating() <= kHighestRatingVetoed;
}

bool EarnsTooMuchFor(const Club& club, const Staff& candidate, StaffType role)
{
    // The share is 0.05 for a candidate level with the club and 0.075 for one rated ten points
    // above it. The wage is tested only for someone with a club, so a free agent is never too
    // dear.
    const float share = (candidate.GetRatingForRole(role) - club.GetClubRating()) * 0.0025f + 0.05f;
    return candidate.GetClub() &&
           candidate._wage > kWageTolerance * MarketRules::StaffWage(share, club.Finances()._wageBudget, role);
}

/// A hundred points for each whole transfer budget by which his compensation is out of reach.
int CompensationPenalty(const Staff& candidate, const Club& club)
{
    const FinanceController& finances = club.Finances();
    const auto [response, compensation] = candidate.GetCompensationValue(club);
    // Worked out in 64 bits, since a large compensation less a negative budget might not fit an
    // int.
    const std::int64_t shortfall = std::int64_t{compensation} - finances.GetRemainingTransferBudget(true);
    // The test for a budget of zero also guards the division below.
    if (response != Staff::StaffCompensationResponse::AcceptOffer || shortfall <= 0 || finances._transferBudget == 0)
        return 0;
    // The division drops fractions: with a transfer budget of 1,000,000, a shortfall of 900,000
    // costs nothing and one of 2,500,000 costs 200. The clamp keeps the product within an int.
    return static_cast<int>(std::clamp<std::int64_t>(shortfall / finances._transferBudget, -1'000'000, 1'000'000)) *
           100;
}

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    // A plain char can be negative, for which std::tolower is undefined, hence unsigned char.
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool SuitsRole(const Staff& staff, const StaffFilter& filter)
{
    if (filter._staffRole == StaffType::Max)
        return true;
    // Only 0 and 1 ask about his wishes; any other value asks whether the role is among those he
    // could fill.
    if (filter.suitability == 0 || filter.suitability == 1)
        return staff.IsDesiredRole(filter._staffRole, filter.suitability == 1);
    return Contains(staff.GetPotentialRolesForStaff(), filter._staffRole);
}

bool IsInterestedEnough(const Staff& staff, const StaffFilter& filter)
{
    if (filter._interested == InterestedFilterStstus::NotInterested)
        return true;
    // With no role named, the question is whether he would come in the one he wants.
    const StaffType role = filter._staffRole == StaffType::Max ? staff.GetDesiredRoles().main : filter._staffRole;
    const Response response = staff.GetApproachResponsForRole(MyClub(), role);
    // Someone interested passes either setting, while a persuadable one passes only if the filter
    // says Persuadable.
    return response == Response::Interested ||
           (response == Response::Persuadable && filter._interested == InterestedFilterStstus::Persuadable);
}

bool Passes(const Staff& staff, const StaffFilter& filter)
{
    if (MyClub() && staff._clubID == MyClub()->_clubID)
        return false;
    // The filter's text may stand anywhere in the name, but upper and lower case must agree.
    if (staff._name.find(filter._name) == std::string::npos || !SuitsRole(staff, filter))
        return false;
    // Compares with the opposite status: someone at a club fails when the filter says "Free
    // Agent". Text that is neither of the two shuts nobody out.
    if (SameIgnoringCase(filter.contractStatus, staff.GetClub() ? "Free Agent" : "Under Contract"))
        return false;
    // A wage of 0 passes whatever the limits.
    if (staff._wage != 0 && (staff._wage < filter._minWage || staff._wage > filter._maxWage))
        return false;
    // The full range of 0 to 100 skips the test.
    if (filter._minRating > 0 || filter._maxRating < 100) {
        const float rating =
            filter._staffRole == StaffType::Max ? staff.GetRating() : staff.GetRatingForRole(filter._staffRole);
        if (rating < filter._minRating || rating > filter._maxRating)
            return false;
    }
    if (filter._playStyle != PlayStyle::max && static_cast<int>(filter._playStyle) != staff._preferredPlaystyle())
        return false;
    return IsInterestedEnough(staff, filter);
}

} // namespace

bool StaffTransferMarket::IsIntegralStaffRole(StaffType role)
{
    using enum StaffType;
    return !IsOneOf(role, OverseasScout, U23Manager, DefensiveCoach, PossessionCoach, AttackingCoach, SetPieceCoach,
                    YouthScout);
}

bool StaffTransferMarket::NeedToSetUpStaffApplicatsForRole(StaffType role, Club* forClub)
{
    if (!IsIntegralStaffRole(role) || role == StaffType::GKCoach)
        return false;
    // An assistant's post needs no applicants once the club has a real assistant manager. Without
    // a club that cannot be checked, and the answer is yes.
    return !(StaffController::IsAssistantRole(role) && forClub &&
             StaffController::IsReal(forClub->GetAssistantManager()));
}

void StaffTransferMarket::SetUpStaffApplicants(StaffType staffType)
{
    if (!MyClub())
        return;
    const auto candidates =
        GetPotentialStaffForRole(*MyClub(), staffType, {.interestedOnly = true, .restrictByFacilities = true});
    // Filtering keeps the order of the candidates, so people who want the role most stay ahead of
    // those whose second choice it is.
    auto applicants = Filter(candidates, [](const Staff* staff) { return !staff->GetClub(); });
    if (applicants.empty())
        return;
    // The minimum matters because resize would pad a shorter list with null pointers.
    applicants.resize(std::min(Count(applicants), staffRoleApplicants));
    MailManager::AddMail(MailType::MultipleStaffJobApply, MailManager::GetFromMyClubAddress(),
                         {.expiry = 7,
                          .delay = 1,
                          .staff = candidates.front(),
                          .value1 = static_cast<int>(staffType),
                          .fixedString = MarketRules::ListOfIds(applicants)});
}

std::vector<Staff*> StaffTransferMarket::GetAvailableStaff()
{
    return Filter(AllStaff(), [](const Staff* staff) { return staff->_clubID > 0; });
}

std::vector<Staff*> StaffTransferMarket::GetAvailableStaff(const StaffFilter& filter)
{
    return Filter(GetAvailableStaff(), [&](const Staff* staff) { return Passes(*staff, filter); });
}

std::vector<Staff*> StaffTransferMarket::GetPotentialStaffForRole(Club& forClub, StaffType staffType,
                                                                  CandidateRules rules)
{
    Band band = BandFor(forClub, rules.forceHireForMyClub);
    std::vector<Staff*> candidates = CandidatesIn(band, forClub, staffType, rules);
    if (WorksBesideManager(staffType)) {
        const int style = forClub.GetManager()->_preferredPlaystyle();
        auto likeMinded = Filter(candidates, [&](const Staff* staff) { return staff->_preferredPlaystyle() == style; });
        // Style decides only if enough people share it: with three like-minded among ten, all ten
        // stay.
        if (Count(likeMinded) >= kEnoughCandidates)
            candidates = std::move(likeMinded);
    }
    // Narrowing by style leaves at least four, so a shortage here means that the first band itself
    // held too few. A forced appointment to any other role makes do with those few.
    if (Count(candidates) < kEnoughCandidates && (WorksBesideManager(staffType) || !rules.forceHireForMyClub)) {
        const float standard = StandardOf(forClub);
        // For an ordinary appointment at a standard of 80, 72 to 84 becomes 64 to 84. The wider
        // result is not narrowed by style again.
        band.lowest = standard - kWidenedBandBelow * standard;
        candidates = CandidatesIn(band, forClub, staffType, rules);
    }
    return IsMyClub(&forClub) ? KeenestFirst(candidates, staffType) : candidates;
}

std::vector<Staff*> StaffTransferMarket::FilterPotentialStaffForRole(StaffType role,
                                                                     const std::vector<Staff*>& staffPool,
                                                                     Club& forClub, bool interestedOnly,
                                                                     bool restrictByFacilities)
{
    // A club other than the user's takes people without looking at their response, unless
    // interestedOnly is set.
    const bool asked = interestedOnly || IsMyClub(&forClub);
    const Response wanted = interestedOnly ? Response::Interested : Response::Persuadable;
    return Filter(staffPool, [&](const Staff* staff) {
        return (!asked || staff->GetApproachResponsForRole(&forClub, role) == wanted) &&
               (!restrictByFacilities || staff->AreFacilitiesGoodEnoughForStaff(&forClub));
    });
}

// A lower score is better. The gap in rating counts in both directions, so someone far above the
// standard does as badly as someone far below. At a standard of 70, a man rated 64 with another
// style, another country and a club has 6 + 2 + 1 + 1 = 10 before his wishes and his compensation
// are counted.
int StaffTransferMarket::GetStaffSuitability(Staff& staffMember, Club& forClub, StaffType forRole)
{
    const Staff& manager = *forClub.GetManager();
    int score = std::abs(StandardOf(forClub) - ToInt(staffMember.GetRatingForRole(forRole)));
    if (manager._preferredPlaystyle() != staffMember._preferredPlaystyle())
        score += 2;
    if (manager._countryID != staffMember._countryID)
        score += 1;
    if (staffMember.GetClub())
        score += 1;
    if (const Staff::DesiredRoles desired = staffMember.GetDesiredRoles(); forRole == desired.main)
        score += 3;
    else if (forRole == desired.backup)
        score -= 3;
    return score + CompensationPenalty(staffMember, forClub);
}

Staff* StaffTransferMarket::FindNextBestStaffMemberForClub(Club& forClub, StaffType staffType,
                                                           const std::vector<int>& rejectees, bool forceHireForMyClub)
{
    const bool usersClub = IsMyClub(&forClub);
    // The user's club looks only at people who are interested and content with its facilities,
    // other clubs only at free agents.
    const CandidateRules rules{.interestedOnly = usersClub,
                               .freeAgentsOnly = !usersClub,
                               .forceHireForMyClub = forceHireForMyClub,
                               .restrictByFacilities = usersClub};
    const Staff* manager = forClub.Staffing().GetRealStaffMember(StaffType::Manager);
    // There is no veto without a real manager, over the manager's own post or in a forced
    // appointment.
    const bool managerHasAVeto = usersClub && manager && staffType != StaffType::Manager && !forceHireForMyClub;

    Staff* best = nullptr;
    int bestScore = 0;
    for (Staff* candidate : GetPotentialStaffForRole(forClub, staffType, rules)) {
        if ((managerHasAVeto && IsVetoedBy(*manager, *candidate, staffType)) ||
            EarnsTooMuchFor(forClub, *candidate, staffType) || Contains(rejectees, candidate->_staffID))
            continue;
        // The first candidate left is taken whatever his score, so the starting 0 is never
        // compared. On equal scores the earlier one stays, and if everyone is ruled out the result
        // is null.
        if (const int score = GetStaffSuitability(*candidate, forClub, staffType); !best || score < bestScore) {
            best = candidate;
            bestScore = score;
        }
    }
    return best;
}

// The papers like an unlikely name: the rumour goes to whoever fits the club least.
Staff* StaffTransferMarket::FindRumouredManagerForRole(Club& forManagerOfClub)
{
    const Club& club = forManagerOfClub;
    // Goes by the club's rating even if it has a manager, and without the floor that BandFor
    // applies.
    const Band band = Band::Around(club.GetClubRating());
    Staff* rumoured = nullptr;
    // Lies below every possible score, so that a perfect fit with 0 can still be named if nobody
    // else is found.
    int highestScore = -1;
    for (Staff* staff : GetAvailableStaff()) {
        if (staff->GetStaffRole(true) != StaffType::Manager || staff->_clubID == club._clubID ||
            staff->_lastClub == club._clubID)
            continue;
        const float rating = staff->GetRatingForRole(StaffType::Manager);
        if (!band.Holds(rating) || staff->GetApproachResponsForRole(&club, StaffType::Manager) != Response::Interested)
            continue;
        int score = std::abs(club.GetClubRating() - ToInt(rating));
        // Someone without a club adds nothing here. For a club rated 80, a manager rated 75 at a
        // club abroad, with another style, scores 5 + 4 + 2 = 11.
        if (const Club* hisClub = staff->GetClub())
            score += hisClub->GetCountry() == club.GetCountry() ? 2 : 4;
        if (static_cast<int>(club._playingStyle) != staff->_preferredPlaystyle())
            score += 2;
        if (score > highestScore) {
            rumoured = staff;
            highestScore = score;
        }
    }
    return rumoured;
}
