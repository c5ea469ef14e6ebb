/*
 * Moves each key post with an active search at the user's club on by one day per call of
 * ProcessSearchesForMyClub. A missing manager leads to complaints to a chairman or to a board
 * appointment; for other posts the manager may hire or recommend before the board steps in. The
 * StaffSearchRequest carries the state between days: _searchDuration is the age of the vacancy and
 * _rejectees the people already passed over or recommended. Both ways of appointing work out a
 * Deal first and then go through Appoint.
 */
#include "base/Lists.h"
#include "base/Rounding.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/messages/news/Newspaper.h"
#include "game/squad/ContractRules.h"
#include "game/squad/SquadController.h"
#include "game/squad/market/MarketRules.h"
#include "game/squad/market/StaffTransferMarket.h"
#include "game/squad/morale/MoraleManager.h"
#include "game/squad/staff/StaffController.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// Days of a vacancy.
constexpr int kBoardAppointsManagerAt = 14;
constexpr int kBoardAppointsStaffAt = 12;
constexpr int kBoardRetriesEvery = 3;
constexpr int kManagerRecommendsAt = 7;
constexpr int kBoardComplainsEvery = 14;
constexpr int kCaptainComplainsEvery = 28;
constexpr int kPressComplainsEvery = 42;

constexpr float kUnrestWithoutAManager = -5;
constexpr int kMonthsLeftThatCostNothing = 2;

/// Nobody is appointed over a chairman's head, or while the user has the summer to find his own people.
bool IsBoardOutOfPatience(int daysVacant, int patience)
{
    const Date today = Today();
    const bool earlySummer = today.Month() == 6 || (today.Month() == 7 && today.Day() <= 7);
    // With a patience of 14 the board acts on days 14, 15, 18 and 21: first the day itself, then
    // multiples of 3. The retries matter because a try can find no candidate, or day 14 can fall
    // in early summer.
    return !User().IsChairman() && !earlySummer &&
           (daysVacant == patience || (daysVacant > patience && daysVacant % kBoardRetriesEvery == 0));
}

struct Deal {
    int wage;
    int compensation;
};

Deal DealFor(Club& club, Staff& candidate, StaffType role)
{
    return {candidate.GetNewMinimumAndAgentDemands(club, role).minWage,
            candidate.GetRemainingContractMonths() > kMonthsLeftThatCostNothing
                ? candidate.GetCompensationValue(club).amount
                : 0};
}

void Appoint(Club& club, Staff& candidate, StaffType role, int term, const Deal& deal)
{
    club.Staffing().Hire(candidate, deal.wage, deal.compensation, term, -1, role);
    StaffTransferMarket::NotifyActiveOffersOfStaffMovementWhenForceHiring(candidate);
}

void BoardAppoints(Club& club, const StaffSearchRequest& search)
{
    Staff* candidate = StaffTransferMarket::FindNextBestStaffMemberForClub(club, search._type, search._rejectees, true);
    if (!candidate)
        return;
    // What the board agrees over the user's head, and whatever the new man's arrival sets off, is the board's to pay.
    const Deal deal = DealFor(club, *candidate, search._type);
    club.Finances().PayForTheBoardsDecision(
        [&] { Appoint(club, *candidate, search._type, ContractRules::GetRandomAgentTerm(*candidate), deal); });
    MailManager::AddMail(
        MailType::ManagerForceHire, MailManager::GetFromMyClubAddress(),
        {.expiry = 7, .staff = candidate, .club = &club, .value1 = deal.compensation, .value2 = deal.wage});
}

/// The manager fills the post himself only with a deal that the budgets can bear; otherwise he passes the man over,
/// and in time the board appoints somebody at its own cost. Returns whether the day's search is over.
bool ManagerAppoints(Club& club, const Staff& manager, StaffSearchRequest& search)
{
    Staff* candidate =
        StaffTransferMarket::FindNextBestStaffMemberForClub(club, search._type, search._rejectees, false);
    if (!candidate)
        return true;
    // The new contract runs about as long as the manager's own: 20 months left round to 2 years,
    // while 4 months would round to 0 and are raised to 1.
    const int term = std::max(RoundToInt(manager.GetRemainingContractMonths() / 12.0f), 1);
    const Deal deal = DealFor(club, *candidate, search._type);
    const int wage = std::max(deal.wage, Staff::minStaffWage);
    const bool fromAnotherClub = candidate->GetClub() != nullptr;
    const int64_t fees = int64_t{fromAnotherClub ? deal.compensation : 0} + FinanceController::GetAgentFee(wage, term) +
                         FinanceController::GetSigningOnFee(wage, term, fromAnotherClub);
    // A caretaker in the post leaves the bill when the new man arrives.
    const Staff* holder = club.Staffing().GetAllStaff()[static_cast<std::size_t>(search._type)];
    // Only the extra wage weighs on the budget: a wage of 5000 replacing a caretaker on 3000
    // counts as 2000. A holder who is not a caretaker gives nothing up.
    const int wageGivenUp = holder && holder->IsCaretaker() ? holder->_wage : 0;
    if (!club.StaysWithinBudgets(wage - wageGivenUp, fees)) {
        search._rejectees.push_back(candidate->_staffID); // Tomorrow he looks at the next man.
        return false;
    }
    Appoint(club, *candidate, search._type, term, deal);
    MailManager::AddMail(deal.compensation >= 1 ? MailType::StaffTransferComplete : MailType::NewContractOfferConfirmed,
                         MailManager::GetFromMyClubAddress(), {.expiry = 5, .delay = 1, .staff = candidate});
    return true;
}

