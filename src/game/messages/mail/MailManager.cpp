/*
 * Keeps the user's mail in two lists, the inbox and the mail still to come, and moves it from one
 * to the other as the calendar advances. AddMail puts a new mail in one of them according to its
 * delay; AdvanceDate ages the inbox and then delivers what has fallen due. Removal goes through
 * Discard or Destroy, which tell the mail before it leaves, while ClearMail and HardReset empty
 * the lists directly. Listeners hear of changes through MailBoxUpdated, and Save and Load treat
 * both lists as one file.
 */
#include "game/messages/mail/MailManager.h"

#include "base/DebugLog.h"
#include "base/Enums.h"
#include "base/JsonIo.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "game/Presenter.h"
#include "game/calendar/GameController.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/DataManager.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "text/ScriptLocalization.h"

using Mails = MailManager::Mails;

namespace {

using enum MailType;

constexpr char kFileName[] = "Mailbox.txt";

// Types that ClearNullPlayerEmails() sweeps: their mails are removed once the player is missing or
// has no club. A type left out of this list keeps such mails.
constexpr MailType kKindsThatNeedAPlayerAtAClub[] = {
    TransferOfferReceived1,   TransferOfferReceived2,     TransferOfferReceived3, OfferWithNoFee,
    PlayerSuspended,          PlayerSuspendedManyYellows, ScoutPlayerRecommend,   AgentPlayerOffer,
    TransferOfferWithdrawn,   TransferListRemoval,        TransferListAccepted,   TransferListBlocked,
    TransferCancelled,        PlayerTransferRequest,      ManagerEnquiryPlayer,   LoanEnquiryPlayerRefused,
    LoanEnquiryPlayerBlocked, LoanOfferPlayerReject,      LoanOfferClub,          YourTransferOfferAccepted,
    YourTransferCompleted,    PlayerWantsImprovedDeal,    TransferBlocked,        PlayerSoldByBoard,
    TransferCompletedAdvisor,
};

// New arrivals are appended, so position follows the order of arrival. GetNewestFirst sorts its
// own copy and leaves this order alone.
Mails _mailBox;
Mails _pendingMail;

/// A copy, so that the walk may post and remove mail.
Mails LastToFirst(const Mails& mails)
{
    // The copied shared pointers also keep each mail alive until the walk ends, even after it has
    // left its list.
    return {mails.rbegin(), mails.rend()};
}

int CountMail(MailType type, auto test)
{
    const auto matches = [&](const auto& mail) { return mail->_mailType == type && test(*mail); };
    return CountIf(_mailBox, matches) + CountIf(_pendingMail, matches);
}

// Finds the mail by address and does nothing if the list doesn't hold it. The local shared pointer
// keeps the mail alive through OnDestroyed and the removal, even if the list held the last other
// reference.
void Destroy(Mails& list, Mail& mail)
{
    const auto held = FirstWhere(list, [&](const auto& listed) { return listed.get() == &mail; });
    if (!held)
        return;
    held->OnDestroyed();
    Remove(list, held);
}

void Discard(Mails& list, const std::shared_ptr<Mail>& mail)
{
    // Callers walk over a copy, so a mail may already have been taken out by the time its turn
    // comes. Without this check OnRemoved would run for it again.
    if (!Contains(list, mail))
        return;
    mail->OnRemoved();
    Destroy(list, *mail);
}

// Applies the test to a mail when its turn comes, so it sees whatever earlier removals have
// changed.
void ClearWhere(MailType type, auto test)
{
    for (Mails* list : {&_mailBox, &_pendingMail}) {
        const Mails ofType = Filter(*list, [&](const auto& mail) { return mail->_mailType == type; });
        for (const auto& mail : LastToFirst(ofType)) {
            if (test(*mail))
                Discard(*list, mail);
        }
    }
}

void AgeInbox()
{
    for (const auto& mail : LastToFirst(_mailBox)) {
        if (mail->_requiresAction > 0)
            --mail->_requiresAction;
        if (mail->_requiresAction == MailAnswer::Due)
            GameController::Halt();
        // Counts down before comparing: a mail at 1 goes now, one at 2 goes on the next call, and
        // one already at 0 steps past zero and isn't removed here.
        if (--mail->_mailExpiry == 0)
            Discard(_mailBox, mail);
    }
}

void DeliverMail(int numDays)
{
    constexpr int kDueTomorrow = 1;
    for (const auto& mail : LastToFirst(_pendingMail)) {
        // Delivers only dates within the last numDays days, today included. With today the 10th
        // and numDays 3, mail for the 8th, 9th and 10th arrives, while mail for the 7th or the
        // 11th stays pending. Calls must therefore cover the calendar without gaps.
        if (mail->_appearDate > Today() || mail->_appearDate <= Today().AddDays(-numDays))
            continue;
        MailManager::PlayeNewMailSound();
        Remove(_pendingMail, mail);
        _mailBox.push_back(mail);
        // This mail missed the ageing done earlier in the same advance, so a count of 1 halts the
        // calendar as well as Due.
        if (IsOneOf(mail->_requiresAction, MailAnswer::Due, kDueTomorrow))
            GameController::Halt();
        MailManager::Updated();
    }
}

bool HasArrived(const std::shared_ptr<Mail>& mail)
{
    return mail->_appearDate <= Today();
}

} // namespace

