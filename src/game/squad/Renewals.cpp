/*
 * Runs the contract side of a club's year: renewals, wages after a change of division, decisions
 * to retire, the end of contracts, and better deals for the top players. YearsOnOffer or its
 * counterpart for lent players sets a length from status, age and rating, and Renew then tests
 * whether the wage satisfies the player. Contracts that still end this year are closed through
 * ReleasePlayer, at once or in the later ResolveRemainingContracts. Loops that may release
 * somebody walk the copy made by LastToFirst, while those that leave the roster alone walk it
 * directly.
 */
#include "base/Random.h"
#include "game/calendar/DateManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Contract.h"
#include "game/core/Staff.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/ContractRules.h"
#include "game/squad/PlayerPicks.h"
#include "game/squad/SquadController.h"
#include "game/squad/market/TransferMarket.h"

#include <ranges>

namespace {

constexpr int kNoRenewal = 0;
constexpr int kYearsForAThinSquad = 2; // With only a match-day eighteen, anybody is worth keeping.
constexpr int kDaysToEarnPromotionRise = 60;
constexpr int kLastAgeNotToRetire = 32;
constexpr std::size_t kTopPlayers = 3;

/// February's and June's renewals differ in these two points.
struct RenewalRound {
    int judgedOnPotentialBelowAge;
    int yearsForSurplus;
};

constexpr RenewalRound kFebruaryRound{22, 1};
constexpr RenewalRound kJuneRound{21, 2};

// Returns a copy, not a view, because ReleasePlayer erases from the roster while the caller is
// still looping.
std::vector<Player*> LastToFirst(const std::vector<Player*>& players)
{
    return {players.rbegin(), players.rend()};
}

bool IsUpForRenewal(const Player& player)
{
    return ContractRules::EndsThisYear(player) && !player.IsRetiring();
}

// The rating must be strictly above the club's less a margin. At a club rated 75, a first-string
// player of 21 is judged in February on potential and gets three years from anything above 73. In
// June the same player is judged on his overall and gets two years from anything above 70. Surplus
// players have no margin and must beat the club's own rating.
int YearsOnOffer(const Player& player, int clubRating, RenewalRound round)
{
    const auto yearsIf = [clubRating](float rating, int margin, int years) {
        return rating > static_cast<float>(clubRating - margin) ? years : kNoRenewal;
    };
    switch (player._squadStatus) {
    case SquadStatus::FirstString:
        return player.GetAge() < round.judgedOnPotentialBelowAge ? yearsIf(player._potential, 2, 3)
                                                                 : yearsIf(player._overall, 5, 2);
    case SquadStatus::SecondString:
    case SquadStatus::Reserves: return yearsIf(player._overall, 3, 2);
    case SquadStatus::Prospects: return yearsIf(player._potential, 2, 2);
    case SquadStatus::Surplus: return yearsIf(player._overall, 0, round.yearsForSurplus);
    case SquadStatus::None: break;
    }
    return kNoRenewal;
}

// Judged by age alone and not by squad status. At a club rated 75, a player under 21 needs a
// potential above 73 for two years, and an older one an overall above 75 for one.
int YearsOnOfferWhileAway(const Player& player, int clubRating)
{
    if (player.GetAge() < 21)
        return player._potential > static_cast<float>(clubRating - 2) ? 2 : kNoRenewal;
    return player._overall > static_cast<float>(clubRating) ? 1 : kNoRenewal;
}

/// He signs if the club's going rate for him beats the least he would take.
bool Renew(Player& player, const Club& club, int years)
{
    // False means only that no new deal was made: the old contract stays as it was, and the caller
    // decides whether the player leaves.
    if (years == kNoRenewal)
        return false;
    const int wage = player.GetWageEstimateForClub(club);
    // An offer equal to his minimum is refused too; it has to be higher.
    if (player.GetMinimumWage() >= static_cast<float>(wage))
        return false;
    ContractRules::SetContractWage(player, wage);
    player.ExtendContract(years);
    return true;
}

float WageFactorForNewTier(const Player& player, int lastTier, int tier)
{
    // A higher tier number is a lower division. Going from 1 to 2 halves the wage and from 2 to 3
    // takes off a fifth, however long he has been here. Going up, only those with more than 60
    // days in the job gain: half as much again on reaching tier 1, a fifth otherwise.
    if (tier > lastTier)
        return lastTier == 1 ? SquadController::WageAdjustmentOnRelegationFromTier1
                             : SquadController::WageAdjustmentOnRelegation;
    if (player.GetTimeInJob() <= kDaysToEarnPromotionRise)
        return 1;
    return tier == 1 ? SquadController::WageAdjustmentOnPromotionToTier1 : SquadController::WageAdjustmentOnPromotion;
}

void AdjustWageToNewTier(Player& player, const Club& club)
{
    const int tier = club.GetTier(false);
    // In the career's first year wages stay as they are, whatever the last tier says.
    if (Today().Year() <= DateManager::startYear || tier == club._lastTier)
        return;
    int wage = Utils::RoundToSignificantFigure(static_cast<float>(player._wages) *
                                               WageFactorForNewTier(player, club._lastTier, tier));
    if (!IsMyClub(&club)) {
        const int goingRate = Utils::RoundToSignificantFigure(static_cast<float>(player.GetWageEstimateForClub(club)));
        // Keeps wages at computer-run clubs from falling far behind the going rate. A wage of 1000
        // halved to 500 against a going rate of 900 gives 750 < 900, so it becomes 630. The
        // replacement is always a raise, since it applies only below two thirds of the going rate
        // and pays seven tenths of it.
        if (1.5f * static_cast<float>(wage) < static_cast<float>(goingRate))
            wage = ToInt(0.7f * static_cast<float>(goingRate));
    }
    player.SetWage(wage);
}

bool DecidesToRetire(const Player& player)
{
    // An outfield player of 35 retires with about 54 percent (3 x 18), a goalkeeper of that age
    // with about 30. The draw is certain from 38, or from 43 for a goalkeeper.
    const int yearsOver = player.GetAge() - kLastAgeNotToRetire;
    const int percentPerYear = player._position == PlayingPosition::GK ? 10 : 18;
    return IsPlaceholder(player) || (yearsOver > 0 && Random::Range(0, 100) < percentPerYear * yearsOver);
}

} // namespace

