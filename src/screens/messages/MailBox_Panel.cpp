#include "screens/messages/MailBox_Panel.h"

#include "game/messages/mail/MailManager.h"
#include "screens/messages/MailDisplay_Panel.h"
#include "text/Localization.h"
#include "ui/Dates.h"
#include "ui/PanelManager.h"

namespace {

void Read(std::shared_ptr<Mail> mail)
{
    Presenter::Current().Open({.screen = Screen::Mail, .mail = std::move(mail)});
}

} // namespace

MailBox_Panel::MailBox_Panel() : BasePanel("messages/Inbox")
{
    RefreshOn(MailManager::MailBoxUpdated);
    clearMailBtn.OnClick([this] {
        MailManager::ClearReadAndActionedEmails();
        Refresh();
    });
}

void MailBox_Panel::Open(const ScreenRequest& request)
{
    BasePanel::Open(request);
    if (request.mail)
        Read(request.mail);
}

void MailBox_Panel::Refresh()
{
    // The way back from here leads out of the inbox, not through the mails that have been read.
    MailDisplay_Panel& mailDisplay = Panel<MailDisplay_Panel>();
    GetParentGroup().Forget(mailDisplay);
    GetParentGroup().Forget(*this);

    const int unread = Count(MailManager::GetMail(true));
    _subtitle.SetText(unread > 0 ? Localization::Format("Mail.Unread", unread) : "");
    clearMailBtn.SetVisible(MailManager::AreThereEmailsToClear());
    const MailManager::Mails mails = MailManager::GetNewestFirst();
    _mailList.SetListData(mails, [this](EmailEntry& row, const std::shared_ptr<Mail>& mail) { SetMail(row, mail); });
}

void MailBox_Panel::SetMail(EmailEntry& row, const std::shared_ptr<Mail>& mail)
{
    row.avatar.SetFromSeed(mail->GetAvatar());
    row._senderText.SetText(mail->_sender);
    row._headerText.SetText(mail->GetHeader());
    row._dateText.SetText(Dates::Short(mail->_appearDate));
    row.Set("unread", mail->IsUnread());
    row.Set("needsAction", mail->_requiresAction != MailAnswer::None);
    row.Set("selected", mail.get() == Panel<MailDisplay_Panel>().GetMail());
    row.OnClick([mail] { Read(mail); });
    row.deleteBtn.SetVisible(mail->CanBeDeleted());
    row.deleteBtn.OnClick([this, mail] {
        MailManager::DestroyMail(*mail);
        Refresh();
    });
}
