// What the automatic player does on a screen that an answer has led to. It leaves the others without touching anything.

#include "autoplay/AutoPlayer.h"

#include "base/Lists.h"
#include "game/career/UserMessageData.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/LoanAgreement.h"
#include "game/squad/staff/OwnStaff.h"
#include "game/squad/staff/StaffController.h"
#include "game/squad/talks/PlayerListing.h"

// A request for a player's or a staff member's own page may come without one, and is then left
// alone. The loan agreement and the listing dereference the player at once, so those requests must
// carry one.
void AutoPlayer::Visit(const ScreenRequest& request)
{
    switch (request.screen) {
    case Screen::CalendarStrip: return RunCalendar();
    case Screen::Interview: return ConsiderInvitation(request);
    case Screen::StaffList: return MakeRoomForInterimManager();
    case Screen::LoanOffers: return AnswerLoanOffer();
    case Screen::LoanAgreement: return Borrow(*request.player);
    case Screen::OwnPlayer:
    case Screen::OtherPlayer: return request.player ? OfferNewContract(*request.player) : void();
    case Screen::OwnStaff: return request.staff ? OwnStaff::OnClickRenewContract(*request.staff) : void();
    case Screen::MakeBid: return BidFor(request);
    case Screen::ReceivedBid: return HaggleOverSale(request);
    case Screen::ListPlayer:
        // The listing is accepted only while the player belongs to the user's club.
        return IsMyClub(request.player->GetClub()) ? PlayerListing(*request.player).OnAccept() : void();
    case Screen::PlayerTerms:
    case Screen::StaffTerms: return TalkTerms(request);
    default: return;
    }
}

void AutoPlayer::MakeRoomForInterimManager()
{
    // Nobody is dismissed unless the user has a club, the promotion flag is set and the mail about
    // the returning interim manager is there.
    Club* club = MyClub();
    if (!club || !UserMsgData().PromotedAssistantManagerToManager ||
        !MailManager::GetMail(MailType::InterimManagerReturns))
        return;
    // Either assistant's post may be the one vacated, at even odds.
    const StaffType post = OneIn(2) ? StaffType::AssistantManager1 : StaffType::AssistantManager2;
    club->Staffing().Fire(club->GetPermanentStaffMember(post), true, false, false);
}

void AutoPlayer::Borrow(Player& player)
{
    LoanAgreement agreement(player, *MyClub());
    agreement.Introduction(); // For a text that cannot be filled in.
    // The draw is bounded by the number of options this agreement offers, so it follows the list
    // if that grows or shrinks.
    agreement.Accept(_dice.Range(0, Count(agreement.Options())));
}
