/*
 * Keeps a club's key posts filled by opening searches, scoring the applicants they bring and
 * making offers. At other clubs ProcessSearchRequests runs these steps in turn, and a manager,
 * head coach or academy manager still missing after 28 days is taken from the free agents. At the
 * user's club searches are just opened, woken or closed here, and StaffTransferMarket does the
 * rest. A search is shared by pointer between the club and the market: OpenSearch and
 * CloseSearchesFor change both lists, while AddSearchRequest and ClearSearchRequests touch the
 * club's alone.
 */
#include "base/Lists.h"
#include "base/Rounding.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/DataManager.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/squad/ContractRules.h"
#include "game/squad/market/MarketRules.h"
#include "game/squad/market/StaffTransferMarket.h"
#include "game/squad/staff/StaffController.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

// A club's strain grows with poor finances and a low division; the extra posts are for clubs under these limits.
constexpr int kStrainLimitForSecondAssistant = 24;
constexpr int kStrainLimitForU23Manager = 30;
constexpr int kLastQuietDayOfJune = 21;

constexpr int kWorstScoreConsidered = -10'000;
constexpr int kMostWeeksCompensated = 104;
constexpr int kContractYears = 2;

/// A club's manager, head coach and academy manager are never away for more than a month: on this day of the post's
/// vacancy, a post that the search has not filled goes to the best free agent of the role's kind whom the club can
/// pay, whatever role he would rather have and whatever he thinks of the club.
constexpr int kDaysBeforeAppointingAFreeAgent = 28;

bool IsFilledWithinAMonth(StaffType role)
{
    return IsOneOf(role, StaffType::Manager, StaffType::HeadCoach, StaffType::AcademyManager);
}

/// How much more a club pays the longer its post stays empty: 1 to 2.6.
float Urgency(const StaffSearchRequest& search)
{
    // After 30 days this is 1 + 10 * 0.05 = 1.5. The cap is reached on day 96.
    return 1 + std::min(search._totalDays / 3.0f * 0.05f, 1.6f);
}

int RatingMargin(const Staff& staff, StaffType role, const Club& club)
{
    return ToInt(staff.GetRatingForRole(role)) - club.GetClubRating();
}

std::int64_t CostOfBuyingOut(int weeksLeft, float ratingMargin, int wage)
{
    // With 42 weeks left, a margin of 10 and a wage of 1,000, this is 52 * 1,500 / 2 = 39,000. The
    // 10 extra weeks mean that a contract about to end still costs something. The product is taken
    // in 64 bits so that long contracts and high wages do not overflow.
    return std::int64_t{weeksLeft + 10} * ToInt((ratingMargin * 0.05f + 1) * wage) / 2;
}

/// A point lost for each thousandth of the weekly budget that the wage would overspend.
int BudgetScore(const Club& club, const Staff& applicant, int wage)
{
    const FinanceController& finances = club.Finances();
    // The list is indexed by role. The wage of whoever holds that slot is added to the room below,
    // since it would be freed.
    const Staff* replaced = club.Staffing().GetAllStaff()[static_cast<std::size_t>(applicant.GetStaffRole(true))];
    const int room = finances.GetRemainingWageBudget(true) - wage + (replaced ? replaced->_wage : 0);
    if (room > 0)
        return 2;
    // Overspending by 500 on a weekly budget of 100,000 is five thousandths, so the score is -(5 +
    // 4) = -9. A wage that fits exactly has a room of 0 and scores -4, against 2 when anything is
    // left over. The max guards against a budget of 0.
    return -(ToInt(static_cast<float>(room) / std::max(finances.GetWeeklyWageBudget(), 1) / -0.001f) + 4);
}

/// Nothing when the club cannot afford to buy out his contract.
std::optional<int> ScoreApplicant(const Club& club, const StaffSearchRequest& search, const Staff& applicant, int wage)
{
    const int margin = RatingMargin(applicant, search._type, club);
    // Falling short costs twice what standing above earns: a margin of 3 scores 4, 0 scores -1 and
    // -5 scores -11.
    int score = margin < 1 ? 2 * margin - 1 : margin + 1;
    if (applicant._countryID == club.GetCountry())
        score += club.GetTier(true);
    if (applicant._preferredPlaystyle() == static_cast<int>(club._playingStyle))
        score += 1;
    score += BudgetScore(club, applicant, wage);

    // A free agent gains 2, and one more for each rejected applicant up to 7. Someone under
    // contract loses 5 instead, or 15 when even the offer raised by urgency is below his present
    // wage.
    if (applicant.IsFreeAgent())
        return score + std::min(static_cast<int>(search._rejectees.size()) + 2, 7);
    if (!club.Staffing().CanBuyOut(applicant, search, wage))
        return std::nullopt;
    return score - (ToInt(Urgency(search) * wage) < applicant._wage ? 15 : 5);
}

