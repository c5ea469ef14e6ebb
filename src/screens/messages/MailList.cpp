/*
 * Fills the inbox rows from MailManager, newest first, and wires each row to open or delete its
 * mail. PopulateList takes one snapshot of the mails and uses it both for the rows and for finding
 * the one to scroll to, so the index always fits the list.
 */
#include "screens/messages/MailList.h"

#include "game/Presenter.h"
#include "game/clubs/finance/SponsorshipManager.h"
#include "game/messages/mail/MailCard.h"
#include "game/messages/mail/MailManager.h"
#include "text/Dates.h"

void MailList::PopulateList(const Mail* shown)
{
    const MailManager::Mails mails = MailManager::GetNewestFirst();
    _rows.SetListData(mails, [this, shown](const EmailEntry& row, const std::shared_ptr<Mail>& mail) {
        SetMail(row, mail);
        row.Set("selected", mail.get() == shown);
    });
    // A null `shown`, or a mail no longer in the inbox, matches nothing, and the list is not
    // scrolled.
    if (const auto found = std::ranges::find(mails, shown, [](const auto& mail) { return mail.get(); });
        found != mails.end())
        _rows.ScrollTo(static_cast<int>(found - mails.begin()));
}

void MailList::SetMail(const EmailEntry& row, const std::shared_ptr<Mail>& mail)
{
    row.avatar.SetFromSeed(mail->GetAvatar());
    // The sender's post follows his name, where the name alone does not say it.
    const std::string role = mail->GetSenderRole();
    std::string sender = mail->GetSenderName();
    // Mails about one sponsorship share a subject, so the sponsor each is about leads the line.
    if (const MailCard card = MailCard::For(*mail); card.layout == MailCard::Layout::Sponsor && card.sponsor >= 0)
        sender = SponsorshipManager::GetSponsorName(card.sponsor) + " · " + sender;
    // Sponsor S, sender N and role R give "S · N · R"; an empty role gives "S · N", with no dot
    // left hanging.
    row._senderText.SetText(role.empty() ? sender : sender + " · " + role);
    row._headerText.SetText(mail->GetHeader());
    row._dateText.SetText(Dates::Short(mail->_appearDate));
    row.Set("unread", mail->IsUnread());
    row.Set("needsAction", MailCard::AsksSomething(*mail));
    row.Set("deletable", mail->CanBeDeleted());
    row.OnClick([mail] { Presenter::Current().Open({.screen = Screen::Mail, .mail = mail}); });
    // The captured shared pointer keeps the mail alive through its own deletion. Deleted is raised
    // last, so a listener that fills the list again no longer finds it.
    row.deleteBtn.OnClick([this, mail] {
        MailManager::DestroyMail(*mail);
        Deleted();
    });
}
