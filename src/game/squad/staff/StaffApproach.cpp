/*
 * Takes the user from interest in a staff member to an offer. OnMakeApproach runs the checks, then
 * goes to the man's club for compensation or reports that a role can be chosen; OnDoGoToSalary
 * takes the chosen role on to an interview or the terms screen. A paid approach that was broken
 * off picks up again from the flags in PaidApproach. Free agents in support roles have a shorter
 * path, where DrawQuickHire makes the terms and OnQuickHire signs them. RolesOpenTo also serves
 * OwnStaff when it offers new roles.
 */
#include "game/squad/staff/StaffApproach.h"

#include "base/DebugLog.h"
#include "base/Enums.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/Rounding.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Staff.h"
#include "game/messages/MessageSubjects.h"
#include "game/messages/PaidApproach.h"
#include "game/messages/advisor/AdvisorDialogue.h"
#include "game/messages/generators/Captions.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/market/StaffTransferMarket.h"
#include "game/squad/market/TransferMarket.h"
#include "game/squad/staff/StaffController.h"

namespace {

namespace T = ScriptLocalization;
using enum MessageType;

constexpr int kGapTheManagerAccepts = 10;
constexpr int kRatingNoManagerRefuses = 76;
constexpr int kMostBids = 3;
// Financial health counts downwards here: 4 and above is too poor to pay for an under-23s manager.
constexpr int kHealthTooPoorForUnder23s = 4;
constexpr int kApplicants = 6;

/// A candidate makes each demand whose area of control is at or above his score.
struct Demand {
    ManagerControl control;
    MessageType words;
};
// Demands are voiced in the order of these rows.
constexpr Demand kDemands[] = {
    {ManagerControl::ReleaseStaff, ManagerIntDemandsStaffLeave},
    {ManagerControl::HireMajorStaff, ManagerIntDemandsHireKeyStaff},
    {ManagerControl::HireMinorStaff, ManagerIntDemandsHireKeyStaff2},
    {ManagerControl::Philosophy, ManagerIntDemandsPhil},
    {ManagerControl::Youth, ManagerIntDemandsYouth},
    {ManagerControl::TeamSelection, ManagerIntDemandsSelection},
};

bool IsVacant(StaffType role)
{
    return !MyClub()->Staffing().GetRealStaffMember(role);
}

// The lower the score, the more control the candidate wants. Negative scores become 0 and anything
// beyond None becomes None, so the cast gives a value within the enum's range.
ManagerControl ControlFor(int score)
{
    return static_cast<ManagerControl>(Clamp(score, 0, Index(ManagerControl::None)));
}

std::optional<StaffRefusal> CheckVacancies(const Staff& staff)
{
    int open = 0, offers = 0;
    for (const StaffType role : Filter(staff.GetPotentialRolesForStaff(), IsVacant)) {
        ++open;
        // The second assistant's post adds a vacancy but no offers, as offers to assistants are
        // looked up under the first post. With both posts vacant and two such offers out, 2 equals
        // 2 and the approach is refused; with one offer out, a place is left.
        offers += role == StaffType::AssistantManager2 ? 0 : StaffTransferMarket::NumOpenOffersForStaffInThisRole(role);
    }
    if (open == 0)
        return StaffRefusal::NoVacancy;
    if (offers == open)
        return StaffRefusal::OfferOutForRole;
    return std::nullopt;
}

// The manager objects to a key man more than 10 points below himself, unless that man is rated 76
// or better. Under a manager rated 80, 69 is vetoed and 70 is not; under one rated 90, 76 still
// gets through. Without a permanent manager there is no veto.
bool IsVetoedByManager(const Staff& staff)
{
    const Staff* manager = MyClub()->GetPermanentStaffMember(StaffType::Manager);
    return manager && StaffController::IsKeyRole(staff.GetStaffRole()) &&
           staff.GetRating() + kGapTheManagerAccepts < manager->GetRating() &&
           staff.GetRating() < kRatingNoManagerRefuses;
}

void GoToCompensation(const Staff& staff)
{
    using enum Staff::StaffCompensationResponse;
    const Staff::Compensation asked = staff.GetCompensationValue(*MyClub());
    // A flat rejection carries no sum and offers no choice. The other answers share one message
    // form and differ only in wording, with the price in the second parameter.
    if (asked.response == RejectOffer)
        return TickerTapeList::NewMessage(staff.GetClub(), StaffApproachDeclined,
                                          {.delay = kFrontOfQueue, .param1 = staff._staffID});
    TickerTapeList::NewMessage(
        staff.GetClub(), asked.response == AcceptOffer ? StaffUnderContractDiscussedCompensation : StaffApproachBigComp,
        TwoButtons(T::Reject, T::Accept, {.delay = kFrontOfQueue, .param1 = staff._staffID, .param2 = asked.amount}));
}

void Interview(Staff& staff)
{
    const int score = StaffApproach::InterviewScore(staff);
    Log::Debug("managerInterviewScore for {0} = {1}", staff._name, score);
    const ManagerControl control = ControlFor(score);
    // The role and the control agreed go with the closing message, so that the answer can be acted
    // on without working out the score again.
    const MessageOptions outcome{.param1 = Index(StaffType::Manager), .param2 = Index(control)};
    // A candidate content with no control skips the demands and gets no accept or decline
    // question.
    if (control == ManagerControl::None)
        return TickerTapeList::NewMessage(staff, ManagerIntInterested, outcome);

    TickerTapeList::NewMessage(staff, ManagerIntDemandIntro);
    for (const Demand& demand : kDemands) {
        // Each demand at or above his level of control is sent, so a lower score means a longer
        // list. Introduction, demands and summary must be sent in this order for the conversation
        // to make sense.
        if (control <= demand.control)
            TickerTapeList::NewMessage(staff, demand.words);
    }
    TickerTapeList::NewMessage(staff, ManagerIntSummary, TwoButtons(T::Decline, T::AGREE, outcome));
}

} // namespace