Event<> MailManager::MailBoxUpdated;

void MailManager::AddMail(MailType type, std::string sender, const MailOptions& options)
{
    // The user who manages the side himself gets what his manager would have written from his assistant.
    if (const Club* club = MyClub(); club && User().IsManager() && sender == User().GetFormalName()) {
        Log::Debug("A mail from the user to himself goes to his assistant: {0}", Index(type));
        const Staff* assistant = club->GetStaffWhoReportsToUser();
        sender = assistant ? assistant->_name : GetFromMyClubAddress();
    }
    const auto mail = std::make_shared<Mail>(type, std::move(sender), options);
    // Zero and negative delays both mean immediate delivery.
    if (options.delay < 1) {
        PlayeNewMailSound();
        _mailBox.push_back(mail);
    } else {
        _pendingMail.push_back(mail);
    }
    Updated();
    if (mail->IsWaitingForUser())
        GameController::Halt();
}

std::string MailManager::GetFromMyClubAddress()
{
    // HasUser has to be asked first, so that User() isn't reached when there is none; the sender
    // is then the board.
    return HasUser() && User().IsChairman() ? ScriptLocalization::Advisor() : ScriptLocalization::The_Board();
}

void MailManager::AdvanceDate(int numDays)
{
    // Ageing comes first so that mail delivered by this call doesn't lose a day of its expiry or
    // answer time on arrival.
    AgeInbox();
    DeliverMail(numDays);
}

Mails MailManager::GetMail(bool unreadOnly)
{
    return Filter(_mailBox, [&](const auto& mail) { return !unreadOnly || (mail->IsUnread() && HasArrived(mail)); });
}

std::shared_ptr<Mail> MailManager::GetMail(MailType type)
{
    return FirstWhere(_mailBox, [&](const auto& mail) { return mail->_mailType == type; });
}

Mails MailManager::GetNewestFirst()
{
    Mails listed = Filter(_mailBox, HasArrived);
    // The ID settles ties within a day: of two mails dated today with IDs 7 and 9, 9 comes first.
    SortByDescending(listed, [](const auto& mail) { return std::pair(mail->_appearDate, mail->_mailID); });
    return listed;
}

const Mails& MailManager::GetPendingMail()
{
    return _pendingMail;
}

std::shared_ptr<Mail> MailManager::GetMailWaitingForUser()
{
    return FirstWhere(_mailBox, &Mail::IsWaitingForUser);
}

bool MailManager::IsInInbox(const Mail& mail)
{
    return std::ranges::any_of(_mailBox, [&](const auto& listed) { return listed.get() == &mail; });
}

// One above the highest ID in either list: 3 and 8 give 9, and empty lists give 1. Pending mail
// must be counted, or a new mail could share its ID. The number of a removed mail can come round
// again if it was the highest.
std::uint32_t MailManager::GetNewMailID()
{
    std::uint32_t highest = 0;
    for (const Mails* list : {&_mailBox, &_pendingMail}) {
        for (const auto& mail : *list)
            highest = std::max(highest, mail->_mailID);
    }
    return highest + 1;
}

bool MailManager::DoesMailExist(MailType type)
{
    return CountMail(type, [](Mail&) { return true; }) > 0;
}

bool MailManager::DoesUnreadMailExist(MailType type)
{
    return CountMail(type, [](Mail& mail) { return mail.IsUnread(); }) > 0;
}

