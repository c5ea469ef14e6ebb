/*
 * Moves players between clubs on loan and brings them home again. Loan runs on the borrower's
 * SquadController and calls LoanOutPlayer on the lender's; a return runs on the lender's, where
 * WelcomeBack calls ReturnLoanee on the borrower's. While a loan lasts, the player is in the
 * borrower's allPlayers and the lender's loanedOut, and the lender's finances carry the gap
 * between his _listedValue and his _wages. That gap is worked out afresh when the loan ends, so
 * neither figure may change in between without correcting the finances.
 */
#include "base/Lists.h"
#include "base/Log.h"
#include "game/calendar/DateManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Staff.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/messages/news/SocialMediaNews.h"
#include "game/squad/PlayerPicks.h"
#include "game/squad/SquadController.h"
#include "game/squad/market/TransferMarket.h"

#include <optional>

namespace {

constexpr int kMostBorrowedPlayers = 5;
constexpr int kSmallestSquadThatLends = 20; // Available players.
constexpr int kLongInjuryDays = 42;
constexpr int kWageStep = 50;
constexpr int kJuly = 7;
constexpr int kAugust = 8;
constexpr int kDecember = 12;

bool IsSeasonsEnd(int loanExpiryMonth)
{
    // Month 0 matches no calendar month and stands for a loan that runs to the end of the season.
    return loanExpiryMonth == 0 || loanExpiryMonth == DateManager::GetEndOfSeasonDate().Month();
}

std::optional<SocialMediaNewsEntry::EntryType> LoanNewsType(int monthExpires)
{
    using enum SocialMediaNewsEntry::EntryType;
    const int month = Today().Month();
    // The fixed dates are tested before the relative ones. That also covers the wrap of % 12: in
    // November, month + 1 gives 0 rather than 12, but a December expiry has already been caught
    // above. In November three months on gives 14 % 12 = 2, February.
    if (IsSeasonsEnd(monthExpires))
        return month == kJuly || month == kAugust ? NewsBarLoan : NewsBarEndofSeason;
    if (monthExpires == kDecember)
        return NewsBarEndofDec;
    if (monthExpires == (month + 1) % 12)
        return NewsBarLoan1m;
    if (monthExpires == (month + 3) % 12)
        return NewsBarLoan3m;
    // An expiry that fits none of the cases gets no news entry at all.
    return std::nullopt;
}

/// The user has seen a borrowed player up close, so his scouts keep the file.
void KeepAnEyeOn(const Player& player)
{
    TransferMarket::AddShortlistedPlayer(player, StaffType::HeadScout);
    TransferMarket::AddScoutReport(player._pID, PlayerScoutReportType::ScoutReport, StaffType::HeadScout, 0);
}

void TellUserOfReturn(MailType type, Player& player, Club* club)
{
    MailManager::AddMail(type, MailManager::GetFromMyClubAddress(),
                         {.expiry = 7, .answer = MailAnswer::MustOpen, .player = &player, .club = club});
}

} // namespace

void SquadController::ReregisterLoans()
{
    // Runs on the borrower's side and rebuilds the lender's records from the players found here on
    // loan. A player whose lender no longer exists becomes an ordinary member of this squad.
    for (Player* player : PlayersWhere(allPlayers, &Player::IsOnLoan)) {
        if (Club* lender = FindClub(player->_lastClubID))
            lender->Squad().ReregisterLoan(*player);
        else
            player->RemoveFromLoan();
    }
}

// Adds the cost and the list entry without looking for an earlier one, so it must run once per
// loan, on a lender whose records don't hold him yet.
void SquadController::ReregisterLoan(Player& player)
{
    parentClub->Finances().AddLoaneeWage(std::max(player._listedValue - player._wages, 0));
    loanedOut.push_back(&player);
}

int SquadController::GetAvailableLoanCount() const
{
    // Loan does not check this limit itself, so a caller has to ask beforehand.
    return kMostBorrowedPlayers - CountPlayers(allPlayers, &Player::IsOnLoan);
}

bool SquadController::CanLoanOutPlayer(const Player& player) const
{
    // The squad is counted before he leaves: with exactly 20 available, one more may still go.
    return !player.IsOnLoan() && !IsFirstStringOrReserve(player) && Contains(allPlayers, &player) &&
           GetAvailablePlayerCount() >= kSmallestSquadThatLends;
}

bool SquadController::IsLoanedOutFromThisClub(const Player& player) const
{
    return Contains(loanedOut, &player);
}

int SquadController::LoaneeWage(int wagePortion)
{
    // Rounds to the nearest 50: 1,234 / 50 = 24.68, which becomes 25 and so 1,250. Without the
    // cast, integer division would cut it to 24 and give 1,200.
    return RoundToInt(static_cast<float>(wagePortion) / kWageStep) * kWageStep;
}