// Accepts free agents and other clubs' staff. Negative IDs and the user's own people are turned
// away; OwnStaff deals with the latter.
bool StaffApproach::IsCandidate(const Staff& staff)
{
    return staff._staffID >= 0 && (staff.IsFreeAgent() || (staff.GetClub() && !IsMyClub(staff.GetClub())));
}

// Becomes false once a bid has been accepted, so the next OnMakeApproach passes over compensation
// and goes on to the role.
bool StaffApproach::NeedsCompensation(const Staff& staff)
{
    return staff.GetClub() && !StaffTransferMarket::HasHadBidAccepted(staff);
}

// AssistantManager1 stands for both assistant posts and AssistantManager2 is never listed, so the
// user sees one assistant role to offer.
std::vector<StaffType> StaffApproach::RolesOpenTo(const Staff& staff)
{
    const bool ourAssistant = IsUsersStaff(&staff) && StaffController::IsAssistantRole(staff.GetStaffRole());
    return Filter(kStaffRoles, [&](StaffType role) {
        if (role == StaffType::AssistantManager2 || !Contains(staff.GetPotentialRolesForStaff(), role))
            return false;
        const int offers = StaffTransferMarket::NumOpenOffersForStaffInThisRole(role);
        // The two vacancy tests add up as 0, 1 or 2 places. With both posts empty and one offer
        // out, 1 is less than 2 and the role stays open; with one empty post it does not. Our own
        // assistants are left out, as the move would be sideways.
        if (role == StaffType::AssistantManager1)
            return !ourAssistant && offers < IsVacant(role) + IsVacant(StaffType::AssistantManager2);
        return IsVacant(role) && offers == 0;
    });
}

