/*
 * Takes a club's staff through the life of their contracts: dated warnings around a renewal
 * deadline, the sacking of failing managers, reminders of expiry, and the settlement that renews,
 * reprices or ends contracts. RenegotiateContractsAndDetermineRetirees splits by club: the user's
 * expired staff simply leave, while a computer-run club weighs each person by rating and wage and
 * then refills its support posts. Departures go through Fire. RetireRetirees has to come before
 * that settlement, or people whose retirement was only just announced would go at once.
 */
#include "base/Random.h"
#include "base/Rounding.h"
#include "game/calendar/DateManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Staff.h"
#include "game/core/Utils.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/ContractRules.h"
#include "game/squad/SquadController.h"
#include "game/squad/market/MarketRules.h"
#include "game/squad/morale/MoraleManager.h"
#include "game/squad/staff/StaffController.h"
#include "text/ScriptLocalization.h"

#include <algorithm>

namespace {

// Days before a member of staff's renewal deadline.
constexpr int kAgentWritesAt = 30;
constexpr int kManagerAsksToKeepAt = 35;
constexpr int kManagerAsksToDropAt = 65;
// A manager rated 80 wants rid of anyone below 75.2, so someone rated 75 is named and someone
// rated 76 is not.
constexpr float kShareOfManagersRatingWorthKeeping = 0.94f;

constexpr float kSafePointsPerGame = 0.7f;
constexpr int kMostPlacesBelowExpectation = 7;

constexpr int kMostRetirementsAnnounced = 3;
constexpr int kDaysToEarnAPromotionRise = 61;
constexpr int kDaysBeforeAnnouncingRetirement = 91;
// In rating points: at a club rated 70, someone rated 67 can still be renewed and someone rated 66
// cannot.
constexpr int kLargestShortfallRenewed = 3;
constexpr int kRenewalYears = 2;

/// The slot holders who are in the world's list: no caretakers, and not the user himself.
std::vector<Staff*> Employees(const StaffController& staffing)
{
    // The pointers are copied out of the slots, so callers can fire people while they walk the
    // result.
    std::vector<Staff*> employees;
    for (Staff* staff : staffing.GetAllStaff()) {
        if (staff && staff->_staffID >= 0)
            employees.push_back(staff);
    }
    return employees;
}

void AppendName(std::string& names, const Staff& staff)
{
    names += (names.empty() ? "" : ", ") + staff._name;
}

void MailNames(MailType type, const std::string& names)
{
    // With no names there is no mail, so callers need not check for an empty list themselves.
    if (!names.empty()) {
        MailManager::AddMail(type, MailManager::GetFromMyClubAddress(),
                             {.expiry = 7, .answer = MailAnswer::MustOpen, .fixedString = names});
    }
}

// Each case matches one exact day, so a message is not repeated on later days, and a day on which
// this does not run loses its message for good. The count falls towards the deadline: 65, 35 and
// 30 lie before it, 1 is the eve and -1 the day after.
void WarnAboutContract(Staff& staff, const Staff& manager)
{
    const auto mail = [&](MailType type, std::string sender) {
        MailManager::AddMail(type, std::move(sender), {.expiry = 7, .staff = &staff});
    };
    const int daysToDeadline = staff.GetRemainingContractDays() - staff.GetDaysToContractDeadline();
    const bool isManager = staff.GetStaffRole() == StaffType::Manager;
    // The manager's opinion is left out when the user is the manager, and when the contract is the
    // manager's own.
    const bool managerHasASay = !User().IsManager() && !isManager;

    if (daysToDeadline == -1 && staff.IsStaffMemberAtractedToNewContract()) {
        mail(MailType::PlayerUnhappyNoDeal, Utils::GetAgentName(staff));
        MoraleManager::UpdateStaffMoraleAfterRefusedTransferOrContract(staff);
    } else if (daysToDeadline == 1 && isManager && !User().IsManager() && staff.IsStaffMemberAtractedToNewContract()) {
        TickerTapeList::NewMessage(
            staff, MessageType::ManagerContractUp,
            {.backBtnText = ScriptLocalization::ButtonOkay(), .advanceBtnText = ScriptLocalization::ViewProfile()});
    } else if (daysToDeadline == kAgentWritesAt) {
        mail(staff.IsStaffMemberAtractedToNewContract() ? MailType::PlayerWantsDeal : MailType::PlayeDoesntWantDeal,
             Utils::GetAgentName(staff));
    } else if (daysToDeadline == kManagerAsksToKeepAt && managerHasASay && manager.GetRating() < staff.GetRating()) {
        // Someone rated between 94 and 100 per cent of the manager's rating gets no mail from him,
        // for or against.
        mail(MailType::ManagerNewStaffDealRequest, manager._name);
    } else if (daysToDeadline == kManagerAsksToDropAt && managerHasASay &&
               kShareOfManagersRatingWorthKeeping * manager.GetRating() > staff.GetRating()) {
        mail(MailType::ManagerNoNewStaffDealRequest_EmailB, manager._name);
    }
}

bool IsFailing(const Club& club)
{
    const LeagueInfo& line = club.GetLeagueInfo();
    // A club that has not played yet counts as having 1 point a game, which passes the test below
    // and avoids a division by zero.
    const float pointsPerGame = line.played > 0 ? static_cast<float>(line.points) / line.played : 1;
    // Either sign is enough: 6 points from 10 games (0.6), or a place 8 below expectation however
    // many points there are.
    return pointsPerGame < kSafePointsPerGame || club.GetRankDifference() > kMostPlacesBelowExpectation;
}

void LetGo(Club& club, Staff& staff)
{
    // The roll settles only whether he leaves as a retiree; he goes either way.
    club.Staffing().Fire(&staff, false, staff.RetirementRoll(), false);
}

void AdjustWageToNewDivision(const Club& club, Staff& staff)
{
    if (club._tier == club._lastTier)
        return;
    // Stays at 1 for someone promoted with the club after fewer than 61 days in the job.
    // Relegation has no such condition and touches everybody.
    float factor = 1;
    // A higher tier number means a lower division, so going from 1 to 2 is a relegation.
    if (club._tier > club._lastTier) {
        factor = club._lastTier == 1 ? SquadController::WageAdjustmentOnRelegationFromTier1
                                     : SquadController::WageAdjustmentOnRelegation;
    } else if (staff.GetTimeInJob() >= kDaysToEarnAPromotionRise) {
        factor = club._tier == 1 ? SquadController::WageAdjustmentOnPromotionToTier1
                                 : SquadController::WageAdjustmentOnPromotion;
    }
    // The minimum is applied after the rounding, so rounding cannot push a wage below it.
    staff.SetWage(std::max(Utils::RoundToSignificantFigure(staff._wage * factor), Staff::minStaffWage));
}

void SettleUsersContracts(Club& club, bool firstSeason)
{
    std::string leavers;
    int retirements = 0;
    for (Staff* staff : Employees(club.Staffing())) {
        // Tested before the season is, so expired contracts end in the first season too, while
        // wages and retirements are left alone then.
        if (ContractRules::EndsThisYear(*staff)) {
            AppendName(leavers, *staff);
            LetGo(club, *staff);
        } else if (!firstSeason) {
            AdjustWageToNewDivision(club, *staff);
            // The roll stands last, so it is made only for people who could be announced, and no
            // longer once three have been.
            if (!staff->_retiring && retirements < kMostRetirementsAnnounced &&
                staff->GetTimeInJob() >= kDaysBeforeAnnouncingRetirement && staff->RetirementRoll()) {
                // He is only marked here and keeps his post for now; RetireRetirees takes marked
                // people out.
                staff->SetRetiring(true);
                ++retirements;
                MailManager::AddMail(MailType::PersonRetiring, Utils::GetAgentName(*staff),
                                     {.expiry = 7, .answer = MailAnswer::MustOpen, .staff = staff});
            }
        }
    }
    MailNames(MailType::ContractExpired, leavers);
}

// Without a promotion nobody is let go: the wage rises only when it is below his minimum and the
// club's offer beats that minimum. After a promotion everyone is repriced, even downwards by up to
// a tenth: with a wage of 1000 and a minimum of 900, an offer of 950 becomes his wage, and one of
// 880 ends his stay.
void ReviewRunningContract(Club& club, Staff& staff)
{
    const int offer = club.Staffing().GetDefaultWage(staff, false);
    const float minimum = staff.GetMinimumWage();
    const bool promoted = club.GetTier(true) < club._lastTier;
    if (!promoted) {
        if (minimum > staff._wage && offer > minimum)
            staff.SetWage(offer);
    } else if (offer > 0.9f * staff._wage && offer > minimum) {
        staff.SetWage(offer);
    } else {
        LetGo(club, staff);
    }
}

void ReviewEndingContract(Club& club, Staff& staff)
{
    // Retirement is settled before any terms are weighed. Someone then refused a renewal is rolled
    // for once more in LetGo.
    if (staff.RetirementRoll()) {
        club.Staffing().Fire(&staff, false, true, false);
        return;
    }
    const int offer = club.Staffing().GetDefaultWage(staff, false);
    // Failing any one test ends the contract, so a renewal is always a rise in wage as well.
    if (staff.GetRating() < club.GetClubRating() - kLargestShortfallRenewed || offer <= staff._wage ||
        offer <= staff.GetMinimumWage()) {
        LetGo(club, staff);
        return;
    }
    staff.SetWage(offer);
    staff.ExtendContract(kRenewalYears);
}

} // namespace

