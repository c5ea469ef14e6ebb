#pragma once

#include "ui/Avatar.h"
#include "ui/BasePanel.h"
#include "ui/Lists.h"

/// The inbox, newest first.
class MailBox_Panel : public BasePanel {
public:
    MailBox_Panel();

    /// A request that names a mail goes straight on to it.
    void Open(const ScreenRequest& request) override;

private:
    struct EmailEntry : Button {
        Text _senderText = Find("sender");
        Text _headerText = Find("header");
        Text _dateText = Find("date");
        Avatar avatar = Find("portrait");
        Button deleteBtn = Find("delete");
    };

    void Refresh() override;
    void SetMail(EmailEntry& row, const std::shared_ptr<Mail>& mail);

    ManagedScrollList<EmailEntry> _mailList = Find("mails");
    Button clearMailBtn = Find("clear");
    Text _subtitle = Find("subtitle");
};
