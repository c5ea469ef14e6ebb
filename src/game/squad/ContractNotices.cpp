/*
 * Turns the state of the squad's contracts into mails, with a ticker message as well for underpaid
 * young players. The checks filter the squad by age, rating, wage or time left and pass the
 * matches to a few small mail helpers. Nothing here records that a mail went out: the deadline
 * warnings fire on exact day counts and so rely on a daily call, while the other checks can repeat
 * themselves whenever they are called.
 */
#include "base/Random.h"
#include "game/clubs/Club.h"
#include "game/core/Staff.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/ContractRules.h"
#include "game/squad/PlayerPicks.h"
#include "game/squad/SquadController.h"
#include "game/squad/morale/MoraleManager.h"

#include <ranges>

// What agents, the manager and the board tell the user about his players' contracts.

namespace {

constexpr int kMailExpiry = 7;

// Days before a player's deadline for renewing, or before the contract's end when he has no deadline.
constexpr int kManagersNotice = 35;
constexpr int kAgentsNotice = 30;
constexpr int kAgentsNoticeWithoutDeadline = 14;

constexpr float kYoungPlayersAmbitions[] = {1.1f, 1.2f, 1.3f};
constexpr float kLeastRiseWorthAsking = 1.2f;
constexpr float kBadlyUnderpaid = 1.4f; // His going rate as a multiple of his wage.

void MailFromAgent(MailType type, Player& player)
{
    MailManager::AddMail(type, Utils::GetAgentName(player), {.expiry = kMailExpiry, .player = &player});
}

// Unlike a plain notice from MailFromAgent, this carries the figures asked for and the player's
// club, and is marked as due an answer.
void DemandWage(MailType type, Player& player, int wage, int years)
{
    MailManager::AddMail(type, Utils::GetAgentName(player),
                         {.expiry = kMailExpiry,
                          .answer = MailAnswer::Due,
                          .player = &player,
                          .club = player.GetClub(),
                          .value1 = wage,
                          .value2 = years});
}

// An empty list sends nothing, so the reminders need no check of their own.
void MailList(MailType type, const std::string& list)
{
    if (!list.empty())
        MailManager::AddMail(type, MailManager::GetFromMyClubAddress(), {.expiry = kMailExpiry, .fixedString = list});
}

} // namespace

void SquadController::CheckForAndWarnAboutEndingContracts()
{
    const Staff* manager = parentClub->GetManager();
    const Staff* sender = parentClub->GetStaffWhoReportsToUser();
    if (!manager || !sender)
        return;
    const float managerRatingCheck = static_cast<float>(manager->GetRating() + GetClubRating()) * 0.5f;
    for (const auto* players : {&allPlayers, &loanedOut})
        for (Player* player : *players)
            CheckForAndWarnAboutEndingContracts(*player, *sender, managerRatingCheck);
}

void SquadController::CheckForAndWarnAboutEndingContracts(Player& player, const Staff& fromStaff,
                                                          float managerRatingCheck)
{
    // A borrowed player is left to his own club, while one loaned out from here still counts.
    if (player.IsRetiring() || (player.IsOnLoan() && !IsLoanedOutFromThisClub(player)))
        return;
    const int deadline = player.GetDaysToContractDeadline();
    // Falls by one a day. With a deadline of 100 days, 135 days left give 35 and the manager's
    // request, 130 give 30 and the agent's, and 99 give -1, the day after the deadline. The tests
    // are for equality, so a skipped day loses its notice.
    const int daysToDeadline = player.GetRemainingContractDays() - deadline;

    if (deadline >= 1 && daysToDeadline == -1) {
        if (player.IsPlayerAttractedToNewContract()) {
            MailFromAgent(MailType::PlayerUnhappyNoDeal, player);
            MoraleManager::UpdatePlayerMoraleAfterRefusedTransferOrContract(player);
        }
    } else if (daysToDeadline == (deadline >= 1 ? kAgentsNotice : kAgentsNoticeWithoutDeadline)) {
        if (player.IsPlayerAttractedToNewContract())
            MailFromAgent(MailType::PlayerWantsDeal, player);
    } else if (daysToDeadline == kManagersNotice) {
        // The bar is the average of the manager's and the club's rating, less one point: 70 and 60
        // give 65, so a player rounded to 64 still qualifies.
        if (player._squadStatus != SquadStatus::Surplus &&
            static_cast<float>(player.GetRoundedOverallRating()) >= managerRatingCheck - 1)
            MailManager::AddMail(MailType::ManagerNewPlayerDealRequest, fromStaff._name,
                                 {.expiry = kMailExpiry, .player = &player});
    }
}

