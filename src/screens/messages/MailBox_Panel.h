#pragma once

#include "screens/messages/MailList.h"
#include "ui/BasePanel.h"

/// The inbox.
class MailBox_Panel : public BasePanel {
public:
    MailBox_Panel();

    /// A request that names a mail goes straight on to it.
    void Open(const ScreenRequest& request) override;

private:
    void Refresh() override;

    MailList _mailList{Find("mails")};
    Button clearMailBtn = Find("clear");
    Text _subtitle = Find("subtitle");
};