void ManagerRecommends(Club& club, const Staff& manager, StaffSearchRequest& search)
{
    Staff* candidate =
        StaffTransferMarket::FindNextBestStaffMemberForClub(club, search._type, search._rejectees, false);
    if (!candidate)
        return;
    const Staff* adviser = club.GetStaffWhoReportsToUser();
    MailManager::AddMail(MailType::ManagerStaffRecommend, adviser ? adviser->_name : manager._name,
                         {.expiry = 14, .staff = candidate, .club = &club, .value1 = static_cast<int>(search._type)});
    search._rejectees.push_back(candidate->_staffID);
}

void ComplainToChairman(Club& club, int daysVacant)
{
    if (daysVacant < 1 || daysVacant % kBoardComplainsEvery != 0)
        return;
    // The rarer interval is tested first, since day 84 divides by 42, 28 and 14 alike. Days 14,
    // 28, 42, 56 and 70 bring a message from the club, the captain, the press, the captain and the
    // club; each also costs morale.
    if (daysVacant % kPressComplainsEvery == 0)
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::NoManagerHired);
    else if (daysVacant % kCaptainComplainsEvery == 0)
        TickerTapeList::NewMessage(club.Squad().GetCaptain(), MessageType::ManagerNotInPlacePlayer);
    else
        TickerTapeList::NewMessage(club, MessageType::ManagerNotInPlace);
    MoraleManager::AdjustAllStaffMoraleByPercentage(club, kUnrestWithoutAManager);
    MoraleManager::AdjustAllPlayersMoraleByPrecentage(club, kUnrestWithoutAManager);
    MoraleManager::UpdateFansConfidenceInYou(kUnrestWithoutAManager);
}

void PassDayWithoutManager(Club& club, StaffSearchRequest& search)
{
    // Read before it is raised, so a count starting at 0 reaches day 14 on the fifteenth call.
    const int daysVacant = search._searchDuration++;
    if (User().IsChairman())
        ComplainToChairman(club, daysVacant);
    else if (IsBoardOutOfPatience(daysVacant, kBoardAppointsManagerAt))
        BoardAppoints(club, search);
}

void PassDayWithVacancy(Club& club, StaffSearchRequest& search)
{
    // While no real manager is in place the other posts stand still: they are neither searched for
    // nor aged.
    const Staff* manager = club.Staffing().GetRealStaffMember(StaffType::Manager);
    if (!manager)
        return;
    // A true result ends the day before _searchDuration moves, even when no candidate was found;
    // on this path only a man the budgets refuse lets the vacancy age. The comparison relies on
    // the order of the ManagerControl values.
    if (User()._managerHireConditions <= ManagerControl::HireMajorStaff && ManagerAppoints(club, *manager, search))
        return;
    const int daysVacant = search._searchDuration++;
    // These two posts still age, but neither the board nor a recommendation follows.
    if (IsOneOf(search._type, StaffType::U23Manager, StaffType::AssistantManager2))
        return;
    // Days 1 and 7 lie below the board's 12, so the two branches do not compete. A user for whom
    // IsManager() is false can get a recommendation on both days, otherwise only on day 7.
    if (IsBoardOutOfPatience(daysVacant, kBoardAppointsStaffAt))
        BoardAppoints(club, search);
    else if (daysVacant == kManagerRecommendsAt || (daysVacant == 1 && !User().IsManager()))
        ManagerRecommends(club, *manager, search);
}

} // namespace

void StaffTransferMarket::ProcessSearchesForMyClub()
{
    Club* club = MyClub();
    if (!club)
        return;
    for (StaffType role : MarketRules::kKeyRoles) {
        const auto search = DoesRequestExistForClub(*club, role);
        // An open offer for the role pauses its vacancy, so days spent negotiating do not bring
        // the board closer to acting.
        if (!search || !search->_active || NumOpenOffersForStaffInThisRole(role) > 0)
            continue;
        if (role == StaffType::Manager)
            PassDayWithoutManager(*club, *search);
        else
            PassDayWithVacancy(*club, *search);
    }
}
