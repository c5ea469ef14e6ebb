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

struct Wording {
    StaffRefusal refusal;
    Voice voice;
    Term words;
    bool openToPayment = false;
};

constexpr Wording kWordings[] = {
    {OutOfSeason, Voice::Board, T::NoTransactions},
    {BankFreeze, Voice::Board, T::BankBlockSpend},
    {OverBudget, Voice::Board, T::BoardBlocksOffers},
    {OfferOutForRole, Voice::Board, T::MadeOfferForThisRoleAlready},
    {NoVacancy, Voice::Board, T::NoRolesAvailable},
    {NoMoreOffersToday, Voice::Board, T::NoMoreOffersCanBeMadeToday},
    {OfferPending, Voice::Board, T::OfferForStaffMemberPending},
    {CannotFundUnder23s, Voice::Board, T::U23ManagerFinanceInsufficient},
    {ManagersVeto, Voice::Manager, T::ManagerNoHire, true},
    {TooOldToTrain, Voice::Himself, T::StaffToOld},
    {NothingLeftToLearn, Voice::Himself, T::StaffNoTraining},
    {AgentOffended, Voice::Agent, T::AgentBusy},
    {TiredOfBids, Voice::Agent, T::NotAcceptingOffersFromYouAtThisTime},
    {WantsNewChallenge, Voice::Agent, T::ThankYouClientNotInterestedNewChallenge},
    {LeavingAtEndOfDeal, Voice::Agent, T::ThankYouClientNotInterestedWillLeave, true},
    {DealHasYearsLeft, Voice::Agent, T::ThankYouClientNotInterestedYearsLeft},
    {WantsNoNewRole, Voice::Agent, T::ThanksForInterestClientLeaveEndOfDeal},
    {TooLateForNewRole, Voice::Agent, T::ThanksForInterestClientLeaveEndOfDeal, true},
    {RoleBeneathHim, Voice::Agent, T::StaffRejectsOfferLowRep},
};

WarningEntry From(Voice voice, const Staff& staff)
{
    if (voice == Voice::Board)
        return WarningFromBoard();
    if (voice == Voice::Agent)
        return {Utils::GetAgentName(staff), {}, Utils::GetAgentAvatar(staff)};
    const Staff& speaker = voice == Voice::Manager ? *MyClub()->GetManager() : staff;
    return {speaker._name, {}, speaker._avatarID};
}

} // namespace

void Refuse(StaffRefusal refusal, Staff& staff)
{
    const Wording& wording = *FindRow(kWordings, &Wording::refusal, refusal);
    WarningEntry warning = From(wording.voice, staff);
    // The manager's veto names no one, so it is written with no values.
    warning.messageText = refusal == ManagersVeto
                              ? wording.words.Formatted()
                              : wording.words(StaffController::GetStaffRoleString(staff.GetStaffType()));
    warning.staff = wording.openToPayment ? &staff : nullptr;
    warning.offeringNewRole = refusal == TooLateForNewRole;
    WarningPopUpList::NewWarning(std::move(warning));
}

bool DoesBudgetBlockTerms(const Staff& staff)
{
    return !StaffTransferMarket::IsIntegralStaffRole(staff.GetStaffRole()) && !User().IsChairman() &&
           (UserMsgData().DaysOverBudget > 0 || UserMsgData().DaysOverTransferBudget > 0);
}
