/*
 * Handles what the user can do with staff already at his club: renew, dismiss, move to another
 * role, promote, train or ask for a playing style. Renewals and new roles pass through
 * CheckNewTerms first, and then either a refusal is shown or the terms screen opens. Several
 * actions only send a message with buttons, so the change itself waits for the answer. Approaches
 * the user has paid for are resumed through one-shot flags in PaidApproach.
 */
#include "game/squad/staff/OwnStaff.h"

#include "base/Enums.h"
#include "game/calendar/DateManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Staff.h"
#include "game/messages/MessageSubjects.h"
#include "game/messages/PaidApproach.h"
#include "game/messages/generators/Captions.h"
#include "game/rewards/StoreManager.h"
#include "game/squad/SquadController.h"
#include "game/squad/staff/StaffApproach.h"
#include "game/squad/staff/StaffController.h"

namespace {

namespace T = ScriptLocalization;
using enum MessageType;

constexpr int kMostMonthsLeftToRenew = 18;
constexpr int kControllingPersonality = 5;
constexpr int kBestMedicalLevelThatNeedsClinics = 4;

// HasCourseOnOffer uses the first limit and CheckTraining the next two. A man rated 86 to 89
// therefore still has a course on offer but will refuse to take it.
constexpr int kHighestRatingWithACourse = 89;
constexpr int kHighestRatingWillingToTrain = 85;
constexpr int kLeadOverClubThatEndsTraining = 5;
constexpr int kOldestStudent = 58;
constexpr int kCourseDays = 60;
constexpr float kMoraleForCourse = 25;

/// The gates before any new terms; the last two refusals are worded for the occasion.
std::optional<StaffRefusal> CheckNewTerms(const Staff& staff, StaffRefusal unwilling, StaffRefusal tooLate)
{
    if (DateManager::IsOutOfSeason())
        return StaffRefusal::OutOfSeason;
    if (UserMsgData().IsSpendingLocked())
        return StaffRefusal::BankFreeze;
    if (DoesBudgetBlockTerms(staff))
        return StaffRefusal::OverBudget;
    // Paying for the approach buys off unwillingness and lateness only, so this has to stand after
    // the money checks and before the other two.
    if (User().HasPaidToApproachPlayerStaff(staff._staffID))
        return std::nullopt;
    // A retiring man is let past here so that he gets the tooLate answer below and not a claim
    // that he is unwilling.
    if (!staff.IsStaffMemberAtractedToNewContract() && !staff.IsRetiring())
        return unwilling;
    // With 100 days left and a deadline of 180 days, it is too late for new terms.
    if (staff.GetRemainingContractDays() < staff.GetDaysToContractDeadline() || staff.IsRetiring())
        return tooLate;
    return std::nullopt;
}

// The role travels with the staff member because it may differ from his present one: a renewal
// passes his current role, a job offer the new one.
void OpenTalks(Staff& staff, StaffType role)
{
    Presenter::Current().Open({.screen = Screen::StaffTerms, .staff = &staff, .value = Index(role)});
}

} // namespace

bool OwnStaff::IsEmployee(const Staff* staff)
{
    return IsUsersStaff(staff) && staff->_staffID >= 0;
}

// Needs both the post and the flag: the flag alone says that an assistant was promoted, not that
// this man is the one in charge.
bool OwnStaff::IsInterimManager(const Staff& staff)
{
    return IsUsersStaff(&staff) && staff.GetStaffRole() == StaffType::Manager &&
           UserMsgData().PromotedAssistantManagerToManager;
}

std::optional<StaffRefusal> OwnStaff::CheckRenewal(const Staff& staff)
{
    if (const auto refusal = CheckNewTerms(staff, StaffRefusal::WantsNewChallenge, StaffRefusal::LeavingAtEndOfDeal))
        return refusal;
    // Checked after the shared gates and not waived by a paid approach. Exactly 18 months left can
    // be renewed; 19 cannot.
    if (staff.GetRemainingContractMonths() > kMostMonthsLeftToRenew)
        return StaffRefusal::DealHasYearsLeft;
    return std::nullopt;
}

void OwnStaff::OnClickRenewContract(Staff& staff)
{
    if (!IsEmployee(&staff))
        return;
    if (const auto refusal = CheckRenewal(staff))
        Refuse(*refusal, staff);
    else
        OpenTalks(staff, staff.GetStaffRole());
}

void OwnStaff::OnClickTerminateContract(Staff& staff)
{
    if (!IsEmployee(&staff))
        return;
    if (DateManager::IsOutOfSeason())
        return Refuse(StaffRefusal::OutOfSeason, staff);
    // The sum is fixed now and sent with the message, so the figure the user accepts is the one he
    // was shown. The contract is untouched until he answers.
    const int severance = MyClub()->Staffing().GetDefaultSeverence(staff);
    TickerTapeList::NewMessage(
        Utils::Agent(staff).number, TerminateClientContractStaff,
        TwoButtons(T::Reject, T::Accept, {.delay = kFrontOfQueue, .param1 = staff._staffID, .param2 = severance}));
}

bool OwnStaff::IsAlternativeRoleAvailable(const Staff& staff)
{
    return std::ranges::any_of(staff.GetPotentialRolesForStaff(), [&](StaffType role) {
        // Swapping one assistant's post for the other is no real change, so it does not count as
        // an alternative.
        const bool sideways =
            StaffController::IsAssistantRole(role) && StaffController::IsAssistantRole(staff.GetStaffRole());
        return !sideways && !MyClub()->Staffing().GetRealStaffMember(role);
    });
}

