/*
 * Signs the board's words with the club's own mail address and shows them as a queued warning,
 * built by WarningFromBoard, or as a notification that is not queued.
 */
#include "game/clubs/board/BoardNotices.h"

#include "game/Presenter.h"
#include "game/core/AvatarSeed.h"
#include "game/core/World.h"
#include "game/messages/mail/MailManager.h"

WarningEntry WarningFromBoard(std::string words)
{
    return {MailManager::GetFromMyClubAddress(), std::move(words), AvatarSeed::GetSeedForBoard(MyClub())};
}

void WarnFromBoard(std::string words)
{
    WarningPopUpList::NewWarning(WarningFromBoard(std::move(words)));
}

void NoticeFromBoard(const std::string& words)
{
    Presenter::Current().ShowNotification(MailManager::GetFromMyClubAddress(), words, false);
}
