/*
 * Carries out the user's answers about single players, such as fines, pay-offs, transfer wishes,
 * rehab and reports. The table at the end leads from message type to function, mostly by way of
 * ForSubject or ForSpeaker, which find the player again and drop the answer if he is no longer the
 * user's. The two report functions look the player up themselves and accept one from another club.
 * Whatever is bought passes through Paid, so a failed purchase keeps the message on show.
 */
#include "base/Lists.h"
#include "base/Random.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/messages/MessageSubjects.h"
#include "game/messages/Termination.h"
#include "game/messages/advisor/answers/MessageAnswer.h"
#include "game/squad/SquadController.h"
#include "game/squad/market/TransferMarket.h"
#include "game/squad/morale/MoraleManager.h"
#include "game/squad/staff/StaffController.h"

namespace {

using enum MessageType;

constexpr int kHighestDrawTakenQuietly = 50; // Of 0 to 99.
// A squad of 19 may still let a client go; one of 18 may not.
constexpr int kSmallestSquadThatReleases = 19;
constexpr float kRequestIgnored = -10;
constexpr int kShortestRehabWorthAReport = 3; // Days.

struct Fine {
    MessageType offence;
    int weeksOfWages;
    // Whether the player may answer the fine with a protest of his own.
    bool mayProtest;
};

// FinePlayer dereferences the row it finds without a check, so each type bound to it in kRules
// needs a row here.
constexpr Fine kFines[] = {
    {PlayerBehaviour1, 1, true},  {PlayerBehaviour2, 1, false}, {PlayerBehaviour3, 2, true},
    {PlayerBehaviour4, 2, false}, {PlayerBehaviour5, 1, true},  {PlayerBehaviour6, 2, false},
};

using PlayerConsequence = void (*)(MessageAnswer&, Player&);

/// Runs a consequence for the player of the first parameter, unless he has left the club meanwhile.
template <PlayerConsequence Consequence>
void ForSubject(MessageAnswer& answer)
{
    // param1 holds the player's ID. The test is the only guard before the dereference, so the
    // consequences can rely on a player of the user's club.
    if (Player* player = TickerTapeEntry::GetPlayer(answer.entry.param1); IsUsersPlayer(player))
        Consequence(answer, *player);
}

// The same for the player who speaks the message, for types that don't name him in a parameter.
template <PlayerConsequence Consequence>
void ForSpeaker(MessageAnswer& answer)
{
    if (Player* player = answer.SpeakingPlayer(); IsUsersPlayer(player))
        Consequence(answer, *player);
}

void FinePlayer(MessageAnswer& answer, Player& player)
{
    Club& club = *MyClub();
    MoraleManager::OnAcceptPlayerFine(player, answer.entry.param2);
    // A message in the club's name has no staff member as its speaker. One is put in here, because
    // the thanks at the end are said by SpeakingStaff().
    if (!answer.SpeakingStaff() && answer.SpeakingClub())
        answer.entry.SetMsgStaff(club.GetStaffWhoReportsToUser());

    const Fine& fine = *FindRow(kFines, &Fine::offence, answer.entry.panelType);
    // On wages of 1000 a week, PlayerBehaviour3 costs 2000 and PlayerBehaviour1 costs 1000.
    club.Finances().FinePlayer(player._wages * fine.weeksOfWages);
    // Draws of 51 to 99 bring a protest, which is 49 in 100. For an offence that allows none, no
    // draw is made.
    if (fine.mayProtest && Random::Range(0, 100) > kHighestDrawTakenQuietly)
        Say(player, PlayerFineReaction);
    // Say puts its message at the front, so these thanks, though queued last, are heard before the
    // protest.
    Say(answer.SpeakingStaff(), ManagerThanksSupport);
}

void LetPlayerOff(MessageAnswer& answer, Player& player)
{
    // param2 is the same figure that FinePlayer hands to the morale rules, so one message serves
    // both answers.
    MoraleManager::OnRejectPlayerFine(player, answer.entry.param2);
}

void HearOfBustUp(MessageAnswer& answer, Player& player)
{
    MoraleManager::OnPlayerManagerBustUp(player, answer.entry.param2);
}

void PayOff(MessageAnswer&, Player& player)
{
    // The loan is tested first, then the cost, and the player is released only after both. Each
    // way out mails its own verdict, so the user hears the result in any case.
    if (player.IsOnLoan())
        return MailTerminationVerdict(Termination::TooValuable, &player, nullptr);
    if (!BoardWillPaySeverance(SquadController::GetDefaultSeverence(player)))
        return MailTerminationVerdict(Termination::TooDear, &player, nullptr);
    // The letter below still refers to the player, so he must outlive his release.
    MyClub()->Squad().ReleasePlayer(player, true);
    MailTerminationVerdict(Termination::Agreed, &player, nullptr);
}

void PayOffClient(MessageAnswer& answer, Player& player)
{
    if (!player.GetClub())
        return;
    // The squad size binds every user, but first-string status protects a player only while the
    // user is not the chairman.
    const bool needed = MyClub()->Squad().GetPlayerCount() < kSmallestSquadThatReleases ||
                        (player._squadStatus == SquadStatus::FirstString && !User().IsChairman());
    if (needed)
        MailTerminationVerdict(Termination::TooValuable, &player, nullptr);
    else
        PayOff(answer, player);
    // The user goes to the home screen whatever the verdict was.
    answer.Open({.screen = Screen::Home});
}

void ListForTransfer(MessageAnswer&, Player& player)
{
    // A player who is listed already keeps his present price, and one on loan can't be listed; the
    // message then simply closes.
    if (!player.IsTransferListed() && !player.IsOnLoan())
        player.TransferListPlayer(player.GetGenericPlayerValuation());
}

void IgnoreRequest(MessageAnswer&, Player& player)
{
    MoraleManager::AdjustPlayersMorale(player, kRequestIgnored);
}

void SeekLoan(MessageAnswer&, Player& player)
{
    // The search is skipped while the player has a loan offer waiting.
    if (!player.IsOnLoan() && User().GetNumLoanOffersForPlayer(player) == 0)
        TransferMarket::FindLoanTargetsForPlayer(player, 1);
}

void SendToRehab(MessageAnswer& answer, Player& player)
{
    // The order matters: the purchase is part of the test, so a player who has recovered meanwhile
    // is never charged for.
    if (!player.IsInjured() || !answer.Paid(StoreManager::PurchasePlayerRehab(player)))
        return;
    if (User().IsManager())
        Say(MyClub()->GetManager(), ManagerThanksSupport);
    // The days are read after the purchase. With 3 left the physiotherapist reports back, with 2
    // he doesn't.
    if (player.GetEstimatedDaysLeftUntilRecovery() >= kShortestRehabWorthAReport)
        TickerTapeList::NewMessage(MyClub()->GetStaffMember(StaffType::Physiotherapist), PlayerReturnsRehab,
                                   {.delay = 2, .param1 = player._pID});
}

void GiveRecoveryDay(MessageAnswer&, Player& player)
{
    DiaryManager::ApplyRecoveryDay(player);
}

void BuyFitnessProgramme(MessageAnswer& answer, Player& player)
{
    std::ignore = answer.Paid(StoreManager::PurchasePlayerFitnessProgram(&player));
}

void BuyScoutReport(MessageAnswer& answer)
{
    Player* player = TickerTapeEntry::GetPlayer(answer.entry.param1);
    if (!player || !answer.SpeakingStaff())
        return;
    // The speaker's role decides which scout does the work, which is why a message without a staff
    // speaker is dropped above.
    const StaffType scout = answer.SpeakingStaff()->GetStaffRole(true);
    // param2 of 0 asks for the scout report alone; any other value adds the potential report, with
    // cost and duration quoted now.
    if (answer.entry.param2 == 0) {
        std::ignore = answer.Paid(StoreManager::PurchaseScoutReport(*player, scout));
        return;
    }
    const auto quote = TransferMarket::GetScoutReportAndPotentialCost(*player, scout);
    std::ignore =
        answer.Paid(StoreManager::PurchaseScoutAndPotentialReport(*player, quote.cost, quote.duration, scout));
}

void BuyPotentialReport(MessageAnswer& answer)
{
    Player* player = TickerTapeEntry::GetPlayer(answer.entry.param1);
    // An empty quote stands both for a player who can't be found and for one on whom no report is
    // to be had.
    const auto quote = player ? MyClub()->Staffing().GetPotentialReportDetails(*player) : std::nullopt;
    if (!quote || !answer.SpeakingStaff())
        return;
    // All answer buttons lead here, so the caption tells them apart. Cost and days must switch
    // together, or the user would pay for one speed and get the other.
    const bool expedite = answer.Chose(ScriptLocalization::Expedite);
    const int cost = expedite ? quote->expeditedCost : quote->coinCost;
    const int days = expedite ? ToInt(quote->expeditedDays) : quote->days;
    std::ignore = answer.Paid(
        StoreManager::PurchasePotentialReport(*player, cost, days, answer.SpeakingStaff()->GetStaffRole(true)));
}

// Turning down PlayerTransferRequest has no consequence here, while turning down PlayerUnhappy
// costs morale. Declining the fitness programme still gives the player a recovery day.
constexpr AnswerRule kRules[] = {
    // Discipline.
    {{PlayerBehaviour1, PlayerBehaviour2, PlayerBehaviour3, PlayerBehaviour4, PlayerBehaviour5, PlayerBehaviour6},
     ForSubject<FinePlayer>,
     ForSubject<LetPlayerOff>},
    {{PlayerBehaviour7}, ForSubject<HearOfBustUp>},

    // Contracts and transfers.
    {{ManagerPlayerTerminateRequest}, ForSubject<PayOff>},
    {{TerminateClientContractPlayer}, ForSubject<PayOffClient>},
    {{PlayerTransferRequest}, ForSpeaker<ListForTransfer>},
    {{PlayerUnhappy}, ForSpeaker<ListForTransfer>, ForSpeaker<IgnoreRequest>},
    {{U23Loanplayers}, ForSubject<SeekLoan>},

    // Fitness and reports.
    {{ManagerRequestPlayerRehab}, ForSubject<SendToRehab>},
    {{SportsScientistPlayerFitnessLow}, ForSubject<GiveRecoveryDay>},
    {{SportsScientistPlayerFitnessboostrequest}, ForSubject<BuyFitnessProgramme>, ForSubject<GiveRecoveryDay>},
    {{ScoutPlayer}, BuyScoutReport},
    {{PotentialReportPopRequest}, BuyPotentialReport},
};

} // namespace

std::span<const AnswerRule> PlayerAnswers()
{
    return kRules;
}
