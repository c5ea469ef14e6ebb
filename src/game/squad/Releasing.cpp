/*
 * Takes players off a club's roster, either one at a time or in a clear-out of those a
 * computer-run club can spare. ReleasePlayer settles a loan first, then empties his place on the
 * roster, decides whether he retires, refreshes the club's rating and, at the user's club, deals
 * with morale, history, news and budgets. RemoveFromRoster erases from allPlayers, so a loop that
 * releases players has to walk a copy, as both loops in ForceReleaseSurplus do.
 */
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Random.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/messages/news/Newspaper.h"
#include "game/squad/PlayerPicks.h"
#include "game/squad/SquadController.h"
#include "game/squad/market/TransferMarket.h"
#include "game/squad/morale/MoraleManager.h"

namespace {

constexpr int kLastAgeToPlayOn = 32;
constexpr int kYearsThatEarnAFarewell = 3;
constexpr float kLeastSeveranceShare = 0.25f; // An unhappy player settles for less, but not for nothing.

constexpr int kSmallestSquadThatClearsOut = 20;
constexpr int kMostMatchesOfAFringePlayer = 9;

constexpr MailType kMailsThatLapse[] = {
    MailType::TransferOfferReceived1, MailType::TransferOfferReceived2,   MailType::TransferOfferReceived3,
    MailType::OfferWithNoFee,         MailType::PlayerSuspended,          MailType::PlayerSuspendedManyYellows,
    MailType::ScoutPlayerRecommend,   MailType::AgentPlayerOffer,         MailType::TransferOfferWithdrawn,
    MailType::TransferAgreePayement,  MailType::TransferCompletedAdvisor,
};

// The chance grows with each year past 32: an outfield player of 34 gives up with about 60 percent
// (2 x 30), a goalkeeper of the same age with about 32. From 36, or 39 for a goalkeeper, the
// product passes 100 and the answer is certain.
bool GivesUpLookingForAClub(const Player& player)
{
    if (IsPlaceholder(player))
        return true;
    const int yearsOver = player.GetAge() - kLastAgeToPlayOn;
    const int percentPerYear = player._position == PlayingPosition::GK ? 16 : 30;
    return yearsOver > 0 && Random::Range(0, 100) < percentPerYear * yearsOver;
}

void RetireFromUserClub(Player& player, int daysAtClub)
{
    // Rounded to the nearest year, so about two and a half years, 913 days, already count as three
    // and earn the headline.
    const int years = RoundToInt(static_cast<float>(daysAtClub) / 365);
    if (years >= kYearsThatEarnAFarewell)
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::PersonRetires, {.param2 = player._pID, .param3 = years});
    player.Retire();
}

void LeaveUserClub(Player& player, Club& club, Club* movingToClub, int feePaid)
{
    MoraleManager::UpdateMoraleAfterLosingPlayer(player);
    TransferMarket::AddToTransferHistory(player, Today(), &club, movingToClub, feePaid);
    TickerTapeList::RemoveEntriesFromPlayer(player);
    // He has left the roster and the rating has been updated by now, so he is measured against the
    // club without him. At a club rated 80 the sale makes the news from 82 upwards.
    if (movingToClub && player.GetRoundedOverallRating() > club.GetClubRating() + 1)
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::PlayerSold, {.param1 = player._pID});
    club.CheckBudgets(false);
    UserMsgData().OnPlayerLeavesClub(player);
}

} // namespace