void StaffController::CheckForAndWarnAboutEndingContracts()
{
    // Once the club is set, this is not null: an empty manager's slot is filled with a caretaker,
    // whose rating then serves in the comparisons.
    const Staff& manager = *GetStaffMember(StaffType::Manager);
    for (Staff* staff : Employees(*this)) {
        if (!staff->_retiring)
            WarnAboutContract(*staff, manager);
    }
}

void StaffController::StaffReview(int reviewIndex)
{
    const Club& club = *_parentClub;
    Staff* manager = GetRealStaffMember(StaffType::Manager);
    if (club.IsDummy() || !manager || IsMyClub(&club) || !IsFailing(club))
        return;
    if (manager->GetTimeInJob() <= DateManager::GetDayIndex()) // He came this season.
        return;
    // The product works as a percentage: at the third review with a board style of 2 it is 3 * 3 *
    // 5 = 45, and the manager goes only on a draw below 45.
    if (Random::Range(0, 100) >= reviewIndex * (club._boardStyle + 1) * 5)
        return;

    Fire(manager, true, manager->RetirementRoll(), false);
    // Each of the two gets a draw of his own, so both, one or neither may follow the manager out.
    for (StaffType role : {StaffType::AssistantManager1, StaffType::HeadCoach}) {
        if (Staff* colleague = Slot(role); colleague && Random::Range(0, 100) < 50)
            Fire(colleague, true, colleague->RetirementRoll(), false);
    }
}

