#pragma once

#include "game/messages/mail/MailManager.h"

/// Posts a mail from the user's own club: its board, or a chairman's advisor.
inline void MailFromMyClub(MailType type, const MailOptions& options)
{
    MailManager::AddMail(type, MailManager::GetFromMyClubAddress(), options);
}
