/*
 * Carries out the consequences of mail that the user let go. OnRemoved deals with expired or
 * cleared requests: a manager may complain about a missed signing, or interest in a player is
 * cancelled. OnDestroyed handles the veteran's last contract, where a random roll decides between
 * a friendly reply and lasting offence.
 */
#include "base/Random.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/messages/MessageSubjects.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/market/TransferMarket.h"

namespace {

constexpr int kChanceManagerLetsItGo = 41;     // In 100.
constexpr int kMonthsLeftWithoutNewDeal = 49;  // A veteran who got his five years has more than this.
constexpr int kChanceVeteranTakesOffence = 50; // In 100.
constexpr float kOffendedVeteranMorale = 35;

void RegretMissedSigning(const Player* target, MessageType complaint)
{
    if (Random::Range(0, 100) < kChanceManagerLetsItGo)
        return;
    // The target may be gone, or may have joined the club after all; neither leaves anything to
    // complain about.
    if (!MyClub() || User().IsManager() || !target || IsMyClub(target->GetClub()))
        return;
    TickerTapeList::NewMessage(MyClub()->GetManager(), complaint, {.param1 = target->_pID});
}

} // namespace

void Mail::OnRemoved()
{
    switch (_mailType) {
    case MailType::ManagerSigningReq1stString:
    case MailType::ManagerSigningReq1stStringUpgrade:
        return RegretMissedSigning(GetPlayer(), MessageType::ManagerUnhappyNoSigning);
    case MailType::ManagerSigningReqReserve:
    case MailType::ManagerSigningReqReserveUpgrade:
        return RegretMissedSigning(GetPlayer(), MessageType::ManagerDisapointedNoSigning);
    case MailType::PlayerPreInterest:
    case MailType::PlayerPreInterestNo:
        if (GetPlayer())
            TransferMarket::CancelInterest(*GetPlayer());
        return;
    default: return;
    }
}

void Mail::OnDestroyed()
{
    // Only while he is still the user's: a veteran who has moved on is not marked or hurt at his new club.
    if (_mailType != MailType::PlayerWantsToEndCareerWithClub || !IsUsersPlayer(GetPlayer()))
        return;
    Player& veteran = *GetPlayer();
    // He counts as having got his deal by the months left, not by any stored answer: 60 months
    // pass as a new contract, 49 do not.
    if (veteran.GetRemainingContractMonths() > kMonthsLeftWithoutNewDeal)
        return;

    // Rolled once and kept, so that the reply and its consequences agree.
    const bool offended = Random::Range(0, 100) < kChanceVeteranTakesOffence;
    MailManager::AddMail(offended ? MailType::PlayerReactionNegative : MailType::PlayerReactionPositive, _sender,
                         {.expiry = 7, .answer = MailAnswer::MustOpen, .player = &veteran});
    if (offended) {
        veteran.SetWontRenewContract();
        veteran._morale = kOffendedVeteranMorale;
    }
}
