#pragma once

#include "game/messages/mail/Mail.h"
#include "game/messages/mail/MailCard.h"

#include <memory>
#include <string>

/// A mail that the user is reading, with its two answers. `Screen::Mail` holds one and draws it.
class OpenedMail {
public:
    /// Marks the mail read. That is answer enough for one that only had to be opened, or that offers no button.
    explicit OpenedMail(std::shared_ptr<Mail> mail);

    Mail& GetMail() const { return *_mail; }

    /// The left button. It refuses or withdraws something, so it is no plain way back.
    void OnBack();
    /// The right button.
    void OnAccept();

    // Ways to look at the people and the club that the mail is about.
    void OnSelectPlayerCard() const;
    void OnSelectStaffCard() const;
    void OnSelectClub() const;
    static void OnSquadReport();

    int avatarSeed = -1;
    std::string sender; ///< Also signs the mail off.
    std::string role;   ///< The sender's post; empty where the name says it.
    std::string header;
    std::string to;
    std::string greeting;
    MailCard card;

private:
    /// False when the mail has already left the inbox, so that nothing is answered twice.
    bool MarkAnswered();

    std::shared_ptr<Mail> _mail;
};
