#pragma once

#include "base/Date.h"
#include "game/messages/mail/MailType.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Club;
class JsonIo;
class Player;
class Staff;

/// What a mail wants of the user. A positive number is the days left until an answer is due.
namespace MailAnswer {
constexpr int Due = 0;       ///< The calendar stands still until it is answered.
constexpr int MustOpen = -1; ///< The calendar stands still until it is opened.
constexpr int None = -2;     ///< Nothing is asked, or it has been answered.
} // namespace MailAnswer

struct MailOptions {
    int expiry = 0; ///< Days in the inbox; 0 keeps it for good.
    int delay = 0;  ///< Days until delivery.
    int answer = MailAnswer::None;
    Player* player = nullptr;
    Staff* staff = nullptr;
    Club* club = nullptr;
    int value1 = 0;
    int value2 = 0;
    int value3 = 0;
    int value4 = 0;
    int value5 = 0;
    std::optional<std::string> fixedString{};
};

/// One mail. Its subject line, body and portrait are built from its kind and values when it is shown.
class Mail : public std::enable_shared_from_this<Mail> {
public:
    using MailType = ::MailType;

    Mail() = default;
    /// Post with MailManager::AddMail rather than constructing one.
    Mail(MailType type, std::string sender, const MailOptions& options);

    std::uint32_t _mailID = 0;
    std::string _sender;
    std::string _sendDate;
    int _requiresAction = MailAnswer::None;
    int _mailExpiry = 0;
    bool _read = false;
    Date _appearDate;
    int _playerID = -1;
    int _staffID = -1; ///< -100 and below: a caretaker, coded by club and role.
    int _clubID = -1;
    std::optional<std::string> _fixedString1;
    int _value1 = 0;
    int _value2 = 0;
    int _value3 = 0;
    int _value4 = 0;
    int _value5 = 0;
    MailType _mailType{};

    /// Whom the mail is about; null when it names nobody or they have gone.
    Player* GetPlayer();
    Staff* GetStaff();
    Club* GetClub();

    /// Finds the present holder of the post that a caretaker code names.
    void RevertCaretakerID();

    void SetRead();
    bool GetRead() const { return _read; }
    bool IsUnread() const { return !_read; }
    /// Whether the calendar waits for this mail.
    bool IsWaitingForUser() const
    {
        return _requiresAction == MailAnswer::Due || _requiresAction == MailAnswer::MustOpen;
    }
    bool CanBeDeleted() const { return _read && _requiresAction == MailAnswer::None; }

    /// The subject line; empty when its subject has gone.
    std::string GetHeader();
    /// The body of a kind with `values` in its placeholders, or with stand-ins when none are given.
    static std::string GetBody(MailType type, const std::vector<std::string>& values = {});
    /// The sender's portrait seed, or -1. Letters from the bank and from agents also learn their sender here.
    int GetAvatar();
    /// The sender's post, such as "Head scout" or "Agent"; empty where the sender's name says it, as the board's does.
    /// Read after GetAvatar, which may name the sender.
    std::string GetSenderRole();
    /// The sender's name; a caretaker, who has none, is written as the post he stands in for.
    /// Read after GetAvatar, which may name the sender.
    std::string GetSenderName();

    /// The sender line of a mail from another club: its manager and its name.
    static std::string GetManagerAtClubAddressLine(const Club* managersClub);

    /// What follows when the mail expires or is cleared away unanswered.
    void OnRemoved();
    /// What follows however it leaves the inbox: a veteran who did not get his last contract writes back.
    void OnDestroyed();

    /// The kind as the code spells it; empty for a number that is no kind.
    static std::string_view GetTypeName(MailType type);

    void Fields(JsonIo& io);

private:
    void SetStaff(Staff& staff);

    Player* _player = nullptr;
    Staff* _staff = nullptr;
    Club* _club = nullptr;
    int _caretakerRole = 0; ///< The true role when it does not fit the code's one digit, else 0.
};