void SquadController::RenegotiateContracts()
{
    UpdateSquadStatuses(false);
    if (IsUserClub())
        return;
    // Counts those expected to stay, borrowed players included. Nobody leaves the roster here; a
    // player without a new deal only lowers this number.
    int staying = GetPlayerCount();
    for (Player* player : allPlayers | std::views::reverse) {
        if (player->IsOnLoan() || !IsUpForRenewal(*player))
            continue;
        // The test is made again for each player. Starting from 20, two failed renewals bring the
        // number to 18, and from then on everybody still to come is offered two years whatever his
        // rating, though the wage must still suit him.
        const int years = staying > kMatchDaySquadSize
                              ? YearsOnOffer(*player, parentClub->GetClubRating(), kFebruaryRound)
                              : kYearsForAThinSquad;
        if (!Renew(*player, *parentClub, years))
            --staying;
    }
    RenewLoanedOutPlayers(staying);
}

/// A club with players enough looks at only one of those it has lent out; the others wait until June.
void SquadController::RenewLoanedOutPlayers(int squadSize)
{
    for (Player* player : loanedOut | std::views::reverse) {
        if (!IsUpForRenewal(*player))
            continue;
        if (squadSize > kMatchDaySquadSize) {
            Renew(*player, *parentClub, YearsOnOfferWhileAway(*player, parentClub->GetClubRating()));
            return;
        }
        // The size does not change in this loop, so a thin squad makes this offer to every lent
        // player whose contract is up.
        Renew(*player, *parentClub, kYearsForAThinSquad);
    }
}

bool SquadController::ReleaseIfPlaceholder(Player& player)
{
    if (!IsPlaceholder(player))
        return false;
    // At the user's club the flag sends ReleasePlayer down its retirement branch. After a true
    // result the player is off the roster, and callers go straight on to the next.
    player.SetRetiring(true);
    ReleasePlayer(player, false);
    return true;
}

void SquadController::RetirePlayers()
{
    for (Player* player : LastToFirst(allPlayers))
        ReleaseIfPlaceholder(*player);
}

void SquadController::ResolveContracts()
{
    // The statuses must be fresh, since YearsOnOffer chooses its terms by them.
    UpdateSquadStatuses(true);
    const bool ourClub = IsUserClub();
    for (Player* player : LastToFirst(allPlayers)) {
        if (ReleaseIfPlaceholder(*player))
            continue;
        // Only running contracts follow the change of division. One that ends now takes its wage
        // from Renew instead.
        if (!ContractRules::EndsThisYear(*player)) {
            AdjustWageToNewTier(*player, *parentClub);
            continue;
        }
        if (!ourClub && !player->IsRetiring())
            Renew(*player, *parentClub, YearsOnOffer(*player, parentClub->GetClubRating(), kJuneRound));

        // The user has until the end of June to keep those with nowhere better to go.
        const bool waits = ourClub && !player->GetWontRenewContract() &&
                           player->GetRoundedOverallRating() < parentClub->GetClubRating();
        // Asked a second time because a successful Renew has moved the end date. Borrowed players
        // are passed over, and those who wait are dealt with by ResolveRemainingContracts.
        if (ContractRules::EndsThisYear(*player) && !player->IsOnLoan() && !waits)
            ReleasePlayer(*player, false);
    }
}