std::optional<StaffRefusal> OwnStaff::CheckNewRole(const Staff& staff)
{
    if (const auto refusal = CheckNewTerms(staff, StaffRefusal::WantsNoNewRole, StaffRefusal::TooLateForNewRole))
        return refusal;
    // Uses the same list the user would then choose from, so a pass here means there is at least
    // one role to show.
    if (StaffApproach::RolesOpenTo(staff).empty())
        return StaffRefusal::OfferOutForRole;
    return std::nullopt;
}

bool OwnStaff::OnOfferNewRole(Staff& staff)
{
    if (!IsEmployee(&staff))
        return false;
    const auto refusal = CheckNewRole(staff);
    if (refusal)
        Refuse(*refusal, staff);
    return !refusal;
}

void OwnStaff::OnDoOfferNewRole(Staff& staff, StaffType role)
{
    // A negative value is a step down and is refused; zero, a move on the same level, goes ahead.
    if (staff.GetStaffRoleChangeValue(role) < 0)
        Refuse(StaffRefusal::RoleBeneathHim, staff);
    else
        OpenTalks(staff, role);
}

// Each flag is cleared as it is read, so a payment is followed up once. False after a paid renewal
// does not mean failure: the terms screen is already open and there is no role left to choose.
bool OwnStaff::ResumePaidApproach(Staff& staff)
{
    if (!IsEmployee(&staff) || !User().HasPaidToApproachPlayerStaff(staff._staffID))
        return false;
    if (std::exchange(PaidApproach::SetupPaidForBid, false)) {
        OpenTalks(staff, staff.GetStaffRole());
        return false;
    }
    // The flag is cleared even if OnOfferNewRole then refuses.
    return std::exchange(PaidApproach::SetupPaidForNewRole, false) && OnOfferNewRole(staff);
}

bool OwnStaff::CanPromote(const Staff& staff)
{
    return IsEmployee(&staff) && StaffController::IsAssistantRole(staff.GetStaffRole()) &&
           !MyClub()->GetPermanentStaffMember(StaffType::Manager);
}

void OwnStaff::OnPromoteStaffMember(const Staff& assistant)
{
    // Only puts the question. The assistant's current role goes along, so the answer can tell
    // which of the assistants is meant.
    if (CanPromote(assistant))
        TickerTapeList::NewMessage(
            MyClub(), PromoteAssistantManagerToManagerAllSeason,
            {.backBtnText = T::Decline(), .delay = kFrontOfQueue, .param1 = Index(assistant.GetStaffRole())});
}

bool OwnStaff::HasCourseOnOffer(const Staff& staff)
{
    return staff.GetRating() <= kHighestRatingWithACourse && !TickerTapeList::IsStaffTrainingInProgress(staff);
}

std::optional<StaffRefusal> OwnStaff::CheckTraining(const Staff& staff)
{
    if (staff.GetAge() > kOldestStudent || staff.IsRetiring())
        return StaffRefusal::TooOldToTrain;
    // The lower of the two limits applies. At a club rated 70 it is 75, so a man rated 75 can
    // still learn and one rated 76 cannot; at a club rated 83 the sum is 88 and the cap of 85
    // takes over.
    if (staff.GetRating() >
        std::min(kHighestRatingWillingToTrain, MyClub()->GetClubRating() + kLeadOverClubThatEndsTraining))
        return StaffRefusal::NothingLeftToLearn;
    return std::nullopt;
}

bool OwnStaff::BuyCourse(Staff& staff)
{
    // Ownership is tested before the purchase, so nothing is spent on someone else's staff, and
    // enrolment follows only a purchase that went through.
    if (!IsEmployee(&staff) || !StoreManager::PurchaseStaffTraining(staff))
        return false;
    EnrolOnCourse(staff);
    return true;
}

void OwnStaff::EnrolOnCourse(Staff& staff)
{
    TickerTapeList::NewMessage(staff, StaffTrainingConfirm, {.delay = kFrontOfQueue});
    // Morale stops at 100: 60 becomes 85, but 90 would become 115 and is held at 100.
    staff._morale = std::min(staff._morale + kMoraleForCourse, 100.0f);
    // Sent now with a 60-day delay, so the course ends when this message falls due.
    TickerTapeList::NewMessage(staff, StaffTrainingComplete, {.delay = kCourseDays});
}

void OwnStaff::OnSetPlayingStyle(Staff& coach)
{
    const MessageOptions atOnce{.delay = kFrontOfQueue};
    // Tested before personality, so even a controlling coach agrees if he already plays the user's
    // style.
    if (coach._preferredPlaystyle() == Index(User().PreferredPlaystyle))
        TickerTapeList::NewMessage(coach, CoachAgreesWithPlaystyle, atOnce);
    else if (coach._personality == kControllingPersonality)
        TickerTapeList::NewMessage(coach, CoachWontAdoptPlaystyle, atOnce);
    else
        TickerTapeList::NewMessage(coach, CoachAdoptPlaystyle, NoOrYes(atOnce));
}

bool OwnStaff::IsSquadRehabWorthwhile()
{
    // Both conditions must hold: injuries strictly longer than the rehab threshold, and a medical
    // level of 4 or lower.
    return MyClub()->Squad().GetAverageDaysUntilInjuriesRecovered() > SquadController::injuryDaysNeededForRehab &&
           MyClub()->_medicalLevel <= kBestMedicalLevelThatNeedsClinics;
}
