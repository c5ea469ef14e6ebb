/*
 * Prepares a mail for the screen and carries out the user's answer to it. The constructor fills in
 * what is shown and settles mails that needed no more than opening. Each button first goes through
 * MarkAnswered, then Answer finds the rule for the mail's kind, runs its step and lets its ending
 * decide what happens to the mail and the screens.
 */
#include "game/messages/mail/OpenedMail.h"

#include "base/Lists.h"
#include "game/career/ZEFUser.h"
#include "game/messages/mail/answers/MailAnswers.h"
#include "text/ScriptLocalization.h"

namespace {

// The member pointer picks the left or right table of each topic. The ending passed in applies
// when no topic has a rule for this kind.
void Answer(Mail& mail, std::span<const MailAnswerRule> MailAnswerRules::*button, Ending ending)
{
    for (const MailAnswerRules& topic :
         {TransferMailAnswers(), ContractMailAnswers(), MoneyMailAnswers(), ClubMailAnswers()}) {
        if (const MailAnswerRule* rule = RowFor(topic.*button, mail._mailType)) {
            // The step runs before the mail is destroyed, and a rule may have no step at all.
            if (rule->step)
                rule->step(mail);
            ending = rule->ending;
            break;
        }
    }
    // Close drops the mail and shuts its screen, CloseAndReturn also opens the inbox, Return does
    // the same but keeps the mail, and Keep does nothing here.
    if (IsOneOf(ending, Ending::Close, Ending::CloseAndReturn))
        MailManager::DestroyMail(mail);
    if (IsOneOf(ending, Ending::Return, Ending::Close, Ending::CloseAndReturn))
        Presenter::Current().Close(Screen::Mail);
    if (IsOneOf(ending, Ending::Inbox, Ending::Return, Ending::CloseAndReturn))
        Presenter::Current().Open({.screen = Screen::Inbox});
}

/// An interim manager who has no post to go back to holds the calendar until the user makes room for him.
bool WaitsForAVacancy(const Mail& mail)
{
    return mail._mailType == MailType::InterimManagerReturns && UserMsgData().PromotedAssistantManagerToManager;
}

} // namespace

OpenedMail::OpenedMail(std::shared_ptr<Mail> mail) : _mail(std::move(mail))
{
    // This has to come before GetSenderName, because for some kinds finding the portrait replaces
    // the sender.
    avatarSeed = _mail->GetAvatar();
    sender = _mail->GetSenderName();
    role = _mail->GetSenderRole();
    header = _mail->GetHeader();
    to = User()._firstName + " " + User()._lastName;
    if (!User()._firstName.empty())
        greeting = ScriptLocalization::Dear() + " " + User().GetNameToAddress();
    card = MailCard::For(*_mail);

    // A reference, so the changes below land in the mail itself. A scout's recommendation that is
    // Due becomes MustOpen at the first reading and None at the second.
    int& state = _mail->_requiresAction;
    if (state == MailAnswer::MustOpen || !card.HasButtons())
        state = MailAnswer::None;
    else if (state == MailAnswer::Due && _mail->_mailType == MailType::ScoutPlayerRecommend)
        state = MailAnswer::MustOpen;
    _mail->SetRead();
}

bool OpenedMail::MarkAnswered()
{
    if (!MailManager::IsInInbox(*_mail))
        return false;
    // Cleared before the answer's step runs, so the step sees a mail that is already settled.
    if (_mail->_requiresAction >= MailAnswer::Due && !WaitsForAVacancy(*_mail))
        _mail->_requiresAction = MailAnswer::None;
    return true;
}

// The screen may let go of this object while an answer runs, so each keeps the mail alive itself.

void OpenedMail::OnBack()
{
    // The copy is made before MarkAnswered. A mail no longer in the inbox runs no step and just
    // leads back there.
    if (const auto mail = _mail; MarkAnswered())
        Answer(*mail, &MailAnswerRules::left, Ending::Inbox);
    else
        Presenter::Current().Open({.screen = Screen::Inbox});
}

void OpenedMail::OnAccept()
{
    // For a mail that has left the inbox this button does nothing.
    if (const auto mail = _mail; MarkAnswered())
        Answer(*mail, &MailAnswerRules::right, Ending::Keep);
}

void OpenedMail::OnSelectPlayerCard() const
{
    ShowPlayerCard(*_mail);
}

void OpenedMail::OnSelectStaffCard() const
{
    ShowStaffCard(*_mail);
}

void OpenedMail::OnSelectClub() const
{
    ShowSquad(*_mail);
}

void OpenedMail::OnSquadReport()
{
    Presenter::Current().Open({.screen = Screen::SquadReport});
}