void SquadController::Loan(Player& loanee, int wagePortion, bool canRecall, bool optionToBuy, int monthExpires)
{
    // An offer may be taken up after he has gone to another borrower; his own club is the one that lends him.
    if (loanee.IsOnLoan())
        EndLoanOf(loanee);
    // Read only now, because ending an earlier loan puts him back at his own club.
    Club* lender = loanee.GetClub();
    if (!lender) {
        Log::Warning("Loaning player with no club");
        return;
    }
    const int reducedWage = LoaneeWage(wagePortion);
    loanee.LoanOut();
    // The new wage must be set before the lender is told, since loanee._wages is the figure from
    // which the lender's part is worked out. With a _listedValue of 10,000 and a reduced wage of
    // 7,000, the lender goes on paying 3,000.
    loanee.SetWage(reducedWage);
    lender->Squad().LoanOutPlayer(loanee, loanee._wages);

    loanee.SetClub(parentClub);
    loanee.ResetSeasonStats();
    loanee._loanExpiryMonth = monthExpires;
    loanee._canRecallFromLoan = canRecall;
    loanee._optionToBuy = optionToBuy;
    allPlayers.push_back(&loanee);
    loanee._shirtNumber = GetNewShirtNumber(loanee);

    if (IsMyClub(lender)) {
        User().LoanOutPlayer(loanee);
        User().ClearLoanOffersForPlayer(loanee);
        playerLentByUser();
    }
    if (IsUserClub()) {
        TransferMarket::AddToTransferHistory(loanee, Today(), lender, parentClub, TransferHistory::kLoanFee);
        MailManager::AddMail(MailType::LoanOfferClubAccept, MailManager::GetFromMyClubAddress(),
                             {.expiry = 14, .player = &loanee, .club = lender});
        if (TransferMarket::IsShortlisted(loanee))
            TransferMarket::RemoveShortlistedPlayer(loanee);
        SettleSearchFor(loanee);
        parentClub->CheckBudgets(false);
    }
    TransferMarket::AddToGlobalTransferHistory(loanee, Today(), lender, parentClub, TransferHistory::kLoanFee);
    if (SocialMediaNews::Covers(parentClub) || SocialMediaNews::Covers(lender))
        if (const auto type = LoanNewsType(monthExpires))
            SocialMediaNews::NewMessage({.entryType = *type, .club1 = parentClub, .club2 = lender, .player = &loanee});
    parentClub->UpdateClubRating();
}

// The lender's half of Loan. The amount added here has to match the one that StopPayingForLoan
// takes off.
void SquadController::LoanOutPlayer(Player& loanee, int reducedWage)
{
    parentClub->Finances().AddLoaneeWage(std::max(loanee._listedValue - reducedWage, 0));
    loanedOut.push_back(&loanee);
    if (std::erase(allPlayers, &loanee) == 0)
        Log::Warning("Trying to loan player from club he doesn't play at");
}

void SquadController::RetrieveLoan(Player& loanedPlayer, bool earlyRecall)
{
    if (!IsLoanedOutFromThisClub(loanedPlayer))
        return;
    const bool sentBackInjured = earlyRecall && loanedPlayer.IsInjured();
    // The messages go out before WelcomeBack, while GetClub() still gives the borrower. Afterwards
    // it would give the lender, and both tests would look at the wrong club.
    if (IsMyClub(loanedPlayer.GetClub())) {
        if (sentBackInjured)
            TellUserOfReturn(MailType::InjuredLoanBackToAIClub, loanedPlayer, nullptr);
        else
            TellUserOfReturn(earlyRecall ? MailType::LoanPlayerClubRecall : MailType::LoanExpired, loanedPlayer,
                             parentClub);
        KeepAnEyeOn(loanedPlayer);
    } else if (IsUserClub() && sentBackInjured) {
        TellUserOfReturn(MailType::InjuredLoanBackToOurClub, loanedPlayer, loanedPlayer.GetClub());
    }
    WelcomeBack(loanedPlayer);
}

void SquadController::RetrieveLoans(bool endOfSeason)
{
    // A loan with expiry month 0 comes back only when endOfSeason is set. One with a real month is
    // also due whenever this runs in that month.
    const auto isDue = [endOfSeason](const Player& p) {
        return p._loanExpiryMonth == Today().Month() || (endOfSeason && IsSeasonsEnd(p._loanExpiryMonth));
    };
    // PlayersWhere returns a separate list, so WelcomeBack can erase from loanedOut while the loop
    // runs.
    for (Player* player : PlayersWhere(loanedOut, isDue)) {
        if (IsMyClub(player->GetClub())) {
            MailManager::AddMail(MailType::LoanExpired, MailManager::GetFromMyClubAddress(),
                                 {.expiry = 3, .player = player, .club = parentClub});
            KeepAnEyeOn(*player);
            if (player->_optionToBuy)
                SendLoanToBuyMail(*player, parentClub);
        }
        WelcomeBack(*player);
    }
}