void StaffController::ManagerContractReminder(int delay)
{
    const Staff* manager = GetRealStaffMember(StaffType::Manager);
    if (!manager || !ContractRules::EndsThisYear(*manager))
        return;
    TickerTapeList::NewMessage(_parentClub,
                               IsLeavingAnyway(*manager) ? MessageType::ManagerContractExpireWontRenew
                                                         : MessageType::ManagerContractExpireRenew,
                               {.delay = delay, .param1 = manager->_staffID});
}

void StaffController::FinalStaffContractsExpiringReminder()
{
    if (!IsMyClub(_parentClub))
        return;
    std::string names;
    for (const Staff* staff : Employees(*this)) {
        if (ContractRules::EndsThisYear(*staff))
            AppendName(names, *staff);
    }
    MailNames(MailType::StaffContractsExpiring, names);
}

void StaffController::RetireRetirees(bool firstSeason)
{
    if (firstSeason || !IsMyClub(_parentClub))
        return;
    for (Staff* staff : Employees(*this)) {
        // A retiree whose contract ends this year is left to the settlement, which names him among
        // the expired contracts.
        if (staff->_retiring && !ContractRules::EndsThisYear(*staff))
            Fire(staff, false, true, false);
    }
}

void StaffController::RenegotiateContractsAndDetermineRetirees(bool firstSeason)
{
    if (IsMyClub(_parentClub)) {
        SettleUsersContracts(*_parentClub, firstSeason);
        return;
    }
    // Noted before the reviews, because they empty slots; afterwards a post just lost would look
    // the same as one long vacant.
    const std::vector<StaffType> supportPosts = HeldSupportPosts();
    for (Staff* staff : Employees(*this)) {
        if (ContractRules::EndsThisYear(*staff))
            ReviewEndingContract(*_parentClub, *staff);
        else
            ReviewRunningContract(*_parentClub, *staff);
    }
    FillEmptySupportPosts(supportPosts);
}
