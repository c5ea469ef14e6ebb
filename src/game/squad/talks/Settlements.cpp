/*
 * Decides requests to end a contract and offers of compensation for another club's staff. For a
 * contract, a `Judge` overload gives the verdict, the person leaves only if it is `Agreed`, and
 * the same verdict then goes into the mail. An offer for staff passes the asking value, the
 * person's own willingness and the budget in that order, and the first failure settles the answer.
 */
#include "game/squad/talks/Settlements.h"

#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/ClubMail.h"
#include "game/clubs/board/BoardNotices.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/messages/MessageSubjects.h"
#include "game/messages/Termination.h"
#include "game/rewards/AchievementManager.h"
#include "game/squad/SquadController.h"
#include "game/squad/market/MarketRules.h"
#include "game/squad/market/StaffTransferMarket.h"
#include "game/squad/market/TransferMarket.h"
#include "game/squad/staff/StaffController.h"
#include "text/ScriptLocalization.h"

namespace {

constexpr int kJune = 6;
constexpr int kLeadOverManagerThatProtects = 2;
constexpr int kLeadThatMakesHimRefuse = 10;
// The share of the transfer budget that may be overdrawn to fill a vacancy.
constexpr float kOverdraft = 0.05f, kOverdraftInJune = 0.2f;

Termination Judge(const Staff& staff)
{
    const StaffType role = staff.GetStaffRole();
    // A chairman overrules every later test, and so does the promotion of an assistant to manager
    // when the staff member has an assistant role.
    if (User().IsChairman() ||
        (StaffController::IsAssistantRole(role) && UserMsgData().PromotedAssistantManagerToManager))
        return Termination::Agreed;
    // The manager's own severance is not put to the board.
    if (role != StaffType::Manager && !BoardWillPaySeverance(MyClub()->Staffing().GetDefaultSeverence(staff)))
        return Termination::TooDear;
    // With a manager rated 60, staff rated 62 are kept and those rated 61 may go. The manager
    // himself cannot lead his own rating, so this never protects him.
    const bool keyMan = staff.GetRating() >= MyClub()->GetManager()->GetRating() + kLeadOverManagerThatProtects;
    return keyMan ? Termination::TooValuable : Termination::Agreed;
}

Termination Judge(const Player& player)
{
    // Being chairman lifts only the bar on first-string players; the need to spare him, a loan and
    // the severance still count.
    if (!MarketRules::CanBeSpared(player) || player.IsOnLoan() ||
        (player._squadStatus == SquadStatus::FirstString && !User().IsChairman()))
        return Termination::TooValuable;
    return BoardWillPaySeverance(SquadController::GetDefaultSeverence(player)) ? Termination::Agreed
                                                                               : Termination::TooDear;
}

void Dismiss(Staff& staff)
{
    StaffController& staffing = MyClub()->Staffing();
    // Read before `Fire`, because the role is needed afterwards to look for applicants and to
    // check for the achievement.
    const StaffType role = staff.GetStaffRole();
    staffing.Fire(&staff, staffing.GetDefaultSeverence(staff) != 0, false, false);
    if (StaffTransferMarket::NeedToSetUpStaffApplicatsForRole(role, MyClub()))
        StaffTransferMarket::SetUpStaffApplicants(role);
    if (role == StaffType::Manager && MyClub() && MyClub()->AreWeOnALosingStreak())
        AchievementManager::UnlockAchievement(Achievement::FireManagerAfterLosingStreak);
}

bool IsTooGoodForUs(const Staff& staff)
{
    // A manager compares himself with the club, other staff with its manager. Against a yardstick
    // of 60, someone rated 70 would still come and 71 refuses.
    const int yardstick = staff.GetStaffRole(true) == StaffType::Manager ? MyClub()->GetClubRating()
                                                                         : MyClub()->GetManager()->GetRating();
    return staff.GetRating() > yardstick + kLeadThatMakesHimRefuse;
}

bool WouldBoardBlock(const Staff& staff, int amount)
{
    const FinanceController& finances = MyClub()->Finances();
    const bool vacancy = !MyClub()->Staffing().GetRealStaffMember(staff.GetStaffRole(true));
    // Without a vacancy nothing may be overdrawn, though spending down to exactly zero passes.
    // With a vacancy and a transfer budget of 1,000,000, the remainder may fall to -50,000, or to
    // -200,000 in June.
    const float share = !vacancy ? 0 : Today().Month() == kJune ? kOverdraftInJune : kOverdraft;
    return !User().IsChairman() &&
           int64_t{finances.GetRemainingTransferBudget(true)} - amount < -share * finances._transferBudget;
}

} // namespace

void Settlements::PayOff(Staff& staff)
{
    if (!IsUsersStaff(&staff))
        return;
    const Termination verdict = Judge(staff);
    if (verdict == Termination::Agreed)
        Dismiss(staff);
    // Sent after the dismissal, so `staff` must still be a valid object once `Fire` has returned.
    MailTerminationVerdict(verdict, nullptr, &staff);
    NoticeFromBoard(ScriptLocalization::ReceivedRequest());
}

void Settlements::PayOff(Player& player)
{
    if (!IsMyClub(player.GetClub()))
        return;
    const Termination verdict = Judge(player);
    if (verdict == Termination::Agreed)
        MyClub()->Squad().ReleasePlayer(player, true);
    MailTerminationVerdict(verdict, &player, nullptr);
    NoticeFromBoard(ScriptLocalization::ReceivedRequest());
}

void Settlements::OfferCompensation(Staff& staff, int amount)
{
    TransferMarket::PlayerOrStaffOfferMade();
    // An offer that is too low, or for someone without a club, ends here: it has been counted as
    // made, but brings no mail, notice or recorded bid.
    if (!staff.GetClub() || amount < staff.GetCompensationValue(*MyClub()).amount)
        return;

    const MailOptions aboutHim{.expiry = 7, .staff = &staff};
    bool accepted = false;
    // His own refusal comes first, so the board is not asked about someone who would not come.
    if (IsTooGoodForUs(staff)) {
        MailManager::AddMail(MailType::NewContractOfferRejected, Utils::GetAgentName(staff), aboutHim);
    } else if (WouldBoardBlock(staff, amount)) {
        MailFromMyClub(MailType::StaffTransferBlocked, aboutHim);
    } else {
        // Acceptance only opens the way to a contract: his club and his agent write, and no money
        // or person moves here.
        accepted = true;
        MailManager::AddMail(MailType::StaffOfferAccepted, staff.GetClub()->_clubName, aboutHim);
        MailManager::AddMail(MailType::ContractOfferInterested, Utils::GetAgentName(staff), aboutHim);
    }
    NoticeFromBoard(ScriptLocalization::Offerreceived());
    // Refused and blocked bids are recorded as well, with `accepted` false.
    StaffTransferMarket::PlayerBidMade(staff, amount, accepted);
}
