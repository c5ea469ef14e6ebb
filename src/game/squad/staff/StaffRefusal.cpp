/*
 * Shows the user a refusal about a member of staff, and decides whether overspending blocks new
 * terms. Refuse finds the refusal's row in kWordings, lets From fill in the speaker, adds the text
 * and hands the finished warning to WarningPopUpList. DoesBudgetBlockTerms stands apart: it
 * answers yes or no and shows nothing.
 */
#include "game/squad/staff/StaffRefusal.h"

#include "base/Lists.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/board/BoardNotices.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/messages/WarningPopUpList.h"
#include "game/squad/market/StaffTransferMarket.h"
#include "game/squad/staff/StaffController.h"
#include "text/ScriptLocalization.h"

namespace {

namespace T = ScriptLocalization;
using enum StaffRefusal;

enum class Voice { Board, Manager, Himself, Agent };

/// Only the refusal that names the post takes a value; the others either pass through the formatter with none or
/// are shown as they stand.
enum class Writing { NoValues, WithRole, AsStored };

struct Wording {
    StaffRefusal refusal;
    Voice voice;
    Term words;
    bool openToPayment = false;
    Writing writing = Writing::NoValues;
};

// Every StaffRefusal has a row, and a new one needs its own, because Refuse dereferences what
// FindRow returns. Rows are found by value, so their order is free. WantsNoNewRole and
// TooLateForNewRole share their words and differ in that the second can be settled by payment.
constexpr Wording kWordings[] = {
    {OutOfSeason, Voice::Board, T::NoTransactions, false, Writing::AsStored},
    {BankFreeze, Voice::Board, T::BankBlockSpend},
    {OverBudget, Voice::Board, T::BoardBlocksOffers},
    {OfferOutForRole, Voice::Board, T::MadeOfferForThisRoleAlready, false, Writing::WithRole},
    {NoVacancy, Voice::Board, T::NoRolesAvailable},
    {NoMoreOffersToday, Voice::Board, T::NoMoreOffersCanBeMadeToday},
    {OfferPending, Voice::Board, T::OfferForStaffMemberPending},
    {CannotFundUnder23s, Voice::Board, T::U23ManagerFinanceInsufficient},
    {ManagersVeto, Voice::Manager, T::ManagerNoHire, true},
    {TooOldToTrain, Voice::Himself, T::StaffToOld, false, Writing::AsStored},
    {NothingLeftToLearn, Voice::Himself, T::StaffNoTraining, false, Writing::AsStored},
    {AgentOffended, Voice::Agent, T::AgentBusy},
    {TiredOfBids, Voice::Agent, T::NotAcceptingOffersFromYouAtThisTime},
    {WantsNewChallenge, Voice::Agent, T::ThankYouClientNotInterestedNewChallenge, false, Writing::AsStored},
    {LeavingAtEndOfDeal, Voice::Agent, T::ThankYouClientNotInterestedWillLeave, true, Writing::AsStored},
    {DealHasYearsLeft, Voice::Agent, T::ThankYouClientNotInterestedYearsLeft, false, Writing::AsStored},
    {WantsNoNewRole, Voice::Agent, T::ThanksForInterestClientLeaveEndOfDeal, false, Writing::AsStored},
    {TooLateForNewRole, Voice::Agent, T::ThanksForInterestClientLeaveEndOfDeal, true, Writing::AsStored},
    {RoleBeneathHim, Voice::Agent, T::StaffRejectsOfferLowRep},
};

// Builds the speaker's part and leaves the message text to Refuse. An agent is described by
// helpers that work from his client, with a fixed role title.
WarningEntry From(Voice voice, const Staff& staff)
{
    if (voice == Voice::Board)
        return WarningFromBoard();
    WarningEntry warning;
    if (voice == Voice::Agent) {
        warning = {Utils::GetAgentName(staff), {}, Utils::GetAgentAvatar(staff)};
        warning.role = T::Agent();
        return warning;
    }
    // The manager who speaks is the one at the user's club, even when the refusal concerns someone
    // from another club.
    const Staff& speaker = voice == Voice::Manager ? *MyClub()->GetManager() : staff;
    warning = {speaker._name, {}, speaker._avatarID};
    warning.role = Utils::GetRoleString(speaker);
    return warning;
}

} // namespace

void Refuse(StaffRefusal refusal, Staff& staff)
{
    const Wording& wording = *FindRow(kWordings, &Wording::refusal, refusal);
    WarningEntry warning = From(wording.voice, staff);
    switch (wording.writing) {
    case Writing::NoValues: warning.messageText = wording.words.Formatted(); break;
    case Writing::WithRole:
        warning.messageText = wording.words(StaffController::GetStaffRoleString(staff.GetStaffType()));
        break;
    case Writing::AsStored: warning.messageText = wording.words(); break;
    }
    // The person is attached just for the three refusals that are open to payment, and is null for
    // the rest. The warning keeps a pointer to the caller's record, not a copy, so that record
    // must outlive it.
    warning.staff = wording.openToPayment ? &staff : nullptr;
    // Tells this payable refusal apart from the other two, since here the payment goes with a
    // change of role.
    warning.offeringNewRole = refusal == TooLateForNewRole;
    WarningPopUpList::NewWarning(std::move(warning));
}

bool DoesBudgetBlockTerms(const Staff& staff)
{
    // A chairman is exempt too. For anyone else one overspend is enough, on either the general or
    // the transfer budget.
    return !StaffTransferMarket::IsIntegralStaffRole(staff.GetStaffRole()) && !User().IsChairman() &&
           (UserMsgData().DaysOverBudget > 0 || UserMsgData().DaysOverTransferBudget > 0);
}