// Returns the first reason that applies, in this order. Payment lifts just the manager's veto and
// the agent's grudge; money, vacancies and bid limits hold regardless. Support staff are exempt
// from the daily limit and from the agent's lost confidence.
std::optional<StaffRefusal> StaffApproach::CheckApproach(const Staff& staff)
{
    const bool paid = User().HasPaidToApproachPlayerStaff(staff._staffID);
    const bool support = StaffController::IsSupportRole(staff.GetStaffRole());
    if (UserMsgData().IsSpendingLocked())
        return StaffRefusal::BankFreeze;
    if (DoesBudgetBlockTerms(staff))
        return StaffRefusal::OverBudget;
    if (const auto refusal = CheckVacancies(staff))
        return refusal;
    if (!paid && IsVetoedByManager(staff))
        return StaffRefusal::ManagersVeto;
    if (!support && TransferMarket::HasReachedMaxDailyOffers())
        return StaffRefusal::NoMoreOffersToday;
    if (!support && !paid && Utils::HasAgentLostConfidenceInYou(staff))
        return StaffRefusal::AgentOffended;
    // The third bid is the last. The limit matters only while a fee is still to be agreed, so it
    // does not stop talks after a bid has been accepted.
    if (NeedsCompensation(staff) && StaffTransferMarket::GetNumPlayerBids(staff) >= kMostBids)
        return StaffRefusal::TiredOfBids;
    if (staff.GetClub() && StaffTransferMarket::GetPlayerBidState(staff) == StaffTransferState::wagesProposed)
        return StaffRefusal::OfferPending;
    return std::nullopt;
}

bool StaffApproach::BeginApproach(Staff& staff)
{
    // Reset before anything can return, so a role left over from an earlier approach cannot be
    // picked up for this man.
    PaidApproach::SetupPaidForBidRole = StaffType::Max;
    if (!IsCandidate(staff))
        return false;
    const auto refusal = CheckApproach(staff);
    if (refusal)
        Refuse(*refusal, staff);
    return !refusal;
}

// True only when the caller should now let the user choose a role. False covers refusals and also
// the case where compensation talks have begun.
bool StaffApproach::OnMakeApproach(Staff& staff)
{
    if (!BeginApproach(staff))
        return false;
    if (NeedsCompensation(staff))
        GoToCompensation(staff);
    else if (RolesOpenTo(staff).empty())
        Refuse(StaffRefusal::OfferOutForRole, staff);
    else
        return true;
    return false;
}

void StaffApproach::OnDoGoToSalary(Staff& staff, StaffType role)
{
    // A chairman is not held to this limit.
    if (role == StaffType::U23Manager && !User().IsChairman() &&
        MyClub()->Finances()._financialHealth >= kHealthTooPoorForUnder23s)
        return Refuse(StaffRefusal::CannotFundUnder23s, staff);

    const int agent = Utils::Agent(staff).number;
    const MessageOptions aboutRole{
        .delay = kFrontOfQueue, .param1 = staff._staffID, .param2 = Index(role), .param3 = 0};
    const ClubApproachResponse response = staff.GetApproachResponsForRole(MyClub(), role);
    // An undecided man can still be persuaded, so the role goes with the message. An uninterested
    // one gets a different reply depending on whether he has a club.
    if (response == ClubApproachResponse::Persuadable)
        TickerTapeList::NewMessage(agent, ThanksPersuade, OkayOr(T::Persuade, aboutRole));
    else if (response == ClubApproachResponse::NotInterested && staff.GetClub())
        TickerTapeList::NewMessage(agent, StaffMemberNotInterested, {.delay = kFrontOfQueue, .param1 = staff._staffID});
    else if (response == ClubApproachResponse::NotInterested)
        TickerTapeList::NewMessage(agent, NoInterestInJoiningClubOfYourSize, aboutRole);
    else if (role == StaffType::Manager)
        Interview(staff);
    else
        Presenter::Current().Open({.screen = Screen::StaffTerms, .staff = &staff, .value = Index(role)});
}

