/*
 * Shows the list of mails with its unread count and clear button, rebuilding them all whenever the
 * mailbox changes or a mail is deleted from the list.
 */
#include "screens/messages/MailBox_Panel.h"

#include "game/messages/mail/MailManager.h"
#include "screens/messages/MailDisplay_Panel.h"
#include "text/Localization.h"
#include "ui/PanelManager.h"

MailBox_Panel::MailBox_Panel() : BasePanel("messages/Inbox")
{
    RefreshOn(MailManager::MailBoxUpdated);
    RefreshOn(_mailList.Deleted);
    clearMailBtn.OnClick([this] {
        MailManager::ClearReadAndActionedEmails();
        Refresh();
    });
}

void MailBox_Panel::Open(const ScreenRequest& request)
{
    BasePanel::Open(request);
    // The inbox opens first, and the mail is then requested on top of it.
    if (request.mail)
        Presenter::Current().Open({.screen = Screen::Mail, .mail = request.mail});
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
    // The list is also given the mail that the mail panel currently holds.
    _mailList.PopulateList(mailDisplay.GetMail());
}
