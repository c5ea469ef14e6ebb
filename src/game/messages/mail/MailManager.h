#pragma once

#include "base/Event.h"
#include "game/messages/mail/Mail.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

enum class PremiumAdvertisingType;
enum class StaffType;

/// The inbox and the mails still on their way.
class MailManager {
public:
    using Mails = std::vector<std::shared_ptr<Mail>>;

    /// Raised when a mail is posted, delivered or read and when the inbox is emptied.
    static Event<> MailBoxUpdated;

    /// Posts a mail.
    ///     AddMail(MailType::LoanExpired, sender, {.expiry = 7, .answer = MailAnswer::MustOpen, .player = &player});
    static void AddMail(MailType type, std::string sender, const MailOptions& options = {});

    /// The sender of mail from the user's own club: the board, or a chairman's advisor.
    static std::string GetFromMyClubAddress();

    /// Counts down, drops what has expired, delivers what has arrived and halts the calendar for an answer.
    static void AdvanceDate(int numDays = 1);

    /// The inbox in delivery order.
    static Mails GetMail(bool unreadOnly = false);
    /// The oldest mail of a kind in the inbox, or null.
    static std::shared_ptr<Mail> GetMail(MailType type);
    /// The inbox as it is listed.
    static Mails GetNewestFirst();
    static const Mails& GetPendingMail();
    /// The oldest mail in the inbox that keeps the calendar from starting, or null.
    static std::shared_ptr<Mail> GetMailWaitingForUser();
    static bool IsInInbox(const Mail& mail);
    static std::uint32_t GetNewMailID();

    // These look at the inbox and at the mails on their way.
    static bool DoesMailExist(MailType type);
    static bool DoesUnreadMailExist(MailType type);
    static bool DoesMailForPlayerExist(MailType type, const Player& player);
    static bool DoesAdvertisingOfferExistForTypeMailExist(PremiumAdvertisingType type);
    static int GetNumMailsForPlayer(MailType type, const Player& player);

    static bool AreThereEmailsToClear();

    /// Drops one mail that the user has dealt with.
    static void DestroyMail(Mail& mail);
    static void DestroyPendingMail(Mail& mail);

    // These drop the matching mails, delivered or not, with whatever follows from ignoring them.
    static void ClearMailOfType(MailType type);
    static void ClearMailWithArg(MailType type, int value1);
    static void ClearMailWithArgs(MailType type, int value1, int value2);
    static void ClearMailForPlayer(MailType type, const Player& player);
    static void ClearMailForPlayerFromClub(MailType type, const Player& player, const Club& club);
    static void ClearMailForStaff(MailType type, const Staff& staff);
    static void ClearMailForRole(MailType type, StaffType role);
    /// Drops mails about a player who has gone or has no club.
    static void ClearNullPlayerEmails(MailType type);
    static void ClearNullPlayerEmails();
    static void ClearReadAndActionedEmails();

    /// Empties the inbox with no consequences.
    static void ClearMail(bool includingPending);
    static void HardReset();

    static void ReadMail();
    static void Updated();
    static void PlayeNewMailSound();

    /// Write and read "Mailbox.txt" in the current save folder. A damaged file throws; a missing one is fine.
    static void Save();
    static void Load();
};