void SquadController::MidSeasonCOntractReminder()
{
    std::string ids;
    for (const Player* player : allPlayers)
        if (!player->IsOnLoan() && player->GetContractExpiryYear() <= Today().Year() + 1)
            ids += (ids.empty() ? "" : ",") + std::to_string(player->_pID);
    MailList(MailType::ContractsExpiringEndSeason, ids);
}

void SquadController::FinalPlayerContractsExpiringReminder()
{
    std::string names;
    for (const Player* player : allPlayers | std::views::reverse)
        if (!player->IsOnLoan() && ContractRules::EndsThisYear(*player))
            AppendName(names, *player);
    MailList(MailType::BoardContractsExpiring, names);
}

void SquadController::SeeIfAnyPlayersWantToSignForLife()
{
    const auto feelsAtHome = [this](const Player& p) {
        const int monthsLeft = p.GetRemainingContractMonths();
        return p.GetAge() >= 27 && p.GetAge() <= 30 && p.GetRoundedOverallRating() > parentClub->GetClubRating() &&
               monthsLeft >= 2 && monthsLeft <= 24 && p.GetTimeInJob() > 90;
    };
    for (Player* player : PlayersWhere(allPlayers, feelsAtHome))
        if (Random::Range(0, 100) > 50)
            MailFromAgent(MailType::PlayerWantsToEndCareerWithClub, *player);
}

void SquadController::CheckOnYouthContracts(int month)
{
    const auto hasOutgrownHisWage = [month, averageWage = GetAverageWage()](const Player& p) {
        // Comparing the parity of the birth month with that of the given month splits the
        // candidates in two: month 3 takes those born in odd months, month 4 the rest.
        return IsFirstStringOrReserve(p) && p._seasonStats._matchesPlayed > 16 && p.GetAge() <= 23 &&
               p._wages < averageWage && p.GetRemainingContractMonths() > 23 &&
               p.GetDateOfBirth().Month() % 2 == month % 2;
    };
    for (Player* player : PlayersWhere(allPlayers, hasOutgrownHisWage)) {
        const int goingRate =
            Utils::RoundToSignificantFigure(static_cast<float>(player->GetWageEstimateForClub(*parentClub)));
        // The demand builds on the lower of his going rate and his minimum, with 1.2 times his
        // wage as a floor. On a wage of 1,000, a base of 1,500 and a factor of 1.2 give 1,800; a
        // base of 900 gives at most 1,170, so the floor of 1,200 applies.
        const int base = std::min(goingRate, player->GetNewMinimumAndAgentDemands(*parentClub).minWage);
        const int demand =
            std::max(Utils::RoundToSignificantFigure(Random::Pick(kYoungPlayersAmbitions) * static_cast<float>(base)),
                     Utils::RoundToSignificantFigure(kLeastRiseWorthAsking * static_cast<float>(player->_wages)));
        // Rounding or a wage of 0 can leave no rise to ask for.
        if (player->_wages < demand) {
            TickerTapeList::NewMessage(player, MessageType::PlayerWantHigherWage);
            DemandWage(MailType::PlayerWantsImprovedContract, *player, demand, 1);
        }
    }
}

void SquadController::CheckPlayerWages()
{
    const auto isEstablished = [this](const Player& p) {
        return !p.IsOnLoan() && p.GetRemainingContractMonths() > 12 && p.GetTimeInJob() > 60 && p.GetAge() >= 20 &&
               p.GetAge() <= 32 && !p.GetWontRenewContract() &&
               p.GetRoundedOverallRating() > parentClub->GetClubRating() - 4;
    };
    for (Player* player : PlayersWhere(allPlayers, isEstablished)) {
        const auto goingRate = static_cast<float>(player->GetWageEstimateForClub(*parentClub));
        // On a wage of 1,000 a going rate of 1,300 is tolerated, while 1,500 brings a demand for
        // that whole rate, rounded.
        if (goingRate > kBadlyUnderpaid * static_cast<float>(player->_wages))
            DemandWage(MailType::PlayerWantsImprovedDeal, *player, Utils::RoundToSignificantFigure(goingRate), 0);
    }
}