Staff* ChooseApplicant(const Club& club, StaffSearchRequest& search)
{
    Staff* best = nullptr;
    int bestScore = kWorstScoreConsidered;
    for (const StaffKeyPair& entry : search._applicants) {
        Staff* applicant = entry._staff;
        if (!applicant)
            continue;
        const int wage = club.Staffing().GetWageOffer(*applicant, search._type);
        // The wage is compared before urgency raises it. Each rejection is noted on the search at
        // once, so it also lifts the score of free agents later in this same loop.
        if (applicant->GetMinimumWage() > wage) {
            search._rejectees.push_back(applicant->_staffID);
            continue;
        }
        // The comparison is strict, so the earlier of two equal applicants is kept. Someone whose
        // contract cannot be bought out has no score and is passed over without being noted as
        // rejected.
        if (const auto score = ScoreApplicant(club, search, *applicant, wage); score && *score > bestScore) {
            best = applicant;
            bestScore = *score;
        }
    }
    return best;
}

void OfferThePost(Club& club, const std::shared_ptr<StaffSearchRequest>& search, Staff& applicant)
{
    const int wage = club.Staffing().GetWageOffer(applicant, search->_type);
    std::int64_t fee = 0;
    if (!applicant.IsFreeAgent()) {
        const int weeks = std::min(applicant.GetRemainingContract(), kMostWeeksCompensated);
        // At -20 the wage factor in CostOfBuyingOut is 0, and any lower margin would turn the cost
        // negative. The fee then falls back on its floor of five times the wage.
        const auto margin = static_cast<float>(std::max(RatingMargin(applicant, search->_type, club), -20));
        fee = std::max(std::int64_t{5} * wage, CostOfBuyingOut(weeks, margin, wage));
    }
    // Raises wage and fee alike: on day 30 of the search a wage of 2,000 is offered as 3,000.
    const float urgency = Urgency(*search);
    const StaffTransferOffer offer{
        ._linkedRequestID = search->_requestID,
        ._linkedRequest = search,
        ._clubID = club._clubID,
        ._club = &club,
        ._wageAmount = ToInt(urgency * wage),
        ._feeAmount = Utils::RoundToSignificantFigure(ToInt(urgency * fee)),
        .role = search->_type,
    };
    // The fee is set aside before the offer goes out, so the same money is not counted on for
    // another one.
    club.Finances().WitholdTransferFunds(offer._feeAmount);
    search->_stage = TransferStage::OfferMade; // First, because the market may send the search straight back.
    StaffTransferMarket::MakeOffer(applicant, offer);
}

/// Whether the vacancy is looked after for the user, given what his manager was promised.
bool IsSearchedAutomatically(StaffType role, ManagerControl control)
{
    // The comparisons rely on the order of ManagerControl: the lower the value, the more posts are
    // searched for without the user.
    switch (role) {
    case StaffType::Manager:
    case StaffType::AssistantManager1:
    case StaffType::HeadCoach: return true;
    case StaffType::AcademyManager:
    case StaffType::U23Manager: return control <= ManagerControl::HireMinorStaff;
    case StaffType::AssistantManager2: return control <= ManagerControl::HireMajorStaff;
    default: return false;
    }
}

} // namespace

bool StaffController::CanBuyOut(const Staff& applicant, const StaffSearchRequest& search, int wage) const
{
    if (applicant.IsFreeAgent())
        return true;
    return CanBuyOut(GetBuyOutMeans(search), applicant.GetRatingForRole(search._type), applicant.GetRemainingContract(),
                     wage);
}

// Gathers what does not depend on the applicant, so the overload below can test many people
// against a single set of means.
StaffController::BuyOutMeans StaffController::GetBuyOutMeans(const StaffSearchRequest& search) const
{
    return {.clubRating = static_cast<float>(_parentClub->GetClubRating()),
            .urgency = Urgency(search),
            .budget = _parentClub->Finances().GetRemainingTransferBudget(true)};
}

bool StaffController::CanBuyOut(const BuyOutMeans& means, float ratingInRole, int weeksLeft, int wage)
{
    // What his club would ask weighs his exact standing in the role; the fee offered later goes by whole points.
    const float exactMargin = ratingInRole - means.clubRating;
    return means.budget >= ToInt(means.urgency * CostOfBuyingOut(weeksLeft, exactMargin, wage));
}

void StaffController::ProcessStaffActions(bool myClub)
{
    if (myClub)
        ProcessSearchRequestsForMyClub();
    else
        ProcessSearchRequests();
}