/// Sends a borrowed player home, whoever lent him. If that club is gone he simply stays where he is.
void SquadController::EndLoanOf(Player& loanee)
{
    if (Club* lender = FindClub(loanee._lastClubID))
        lender->Squad().RetrieveLoan(loanee, false);
    // Still on loan here means that the lender is gone or does not have him in loanedOut, in which
    // case RetrieveLoan did nothing.
    if (loanee.IsOnLoan())
        loanee.RemoveFromLoan();
}

// Being in loanedOut is the proof that he is still being paid for, so a second call takes nothing
// off the finances.
void SquadController::StopPayingForLoan(Player& loanee)
{
    if (std::erase(loanedOut, &loanee) == 0)
        return;
    parentClub->Finances().RemoveLoaneeWage(std::max(loanee._listedValue - loanee._wages, 0));
    if (IsUserClub())
        User().RecallLoanedPlayer(loanee);
}

void SquadController::WelcomeBack(Player& loanee)
{
    // The order matters. The payment is worked out while _wages is still the borrower's share: for
    // 10,000 and 7,000 it takes off 3,000, but after SetWage below it would take off 0. The
    // borrower must likewise be found before SetClub replaces him.
    StopPayingForLoan(loanee);
    if (Club* borrower = loanee.GetClub())
        borrower->Squad().ReturnLoanee(loanee);
    else
        Log::Warning("loanee is not at a club");
    loanee.SetClub(parentClub);
    loanee.SetWage(loanee._listedValue);
    loanee.RemoveFromLoan();
    allPlayers.push_back(&loanee);
    loanee._shirtNumber = GetNewShirtNumber(loanee);
    parentClub->UpdateClubRating();
}

void SquadController::ReturnLoanee(Player& loanee)
{
    if (std::erase(allPlayers, &loanee) == 0)
        Log::Warning("Trying to retrieve loaned player from club who doesn't have him");
    parentClub->UpdateClubRating();
}

// Mails the user about keeping a borrowed player. With the window open it goes out at once;
// otherwise it is held back by the days left until the next opening, the summer one up to July and
// the winter one from August. If it has to wait for summer, or there is no lender, the agent
// writes instead of the lending club.
void SquadController::SendLoanToBuyMail(Player& forPlayer, Club* lender)
{
    const bool waitsForWindow = !TransferMarket::IsOpen();
    const bool waitsForSummer = waitsForWindow && Today().Month() <= kJuly;
    const Date opening =
        waitsForSummer ? TransferMarket::GetSummerWindowStartDate() : TransferMarket::GetWinterWindowStartDate();
    MailOptions options{
        .expiry = 7, .delay = waitsForWindow ? std::max(opening - Today(), 0) : 0, .player = &forPlayer};

    if (!lender || waitsForSummer) {
        MailManager::AddMail(MailType::LoanToBuyOutOfContract, Utils::GetAgentName(forPlayer), options);
        return;
    }
    options.club = lender;
    const Staff* manager = lender->GetManager();
    MailManager::AddMail(MailType::LoanToBuy, manager ? manager->_name : Utils::GetAgentName(forPlayer), options);
}

void SquadController::CheckSquadSizeAndRecallLoanPlayersIfLess18()
{
    if (loanedOut.empty())
        return;
    // The shortage is measured once and counted down by one per recall: three short means at most
    // three recalls. Each recall takes the player out of loanedOut, so the next search finds
    // someone else.
    for (int need = kMatchDaySquadSize - GetAvailablePlayerCount(); need > 0; --need) {
        Player* best = BestPlayer(loanedOut, &Player::GetRoundedOverallRating, &Player::_canRecallFromLoan);
        if (!best)
            return;
        // Sent before the recall, while _clubID still belongs to the borrower.
        if (IsUserClub())
            TickerTapeList::NewMessage(parentClub->GetStaffWhoReportsToUser(), MessageType::RetrieveLoan,
                                       {.param1 = best->_pID, .param2 = best->_clubID});
        RetrieveLoan(*best, true);
    }
}

// Unlike the recall for a short squad, this ignores _canRecallFromLoan. An estimate of exactly 42
// days leaves him where he is; 43 brings him home.
void SquadController::CheckLoanedPlayersForLongInjuries()
{
    for (Player* player : PlayersWhere(loanedOut, &Player::IsInjured))
        if (player->GetEstimatedDaysLeftUntilRecovery() > kLongInjuryDays)
            RetrieveLoan(*player, true);
}