bool StaffApproach::ResumePaidApproach(Staff& staff)
{
    // While the advisor is speaking nothing is cleared, so a later call can still resume the
    // approach.
    if (AdvisorDialogue::Instance().IsShowingMsg() || !PaidApproach::SetupPaidForBid ||
        !User().HasPaidToApproachPlayerStaff(staff._staffID))
        return false;
    PaidApproach::SetupPaidForBid = false;
    const StaffType role = std::exchange(PaidApproach::SetupPaidForBidRole, StaffType::Max);
    // Max means that no role had been chosen when the user paid, so the approach starts over, now
    // with the payment counted in CheckApproach. Otherwise it goes straight on with the chosen
    // role.
    if (role == StaffType::Max)
        return OnMakeApproach(staff);
    OnDoGoToSalary(staff, role);
    return false;
}

// A strong club raises the score, while a highly rated or difficult man lowers it. At a club rated
// 80, a manager rated 75 with personality 3 scores 80 - 75 - 3 + 5 = 7 if employed and 9 if not,
// so the unemployed man asks for no more and perhaps less.
int StaffApproach::InterviewScore(const Staff& staff)
{
    // A man out of work is in no position to ask for much.
    const int allowance = staff.GetClub() ? 5 : 7;
    return MyClub()->GetClubRating() - ToInt(staff.GetRatingForRole(StaffType::Manager)) - staff._personality +
           allowance;
}

void StaffApproach::PromiseControl(StaffType role, int score)
{
    // Uses the same ControlFor as the interview, so the same score promises exactly the control
    // that was demanded. Other roles are ignored.
    if (role == StaffType::Manager)
        User().SetManagerHireConditionsPreInterview(ControlFor(score));
}

int StaffApproach::QuickHire::SignedWage() const
{
    // The minimum is applied before the rounding, so an offer below it is raised first. Both fees
    // start from this figure.
    return Utils::RoundToSignificantFigure(std::max(wage, Staff::minStaffWage));
}

int StaffApproach::QuickHire::AgentFee() const
{
    return FinanceController::GetAgentFee(SignedWage(), term);
}

int StaffApproach::QuickHire::SigningOnFee() const
{
    // A free agent comes from no club, so his fee is the one for a renewal.
    return FinanceController::GetSigningOnFee(SignedWage(), term, false);
}

// Gives no terms unless the man is a free agent in a support role. The wage is his minimum demand,
// and the term is drawn at random, so each call can give a different length.
std::optional<StaffApproach::QuickHire> StaffApproach::DrawQuickHire(Staff& staff)
{
    if (!staff.IsFreeAgent() || !StaffController::IsSupportRole(staff.GetStaffRole()))
        return std::nullopt;
    return QuickHire{staff.GetNewMinimumAndAgentDemands(*MyClub(), staff.GetStaffRole()).minWage, Random::Range(1, 3)};
}

void StaffApproach::OnQuickHire(Staff& staff, QuickHire terms)
{
    // Free agency is tested again because the terms were drawn in an earlier call. If he has a
    // club by now, nothing is signed or shown.
    if (!staff.IsFreeAgent())
        return;
    MyClub()->Staffing().Hire(staff, terms.wage, 0, terms.term);
    Presenter::Current().Open({.screen = Screen::Home});
    const std::string role = Utils::GetRoleString(staff);
    Presenter::Current().ShowNotification(T::EH__0_Hired(role), T::EH__0_Joinsas_1_(staff._name, role), false);
}

// Key roles are filled by searching the market, support roles by applicants who write in. If no
// applicants are generated or no matching mail is found, no screen opens.
void StaffApproach::FillVacancy(StaffType role)
{
    if (StaffController::IsKeyRole(role)) {
        Presenter::Current().Open({.screen = Screen::StaffMarket, .value = Index(role)});
    } else if (MyClub()->Staffing().GenerateApplicantsForSupportStaffRole(role, kApplicants)) {
        const auto applicants = FirstWhere(MailManager::GetMail(true), [&](const auto& mail) {
            // Mail of this type can concern another role, so the role has to match as well.
            return mail->_mailType == MailType::MultipleStaffJobApply && mail->_value1 == Index(role);
        });
        if (applicants)
            Presenter::Current().Open({.screen = Screen::Inbox, .mail = applicants});
    }
}
