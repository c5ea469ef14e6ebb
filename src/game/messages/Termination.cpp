/*
 * Tells whether the board can bear a severance, and mails its verdict on a request to pay somebody
 * off.
 */
#include "game/messages/Termination.h"

#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/World.h"
#include "game/messages/mail/MailManager.h"

void MailTerminationVerdict(Termination verdict, Player* player, Staff* staff)
{
    const std::string board = MailManager::GetFromMyClubAddress();
    if (verdict == Termination::Agreed) {
        MailManager::AddMail(MailType::TerminateContractAgreed, board, {.expiry = 2, .player = player, .staff = staff});
        return;
    }
    // `TooDear` gets the second of these. Unlike the agreement, a refusal has to be opened, and it
    // stays for 3 and not 2.
    const MailType refusal = verdict == Termination::TooValuable ? MailType::TerminateContractBoardRefusal1
                                                                 : MailType::TerminateContractBoardRefusal3;
    MailManager::AddMail(refusal, board,
                         {.expiry = 3, .answer = MailAnswer::MustOpen, .player = player, .staff = staff});
}

bool BoardWillPaySeverance(int severance)
{
    // A severance below 1 passes without a look at the budget. Otherwise an equal budget is
    // enough, and the user must have a club, since it is dereferenced.
    return User().IsChairman() || severance < 1 || MyClub()->Finances().GetRemainingTransferBudget(true) >= severance;
}
