#pragma once

#include "game/messages/MessageSubjects.h"
#include "game/messages/mail/MailManager.h"

#include <initializer_list>
#include <span>

/// What becomes of a mail and of its screen once it is answered.
enum class Ending {
    Keep,           ///< Both stay; the answer may have opened another screen.
    Inbox,          ///< The inbox is brought in.
    Return,         ///< The mail's screen closes and the inbox is brought in.
    Close,          ///< The mail is removed and its screen closes.
    CloseAndReturn, ///< The same, and the inbox is brought in.
};

/// What one of the two buttons does for some kinds of mail.
struct MailAnswerRule {
    std::initializer_list<MailType> kinds;
    void (*step)(Mail&);
    Ending ending;
};

struct MailAnswerRules {
    std::span<const MailAnswerRule> left;
    std::span<const MailAnswerRule> right;
};

MailAnswerRules TransferMailAnswers();
MailAnswerRules ContractMailAnswers();
MailAnswerRules MoneyMailAnswers();
MailAnswerRules ClubMailAnswers();

/// Opens the card of the mail's player, or else of its staff member.
void ViewProfile(Mail& mail);
void ShowPlayerCard(Mail& mail);
void ShowStaffCard(Mail& mail);
void ShowSquad(Mail& mail);

template <Screen Target>
void Show(Mail&)
{
    Presenter::Current().Open({.screen = Target});
}

/// Runs a step for the mail's player, unless he has left the user's club meanwhile.
template <void (*Step)(Mail&, Player&)>
void ForOurPlayer(Mail& mail)
{
    if (IsUsersPlayer(mail.GetPlayer()))
        Step(mail, *mail.GetPlayer());
}

/// When a follow-up to a mail arrives, how long it stays and what it asks.
struct Posting {
    int expiry = 0;
    int delay = 0;
    int answer = MailAnswer::None;
    int valuesKept = 0; ///< How many of the mail's values it repeats, from the first on.
};

/// A follow-up about the same people and the same club.
MailOptions FollowUp(Mail& mail, const Posting& posting);