bool MailManager::DoesMailForPlayerExist(MailType type, const Player& player)
{
    return GetNumMailsForPlayer(type, player) > 0;
}

bool MailManager::DoesAdvertisingOfferExistForTypeMailExist(PremiumAdvertisingType type)
{
    return CountMail(PremiumAdvertisingOffer, [&](Mail& mail) { return mail._value3 == Index(type); }) > 0;
}

int MailManager::GetNumMailsForPlayer(MailType type, const Player& player)
{
    return CountMail(type, [&](Mail& mail) { return mail.GetPlayer() == &player; });
}

bool MailManager::AreThereEmailsToClear()
{
    return std::ranges::any_of(_mailBox, &Mail::CanBeDeleted);
}

void MailManager::DestroyMail(Mail& mail)
{
    Destroy(_mailBox, mail);
}

void MailManager::DestroyPendingMail(Mail& mail)
{
    Destroy(_pendingMail, mail);
}

void MailManager::ClearMailOfType(MailType type)
{
    ClearWhere(type, [](Mail&) { return true; });
}

void MailManager::ClearMailWithArg(MailType type, int value1)
{
    ClearWhere(type, [&](Mail& mail) { return mail._value1 == value1; });
}

void MailManager::ClearMailWithArgs(MailType type, int value1, int value2)
{
    ClearWhere(type, [&](Mail& mail) { return mail._value1 == value1 && mail._value2 == value2; });
}

void MailManager::ClearMailForPlayer(MailType type, const Player& player)
{
    ClearWhere(type, [&](Mail& mail) { return mail.GetPlayer() == &player; });
}

void MailManager::ClearMailForPlayerFromClub(MailType type, const Player& player, const Club& club)
{
    ClearWhere(type, [&](Mail& mail) { return mail.GetPlayer() == &player && mail.GetClub() == &club; });
}

void MailManager::ClearMailForStaff(MailType type, const Staff& staff)
{
    ClearWhere(type, [&](Mail& mail) { return mail.GetStaff() == &staff; });
}

void MailManager::ClearMailForRole(MailType type, StaffType role)
{
    ClearWhere(type, [&](Mail& mail) { return mail.GetStaff() && mail.GetStaff()->GetStaffRole(true) == role; });
}

void MailManager::ClearNullPlayerEmails(MailType type)
{
    ClearWhere(type, [](Mail& mail) { return !mail.GetPlayer() || !mail.GetPlayer()->GetClub(); });
}

void MailManager::ClearNullPlayerEmails()
{
    for (const MailType type : kKindsThatNeedAPlayerAtAClub)
        ClearNullPlayerEmails(type);
}

void MailManager::ClearReadAndActionedEmails()
{
    for (const auto& mail : LastToFirst(_mailBox)) {
        if (mail->CanBeDeleted())
            Discard(_mailBox, mail);
    }
}

// Neither OnRemoved nor OnDestroyed is called for the mails dropped here.
void MailManager::ClearMail(bool includingPending)
{
    _mailBox.clear();
    if (includingPending)
        _pendingMail.clear();
    Updated();
}

void MailManager::HardReset()
{
    _mailBox.clear();
    _pendingMail.clear();
    MailBoxUpdated.DisconnectAll();
}

void MailManager::ReadMail()
{
    Updated();
}

void MailManager::Updated()
{
    MailBoxUpdated();
}

void MailManager::PlayeNewMailSound()
{
    // Several mails can arrive in one loop; the check stops each from starting the sound over the
    // last.
    if (!Presenter::Current().IsSoundPlaying(SFX::incommingMail))
        Presenter::Current().PlaySound(SFX::incommingMail);
}

void MailManager::Save()
{
    Mails all = _mailBox;
    Append(all, _pendingMail);
    DataManager::Instance().WriteDataFile(kFileName, JsonIo::ToJSON(all));
    // Has to follow the write. The list is a copy, but its pointers lead to the live mails, so
    // those are the ones reverted.
    for (const auto& mail : all)
        mail->RevertCaretakerID();
}

void MailManager::Load()
{
    if (!DataManager::Instance().FileExists(kFileName))
        return;
    const auto all = JsonIo::FromJSON<Mails>(DataManager::Instance().ReadTextFile(kFileName));
    // The file doesn't record which list a mail was in; its date against Today() decides, so the
    // calendar must be set before loading.
    _mailBox = Filter(all, HasArrived);
    _pendingMail = Filter(all, std::not_fn(HasArrived));
}
