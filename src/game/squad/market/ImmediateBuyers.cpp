/*
 * Finds clubs that would buy a player at once, for a sale by the user or one forced by the board.
 * Clubs already searching for his position are asked first, and for a very good player the clubs
 * that would admire him come next. Each candidate's offer is priced and checked against its
 * budgets, then the offers are sorted by fee. The board takes the top one, while the user gets up
 * to three by mail.
 */
#include "base/Lists.h"
#include "base/Random.h"
#include "base/Rounding.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Player.h"
#include "game/core/World.h"
#include "game/messages/mail/MailType.h"
#include "game/squad/SquadController.h"
#include "game/squad/market/MarketRules.h"
#include "game/squad/market/TransferMarket.h"

#include <algorithm>
#include <cmath>

namespace {

using ImmediateOffer = TransferMarket::ImmediateOffer;

// How far a searching club's attractiveness may be from the player's rating.
constexpr float kStandingGap = 8;
constexpr float kStandingGapInABoardSale = 2;
constexpr int kRatingThatAnyClubWouldWant = 86;
constexpr float kSmallestShareOfAskingPrice = 0.4f;
constexpr int kMostOffersMailed = 3;
constexpr int kMostMonthsLeftWithoutHaggling = 7;

/// Buyers pay less for a forced sale, a contract that is running out, or a player who has only just arrived.
float Discount(const Player& player, bool sellByBoard)
{
    // A board sale skips the contract and tenure rules below.
    if (sellByBoard)
        return 0.5f;
    // Rated 75 with six months left he fetches 0.3 + 0.3 = 0.6 of the fee. Rated 60 with two
    // months left he would fetch 0.1, and is raised to 0.4.
    if (const int months = player.GetRemainingContractMonths(); months <= 12)
        return std::clamp((player.GetRoundedOverallRating() - 60) / 50.0f + months / 20.0f, 0.4f, 1.25f);
    const int daysAtClub = player.GetTimeInJob();
    // A fifth of the fee in about the first eight months, 0.6 up to some fourteen, then all of it.
    return daysAtClub < 260 ? 0.2f : daysAtClub < 430 ? 0.6f : 1;
}

bool CouldBuy(const Club* club, const Player& player)
{
    return club && !IsMyClub(club) && club != player.GetClub() && MarketRules::IsSignable(player, *club);
}

std::vector<Club*> SearchingClubs(const Player& player, float largestGap)
{
    std::vector<Club*> clubs;
    for (const auto& search : TransferMarket::GetSearchRequests(player._position)) {
        Club* club = search->_requestee;
        if (CouldBuy(club, player) &&
            std::abs(club->GetClubAttractiveness() - player.GetRoundedOverallRating()) <= largestGap)
            clubs.push_back(club);
    }
    return clubs;
}

/// The clubs that he would improve and would be glad to join.
std::vector<Club*> AdmiringClubs(const Player& player)
{
    // A club qualifies with at most one better player in his position, so he would be first or
    // second choice there.
    const int rating = player.GetRoundedOverallRating();
    const auto isBetterInHisPlace = [&](const Player* rival) {
        return rival->_position == player._position && rival->GetRoundedOverallRating() > rating;
    };
    return Filter(AllClubs(), [&](const Club* club) {
        return club->GetClubRating() < rating && CouldBuy(club, player) &&
               player.GetApproachResponsForRole(club) == ClubApproachResponse::Interested &&
               CountIf(club->Squad().GetPlayers(), isBetterInHisPlace) <= 1;
    });
}

/// Highest fee first.
std::vector<ImmediateOffer> OffersFrom(const std::vector<Club*>& clubs, const Player& player, int valuation,
                                       bool sellByBoard)
{
    // Early in a window clubs count on money that their own sales have yet to bring in.
    const float windowScalar = std::min(1.25f - 0.02f * TransferMarket::GetDaysLeftOfTransferWindow(), 1.0f);
    // In a board sale any fee of 1 or more will do. Otherwise a valuation of 10 million drops
    // offers below 4 million.
    const float lowestFee = sellByBoard ? 1 : valuation * kSmallestShareOfAskingPrice;
    std::vector<ImmediateOffer> offers;
    for (Club* club : clubs) {
        const auto offer = TransferMarket::GetImmediateBuyerOffer(player, valuation, sellByBoard, *club, windowScalar);
        if (offer && offer->fullOffer >= lowestFee)
            offers.push_back(*offer);
    }
    SortByDescending(offers, &ImmediateOffer::fullOffer);
    return offers;
}

} // namespace

std::optional<ImmediateOffer> TransferMarket::GetImmediateBuyerOffer(const Player& player, int valuation,
                                                                     bool sellByBoard, Club& buyer, float windowScalar)
{
    // The buyer starts from 80 to 100 per cent of what the player is worth to it.
    int fee = Utils::RoundToSignificantFigure(ToInt(player.GetBaseValueToClub(buyer) * Random::Range(0.8f, 1.0f)));
    // When less is asked than the buyer would pay, the fee moves to within a tenth of the asking
    // price, above or below.
    if (valuation < fee)
        fee = Utils::RoundToSignificantFigure(valuation * Random::Range(0.9f, 1.1f));
    // Applied after the asking price was weighed, so the fee can still fall under the lowest that
    // `OffersFrom` accepts.
    fee = Utils::RoundToSignificantFigure(fee * Discount(player, sellByBoard));
    const int wage = player.GetWageEstimateForClub(buyer);

    const FinanceController& finances = buyer.Finances();
    // With 30 days of the window left the scalar is 0.65, so a fee of 10 million needs more than
    // 6.5 million in the budget. From 12 days on the full sums count. The wage may use up its
    // budget exactly; the fee may not.
    if (finances.GetRemainingWageBudget(false) < ToInt(wage * windowScalar) ||
        ToInt(fee * windowScalar) >= finances.GetRemainingTransferBudget(true))
        return std::nullopt;
    return ImmediateOffer{&buyer, fee, wage};
}

bool TransferMarket::FindImmediateBuyersForPlayer(Player& player, int valuation, bool sellByBoard)
{
    const float largestGap = sellByBoard ? kStandingGapInABoardSale : kStandingGap;
    auto offers = OffersFrom(SearchingClubs(player, largestGap), player, valuation, sellByBoard);
    // Tried only when no searching club made an acceptable offer.
    if (offers.empty() && player.GetRoundedOverallRating() >= kRatingThatAnyClubWouldWant)
        offers = OffersFrom(AdmiringClubs(player), player, valuation, sellByBoard);
    if (offers.empty())
        return false;

    if (sellByBoard) {
        // The offers are sorted, so the first is the highest.
        SellOverUsersHead(player, offers.front());
        return true;
    }
    const bool haggling = player.GetRemainingContractMonths() > kMostMonthsLeftWithoutHaggling;
    // The smaller of the two counts is taken because `resize` would otherwise pad a short list
    // with empty offers.
    offers.resize(std::min(Count(offers), kMostOffersMailed));
    for (const ImmediateOffer& offer : offers)
        MailOffer(haggling ? MailType::TransferOfferReceived1 : MailType::OfferWithNoFee, player, offer, 7);
    return true;
}
