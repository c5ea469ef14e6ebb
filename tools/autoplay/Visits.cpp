// What the automatic player does on a screen that an answer has led to. It leaves the others without touching anything.

#include "autoplay/AutoPlayer.h"

#include "base/Lists.h"
#include "game/career/UserMessageData.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/ContractRules.h"
#include "game/squad/LoanAgreement.h"
#include "game/squad/staff/StaffController.h"

namespace {

constexpr int kLatestRenewalMonths = 18;
constexpr float kLargestRise = 1.2f;

} // namespace

void AutoPlayer::Visit(const ScreenRequest& request)
{
    switch (request.screen) {
    case Screen::CalendarStrip: return RunCalendar();
    case Screen::Interview: return ConsiderInvitation(request);
    case Screen::StaffList: return MakeRoomForInterimManager();
    case Screen::LoanOffers: return AnswerLoanOffer();
    case Screen::LoanAgreement: return Borrow(*request.player);
    case Screen::OwnPlayer: return request.player ? OfferNewContract(*request.player) : void();
    case Screen::OwnStaff: return request.staff ? OfferNewContract(*request.staff) : void();
    default: return;
    }
}

void AutoPlayer::MakeRoomForInterimManager()
{
    Club* club = MyClub();
    if (!club || !UserMsgData().PromotedAssistantManagerToManager ||
        !MailManager::GetMail(MailType::InterimManagerReturns))
        return;
    const StaffType post = OneIn(2) ? StaffType::AssistantManager1 : StaffType::AssistantManager2;
    club->Staffing().Fire(club->GetPermanentStaffMember(post), true, false, false);
}

void AutoPlayer::Borrow(Player& player)
{
    LoanAgreement agreement(player, *MyClub());
    agreement.Introduction(); // For a text that cannot be filled in.
    agreement.Accept(_dice.Range(0, Count(agreement.Options())));
}

void AutoPlayer::OfferNewContract(Player& player)
{
    if (!IsMyClub(player.GetClub()) || player.IsOnLoan() || player.GetWontRenewContract() ||
        player.GetRemainingContractMonths() > kLatestRenewalMonths)
        return;
    const int wage = ContractRules::RoundWage(player._wages * _dice.Range(1.0f, kLargestRise));
    ContractRules::AcceptContractOffer(player, wage, ContractRules::GetRandomAgentTerm(player), -1);
}

void AutoPlayer::OfferNewContract(Staff& staff)
{
    if (!IsMyClub(staff.GetClub()) || !StaffController::IsReal(&staff) || staff._wontRenew || staff._retiring ||
        staff.GetRemainingContractMonths() > kLatestRenewalMonths)
        return;
    const int wage = ContractRules::RoundWage(staff._wage * _dice.Range(1.0f, kLargestRise));
    ContractRules::AcceptContractOffer(staff, wage, ContractRules::GetRandomAgentTerm(staff), -1, staff._position);
}