bool StaffController::ContinueSearchRequestForStaffAtClub(StaffType role, Club& forClub)
{
    // The order of the tests matters. These three posts are wanted on any day, the others pause
    // from 1 to 21 June, and a first assistant is wanted whenever the club has no real assistant
    // at all.
    if (role == StaffType::Manager || role == StaffType::HeadCoach || role == StaffType::AcademyManager)
        return true;
    if (!IsKeyRole(role) || (Today().Month() == 6 && Today().Day() <= kLastQuietDayOfJune))
        return false;
    if (role == StaffType::AssistantManager1 && !IsReal(forClub.GetAssistantManager()))
        return true;
    // Health grade 2 in tier 2 gives 12 + 8 = 20, which allows both extra posts. Grade 3 in the
    // same tier gives 26, which allows an under-23s manager but not a second assistant.
    const int strain = 6 * forClub.Finances()._financialHealth + 4 * forClub.GetTier(true);
    return strain < (role == StaffType::U23Manager ? kStrainLimitForU23Manager : kStrainLimitForSecondAssistant);
}

void StaffController::ProcessSearchRequests()
{
    // New searches are opened first, then long vacancies are settled, then offers are made, so a
    // post filled by a free agent is out of the way before applicants are judged.
    for (StaffType role : MarketRules::kKeyRoles) {
        if (!IsReal(Slot(role)) && !FindSearch(role) && ContinueSearchRequestForStaffAtClub(role, *_parentClub))
            OpenSearch(role);
    }
    // An appointment closes its search, so the searches are walked over a copy.
    for (const std::shared_ptr<StaffSearchRequest>& search : std::vector(_currentSearches)) {
        if (!search->_postEmptySince.IsSet())
            search->_postEmptySince = Today(); // A search kept from before the day was noted.
        else if (IsFilledWithinAMonth(search->_type) && !IsReal(Slot(search->_type)) &&
                 Today() - search->_postEmptySince >= kDaysBeforeAppointingAFreeAgent)
            AppointBestFreeAgent(*search);
    }
    for (std::size_t index = _currentSearches.size(); index-- > 0;) {
        const std::shared_ptr<StaffSearchRequest>& search = _currentSearches[index];
        // Decides just on searches that have been paused with applicants found. Those still
        // running, or with an offer out, are left as they are.
        if (search->_active || search->_applicants.empty() || search->_stage != TransferStage::ApplicantsFound)
            continue;
        Staff* best = ChooseApplicant(*_parentClub, *search);
        // The list is used once. If nobody was suitable the search goes back to work for new
        // names, and its rejected applicants stay on record.
        search->_applicants.clear();
        if (best) {
            OfferThePost(*_parentClub, search, *best);
        } else {
            search->_stage = TransferStage::Searching;
            search->_active = true;
        }
    }
}

void StaffController::ProcessSearchRequestsForMyClub()
{
    const ManagerControl control = User()._managerHireConditions;
    for (StaffType role : MarketRules::kKeyRoles) {
        if (!IsSearchedAutomatically(role, control))
            continue;
        // From ReleaseStaff upwards any assistant counts as filling the first assistant's post;
        // below that the slot itself must be filled.
        const bool oneAssistantWillDo = role == StaffType::AssistantManager1 && control >= ManagerControl::ReleaseStaff;
        const bool filled = IsReal(oneAssistantWillDo ? GetAssistantManager() : Slot(role));
        const auto search = StaffTransferMarket::DoesRequestExistForClub(*_parentClub, role);
        if (filled && search) {
            // Others may still hold this shared search, so it is made inactive and emptied before
            // both lists let go of it.
            search->_active = false;
            search->_rejectees.clear();
            StaffTransferMarket::RemoveSearchRequest(search);
            std::erase(_currentSearches, search);
        } else if (!filled && !search) {
            OpenSearch(role);
        } else if (!filled && !search->_active) {
            // A paused search for a post that is still empty is woken instead of being replaced,
            // so it keeps its age and its rejections.
            search->_active = true;
            search->_stage = TransferStage::Searching;
        }
    }
    StaffTransferMarket::ProcessSearchesForMyClub();
}

int StaffController::GetWageOffer(const Staff& forStaff, StaffType forRole) const
{
    return GetWageOffer(forStaff.GetRatingForRole(forRole), forRole);
}

int StaffController::GetWageOffer(float ratingInRole, StaffType forRole) const
{
    // Ten points above the club gives 10 * 0.002 + 0.08 = a tenth of the wage budget. The floor of
    // -10 keeps the share from dropping below 0.06.
    const int margin = std::max(ToInt(ratingInRole) - _parentClub->GetClubRating(), -10);
    return MarketRules::StaffWage(margin * 0.002f + 0.08f, _parentClub->Finances()._wageBudget, forRole);
}