void SquadController::DetermineRetirees()
{
    for (Player* player : allPlayers | std::views::reverse) {
        if (player->IsOnLoan())
            continue;
        // A player already flagged is not drawn again, but he can still cause the mail below if
        // his contract has more than 30 days and at most twelve months to run.
        if (!player->IsRetiring() && DecidesToRetire(*player))
            player->SetRetiring(true);
        if (IsUserClub() && player->IsRetiring() && player->GetRemainingContractMonths() <= 12 &&
            player->GetRemainingContractDays() > 30)
            MailManager::AddMail(MailType::PersonRetiring, Utils::GetAgentName(*player),
                                 {.expiry = 7, .player = player});
    }
}

void SquadController::ResolveRemainingContracts()
{
    std::string leavers;
    for (Player* player : LastToFirst(allPlayers)) {
        // The order matters: the placeholder check also releases him, and when it succeeds the
        // tests after it are skipped.
        if (ReleaseIfPlaceholder(*player) || player->IsOnLoan() || !ContractRules::EndsThisYear(*player))
            continue;
        // Names are gathered over the whole loop so that the user gets one mail for all leavers,
        // and none when nobody leaves.
        if (IsUserClub())
            AppendName(leavers, *player);
        ReleasePlayer(*player, false);
    }
    if (!leavers.empty())
        MailManager::AddMail(MailType::ContractExpired, MailManager::GetFromMyClubAddress(),
                             {.expiry = 7, .fixedString = leavers});
}

std::vector<Player*> SquadController::GetTopPlayers() const
{
    const bool ourClub = IsUserClub();
    // At a club rated 80 he needs at least 83. The user's club also asks that he outrate the
    // manager and be 31 or younger; other clubs ask for first-string status and an age below 33.
    const auto isTop = [&](const Player& p) {
        const int rating = p.GetRoundedOverallRating();
        if (p.IsOnLoan() || rating <= parentClub->GetClubRating() + 2)
            return false;
        return ourClub ? rating > parentClub->GetManager()->GetRating() && p.GetAge() <= 31
                       : p._squadStatus == SquadStatus::FirstString && p.GetAge() < 33;
    };
    std::vector<Player*> top;
    for (Player* player : PlayersWhere(allPlayers, isTop)) {
        if (top.size() < kTopPlayers) {
            top.push_back(player);
            continue;
        }
        // Sorting puts the weakest of the three last, where a strictly better player replaces him:
        // with 84, 86 and 83 held, an 85 pushes out the 83. The result is therefore not always in
        // order of rating.
        SortBestFirst(top, &Player::GetRoundedOverallRating);
        if (player->GetRoundedOverallRating() > top.back()->GetRoundedOverallRating())
            top.back() = player;
    }
    return top;
}

void SquadController::ExtendTopPlayerDeals()
{
    for (Player* player : GetTopPlayers()) {
        // Only deals that end next calendar year are taken up; longer ones wait.
        if (player->GetContractExpiryYear() != Today().Year() + 1)
            continue;
        // A user who is not the manager is only asked by mail, and neither wage nor contract
        // changes here.
        if (IsUserClub() && !User().IsManager()) {
            MailManager::AddMail(MailType::ManagerKeyPlayerDealRequest, parentClub->GetManager()->_name,
                                 {.expiry = 14, .player = player});
            continue;
        }
        // A wage of 10000 becomes 12000, 13500 or 15000 before rounding.
        const int wage = Utils::RoundToSignificantFigure(
            ToInt(static_cast<float>(player->_wages) * Random::Pick(topPlayerWageIncreases)));
        const int years = player->GetAge() >= 31 ? 1 : 2;
        // The user in the dugout keeps his own books: a deal that would put them over is his to make or not, and one
        // that is made is reported to him.
        const Contract::ExtensionFees fees = Contract::FeesOfExtension(wage, years, 0);
        // The wage budget is charged only with the rise, not the whole new wage. The fees are
        // added in 64 bits so that their sum cannot overflow.
        if (IsUserClub() &&
            !parentClub->StaysWithinBudgets(wage - player->_wages, int64_t{fees.agentFee} + fees.signingOnFee))
            continue;
        player->SetWage(wage);
        player->ExtendContract(years);
        // Kept as long as the director's request about the same player would be, so that a week's advance does not
        // carry it away unread; it names the wage that the budgets now carry, the fees that the transfer budget paid,
        // and the years that the new deal runs from now, as his card and the news bar count them.
        if (IsUserClub()) {
            MailManager::AddMail(MailType::ContractRenewalAccepted, MailManager::GetFromMyClubAddress(),
                                 {.expiry = 14,
                                  .delay = 1,
                                  .player = player,
                                  .value1 = player->GetContractExpiryYear() - Today().Year(),
                                  .value2 = wage,
                                  .value3 = fees.agentFee,
                                  .value4 = fees.signingOnFee});
        }
        // The history knows a renewal by its two clubs being the same, and keeps the wage in place of a fee.
        TransferMarket::AddToGlobalTransferHistory(*player, Today(), parentClub, parentClub, player->_wages);
    }
}
