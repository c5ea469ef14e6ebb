#pragma once

#include "ui/Avatar.h"
#include "ui/Lists.h"

class Mail;

/// layouts/messages/MailList.qml: the inbox, newest first. A row opens its mail.
class MailList {
public:
    explicit MailList(const Node& node) : _rows(node) {}

    /// Raised when a mail has been deleted through its row.
    Event<> Deleted;

    /// Marks the row of `shown`, if it has one, and brings it into view.
    void PopulateList(const Mail* shown);

private:
    struct EmailEntry : Button {
        Text _senderText = Find("from");
        Text _headerText = Find("subject");
        Text _dateText = Find("sent");
        Avatar avatar = Find("portrait");
        Button deleteBtn = Find("delete");
    };

    void SetMail(const EmailEntry& row, const std::shared_ptr<Mail>& mail);

    ManagedScrollList<EmailEntry> _rows;
};
