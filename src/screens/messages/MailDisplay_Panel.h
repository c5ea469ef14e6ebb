/*
 * Declares a page whose only state of its own is one shared OpenedMail; the rest are widgets found
 * by name in the layout. Refresh drives the private helpers: it calls ShowLetter and ShowCards,
 * and ShowCards ends by calling ShowPeople.
 */
#pragma once

#include "game/messages/mail/OpenedMail.h"
#include "screens/messages/MailCards.h"
#include "screens/messages/MailList.h"
#include "ui/BasePanel.h"

/// One mail, with a card for whatever it is about and up to two answers. The way back answers nothing.
class MailDisplay_Panel : public BasePanel {
public:
    MailDisplay_Panel();

    /// The mail shown last, or null.
    const Mail* GetMail() const { return _opened ? &_opened->GetMail() : nullptr; }

private:
    void Prepare(const ScreenRequest& request) override;
    void Refresh() override;
    void OnBack() override;
    void ActivePanelUpdate() override;
    void DismissCompleteEvent() override;

    void ShowLetter(const OpenedMail& mail) const;
    void ShowCards(const MailCard& card);
    void ShowPeople(const MailCard& card);

    // Shared so that a button handler can hold a second reference while its answer replaces this
    // one. Null until a request brings a mail.
    std::shared_ptr<OpenedMail> _opened;
    // Its rows open Screen::Mail, so picking another mail here leads back to this screen with a
    // new request.
    MailList _inbox{Find("mails")};
    ScrollView _scroll = Find("scroll");
    ScrollView _letter = Find("letter");
    ScrollView _enclosure = Find("enclosure");
    Avatar _avatar = Find("face");
    Text _senderText = Find("sender");
    Text _roleText = Find("role");
    Text _headerText = Find("header");
    Text _dateText = Find("date");
    Text _toText = Find("to");
    Text _recipientText = Find("greeting");
    Text _body = Find("words");
    Text _signoffText = Find("signOff");
    Button _button1 = Find("left");
    Button _button2 = Find("right");
    Button squadReportBtn = Find("squadReport");
    PersonCard _playerPreview{Find("player")};
    PersonCard _staffPreview{Find("staff")};
    SponsorMailDataCard _sponsorPreview{Find("sponsor")};
    ClubCard _clubPreview{Find("otherClub")};
    Node _people = Find("people");
    ScrollList<SquadComparerEntry> _entries = Find("people/rows");
};