void SquadController::ReleasePlayer(Player& firee, bool severance, Club* movingToClub, int feePaid)
{
    if (IsUserClub())
        Log::Info("Let go {0}, from {1} to {2}, fee £{3}, £{4} a week", firee._playerName, parentClub->_clubName,
                  movingToClub ? movingToClub->_clubName : "no club", feePaid,
                  firee.IsOnLoan() ? firee._listedValue : firee._wages);
    // Nobody may leave the game while a club still counts him among its lent players.
    if (IsLoanedOutFromThisClub(firee))
        RetrieveLoan(firee, false);
    else if (Club* lender = firee.IsOnLoan() ? FindClub(firee._lastClubID) : nullptr)
        lender->Squad().StopPayingForLoan(firee);

    // Read before the roster step, which changes his club, value and wage.
    const int daysAtClub = Today() - firee.ContractStartDate();
    if (Contains(allPlayers, &firee))
        RemoveFromRoster(firee, severance, movingToClub != nullptr);

    // The retiring flag counts only at the user's club. Elsewhere a flagged player still has to
    // fail the draw on age, unless he is a placeholder, who retires either way.
    if (!movingToClub) {
        if (IsUserClub() && firee.IsRetiring())
            RetireFromUserClub(firee, daysAtClub);
        else if (GivesUpLookingForAClub(firee))
            firee.Retire();
    }
    // The flag is cleared only after the retirement choice above has read it.
    firee.SetSquadStatus(SquadStatus::None);
    firee.SetRetiring(false);
    parentClub->UpdateClubRating();
    if (IsUserClub())
        LeaveUserClub(firee, *parentClub, movingToClub, feePaid);
    firee.ClearTransferState();
}

void SquadController::RemoveFromRoster(Player& firee, bool severance, bool movingOn)
{
    // Must come before SetWage(0), because the severance is worked out from the present wage.
    if (severance)
        parentClub->Finances().PaySeverance(GetDefaultSeverence(firee));
    for (const MailType type : kMailsThatLapse)
        MailManager::ClearMailForPlayer(type, firee);
    if (HasUser())
        User().ClearLoanOffersForPlayer(firee);
    if (firee.IsTransferListed())
        firee.Unlist();
    firee.ClearValue();
    firee.SetWage(0);
    if (!movingOn)
        firee.SetClub(nullptr);
    std::erase(allPlayers, &firee);
}

int SquadController::GetDefaultSeverence(const Player& player)
{
    // With morale 80, 52 weeks left and a wage of 1000, he gets 0.8 x 52 x 500 = 20800 before
    // rounding. Morale below 25 still counts as 25, and an expired contract gives zero weeks
    // rather than a negative sum.
    const float share = std::max(player._morale / 100, kLeastSeveranceShare);
    const auto weeks = static_cast<float>(std::max(player.GetRemainingContractWeeks(), 0));
    return Utils::RoundSeverence(share * weeks * static_cast<float>(player._wages / 2));
}

void SquadController::ForceReleaseSurplus()
{
    UpdateSquadStatuses(false);
    if (IsUserClub() || GetPlayerCount() < kSmallestSquadThatClearsOut)
        return;

    const auto isCheapToLose = [this](const Player& player, int ratingGap) {
        return !player.IsOnLoan() && player._overall < static_cast<float>(parentClub->GetClubRating() - ratingGap) &&
               player.GetContractExpiryYear() <= Today().Year() + 1;
    };
    // The count and the club's rating are read afresh for each player, since every release changes
    // the roster. He must be rated more than one point below the club, with a contract that ends
    // by next year.
    for (Player* player : PlayersWhere(allPlayers, HasStatus(SquadStatus::Surplus)))
        if (GetPlayerCount() >= kSmallestSquadThatClearsOut && isCheapToLose(*player, 1))
            ReleasePlayer(*player, true);

    const int targetSize = GetTargetSquadSize();
    if (GetPlayerCount() <= targetSize)
        return;
    const auto isOnTheFringe = [](const Player& p) {
        return (p._squadStatus == SquadStatus::Reserves || p._squadStatus == SquadStatus::SecondString) &&
               p._seasonStats._matchesPlayed <= kMostMatchesOfAFringePlayer;
    };
    for (Player* player : PlayersWhere(allPlayers, isOnTheFringe))
        if (GetPlayerCount() >= targetSize && isCheapToLose(*player, 3))
            ReleasePlayer(*player, true);
}
