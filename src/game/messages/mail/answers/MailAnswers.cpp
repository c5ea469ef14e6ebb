/*
 * Opens the player, staff or squad screen that a mail refers to, and builds the options of
 * follow-up mails from a mail's people, club and leading values.
 */
#include "game/messages/mail/answers/MailAnswers.h"

#include "base/Lists.h"
#include "game/core/Player.h"

void ViewProfile(Mail& mail)
{
    if (mail._playerID != -1)
        ShowPlayerCard(mail);
    else
        ShowStaffCard(mail);
}

void ShowPlayerCard(Mail& mail)
{
    using enum MailType;
    Player* player = mail.GetPlayer();
    if (!player || IsOneOf(mail._mailType, TransferCompleted, YourTransferFailed, ContractRejectedOutBid))
        return;
    // A LoanToBuy mail opens the card only when its player has no club.
    if (mail._mailType != LoanToBuy || !player->GetClub())
        Presenter::Current().Open(PlayerCardOf(*player));
}

void ShowStaffCard(Mail& mail)
{
    if (mail.GetStaff())
        Presenter::Current().Open(StaffCardOf(*mail.GetStaff()));
}

void ShowSquad(Mail& mail)
{
    Presenter::Current().Open({.screen = Screen::Squad, .club = mail.GetClub()});
}

MailOptions FollowUp(Mail& mail, const Posting& posting)
{
    // Values past the limit become 0: with valuesKept at 2, value1 and value2 are copied while
    // value3 and value4 are 0. A fifth value is not carried over, so a caller that needs one sets
    // it afterwards.
    const auto kept = [&](int number, int value) { return number <= posting.valuesKept ? value : 0; };
    return {.expiry = posting.expiry,
            .delay = posting.delay,
            .answer = posting.answer,
            .player = mail.GetPlayer(),
            .staff = mail.GetStaff(),
            .club = mail.GetClub(),
            .value1 = kept(1, mail._value1),
            .value2 = kept(2, mail._value2),
            .value3 = kept(3, mail._value3),
            .value4 = kept(4, mail._value4)};
}