std::shared_ptr<StaffSearchRequest> StaffController::FindSearch(StaffType role) const
{
    const auto found = std::ranges::find(_currentSearches, role, &StaffSearchRequest::_type);
    return found != _currentSearches.end() ? *found : nullptr;
}

void StaffController::OpenSearch(StaffType role)
{
    auto search = std::make_shared<StaffSearchRequest>();
    search->_active = true;
    search->_postEmptySince = Today();
    search->_requestee = _parentClub;
    search->_requesteeID = _parentClub->_clubID;
    search->_type = role;
    // The market takes its pointer first, because the move on the next line leaves this one empty.
    StaffTransferMarket::AddSearchRequest(search);
    _currentSearches.push_back(std::move(search));
}

void StaffController::CloseSearchesFor(StaffType role)
{
    // One assistant ends the search for either, unless the user's manager is free to hire them both.
    const bool bothAssistants = IsAssistantRole(role) && !(IsMyClub(_parentClub) && User()._managerHireConditions <=
                                                                                        ManagerControl::HireMajorStaff);
    for (StaffType searched : MarketRules::kKeyRoles) {
        if (searched != role && !(bothAssistants && IsAssistantRole(searched)))
            continue;
        if (const auto search = FindSearch(searched)) {
            StaffTransferMarket::RemoveSearchRequest(search);
            std::erase(_currentSearches, search);
        }
    }
}

bool StaffController::AddSearchRequest(std::shared_ptr<StaffSearchRequest> request)
{
    // Keeps the club to one search for each role: a second request is turned down and dropped.
    if (FindSearch(request->_type))
        return false;
    _currentSearches.push_back(std::move(request));
    return true;
}

void StaffController::ClearSearchRequests()
{
    _currentSearches.clear();
}

void StaffController::StartSearchesAfresh()
{
    // The dates are saved before the lists are cleared. Without them each fresh search would count
    // from today, and the 28 days would start again.
    std::vector<std::pair<StaffType, Date>> empty;
    if (!IsMyClub(_parentClub)) {
        for (const std::shared_ptr<StaffSearchRequest>& search : _currentSearches) {
            if (IsFilledWithinAMonth(search->_type) && !IsReal(Slot(search->_type)))
                empty.emplace_back(search->_type, search->_postEmptySince);
        }
    }
    ClearSearchRequests();
    for (const auto& [role, since] : empty) {
        OpenSearch(role);
        // The last entry is the search OpenSearch has just added, so its date of today is replaced
        // by the real one.
        _currentSearches.back()->_postEmptySince = since;
    }
}

bool StaffController::AppointBestFreeAgent(const StaffSearchRequest& search)
{
    const StaffType role = search._type;
    Staff* best = nullptr;
    float bestRating = 0;
    int bestWage = 0;
    for (Staff* staff : DataManager::Instance().GetStaffListForRole(role)) {
        // Leaves out people under contract, those of another staff type and anyone who last worked
        // at this club.
        if (!staff->IsFreeAgent() || staff->GetStaffType() != Staff::GetRoleType(role) ||
            staff->_lastClub == _parentClub->_clubID)
            continue;
        const float rating = staff->GetRatingForRole(role);
        if (best && rating <= bestRating)
            continue;
        // Someone who asks for too much does not become the best so far, so a lower-rated person
        // whom the club can pay may still be chosen.
        const int wage = GetWageOffer(rating, role);
        if (staff->GetMinimumWage() > wage)
            continue;
        best = staff;
        bestRating = rating;
        bestWage = wage;
    }
    if (!best)
        return false;
    // He is paid what the club's offer would have been after its wait.
    Hire(*best, ToInt(Urgency(search) * bestWage), 0, kContractYears, -1, role);
    // Follows the hiring, so that offers still open for him elsewhere learn that he has moved.
    StaffTransferMarket::NotifyActiveOffersOfStaffMovementWhenForceHiring(*best);
    return true;
}

void StaffController::ForceHireManagerIfPositionVacant()
{
    if (IsReal(GetStaffMember(StaffType::Manager)))
        return;
    Staff* manager = StaffTransferMarket::FindNextBestStaffMemberForClub(*_parentClub, StaffType::Manager, {}, false);
    // The market's best choice may be under contract. He is then not bought out here, no second
    // choice is tried, and the post stays vacant.
    if (!manager || !manager->IsFreeAgent())
        return;
    const int wage = manager->GetNewMinimumAndAgentDemands(*_parentClub, StaffType::Manager).minWage;
    Hire(*manager, wage, 0, ContractRules::GetRandomAgentTerm(*manager), -1, StaffType::Manager);
    StaffTransferMarket::NotifyActiveOffersOfStaffMovementWhenForceHiring(*manager);
}
