/*
 * Puts the user in charge of a club and reads back what the game has told him. Taking the job
 * happens while the members are initialised, and the stores of ticker messages, headlines and mail
 * are then emptied, so a test sees what its own steps caused. The lookups read those shared static
 * stores afresh at each call.
 */
#pragma once

#include "base/Enums.h"
#include "base/Lists.h"
#include "game/calendar/DateManager.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/messages/news/Newspaper.h"
#include "game/squad/SquadController.h"
#include "support/WorldTest.h"

// The user as director of a middling club in England's 24-club second tier, and ways to see what he is told.
class UsersClubTest : public WorldTest {
protected:
    // The body runs after the member initialisers below, so anything TakeJob announces is wiped
    // before a test begins.
    UsersClubTest() { Forget(); }

    static void Forget()
    {
        TickerTapeList::ClearAllMessages();
        Newspaper::ClearNewspaperHeadlines();
        MailManager::ClearMail(true);
    }

    static std::vector<MessageType> Said()
    {
        std::vector<MessageType> types;
        for (const auto& entry : TickerTapeList::Messages())
            types.push_back(entry->panelType);
        return types;
    }

    static bool WasSaid(MessageType type) { return Contains(Said(), type); }
    static const TickerTapeEntry& Message(MessageType type)
    {
        // Said keeps the order of Messages, so an index into one fits the other. With duplicates
        // of a type, check WasSaid first.
        return *TickerTapeList::Messages().at(IndexOf(Said(), type));
    }

    static const NewspaperData* Headline(NewsPaperHeadline kind)
    {
        return FindRow(UserMsgData().newspaperData, &NewspaperData::PendingNewsPaperHeadline, kind);
    }

    // Delivered or on its way.
    static std::shared_ptr<Mail> Letter(MailType type)
    {
        const auto pending =
            FirstWhere(MailManager::GetPendingMail(), [&](auto& mail) { return mail->_mailType == type; });
        return pending ? pending : MailManager::GetMail(type);
    }

    static bool Earned(Achievement achievement) { return User().achievementProgress[Index(achievement)].completed; }

    Club& club = TakeJob(UserRole::Director, &ClubIn(Country::England, 2, 12));
    ZEFUser& user = User();
    UserMessageData& memory = UserMsgData();
};
