/*
 * Turns the price that the user sets for his player into a search for buyers, either by listing
 * him or by sounding clubs out. Both ways start from `transferFee` rounded to 50, but they check
 * different conditions first and treat the valuation differently.
 */
#include "game/squad/talks/PlayerListing.h"

#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/ClubMail.h"
#include "game/clubs/board/BoardNotices.h"
#include "game/core/Contract.h"
#include "game/core/Player.h"
#include "game/core/World.h"
#include "game/squad/market/MarketRules.h"
#include "game/squad/market/TransferMarket.h"
#include "text/ScriptLocalization.h"

namespace {

constexpr int kPriceStep = 50;
constexpr MailType kSignsOfASale[] = {MailType::TransferOfferReceived1, MailType::OfferWithNoFee,
                                      MailType::TransferCompletedAdvisor};

} // namespace

PlayerListing::PlayerListing(Player& listed) : player(listed)
{
    const int value = player.GetGenericPlayerValuation();
    transferFee = {value, Utils::RoundToSignificantFigure(0.5f * value), Utils::RoundToSignificantFigure(2.0f * value)};
}

int PlayerListing::RoundTransferFee(int fee)
{
    // In whole numbers, so that a price of many millions rounds as exactly as a small one.
    int steps = fee / kPriceStep;
    // For 130 there are 2 steps and 30 left; twice 30 is over 50, so a third step makes it 150.
    const int left = fee % kPriceStep;
    if (2 * left > kPriceStep || (2 * left == kPriceStep && steps % 2 != 0))
        ++steps;
    return steps * kPriceStep;
}

int PlayerListing::GetActualTransferFee() const
{
    return RoundTransferFee(transferFee.amount);
}

void PlayerListing::OnAccept() const
{
    if (!MarketRules::CanBeSpared(player)) {
        MailFromMyClub(MailType::TransferListBlocked, {.expiry = 14,
                                                       .answer = MailAnswer::MustOpen,
                                                       .player = &player,
                                                       .club = MyClub(),
                                                       .value1 = GetActualTransferFee()});
        return;
    }
    // Rounding can lift the price over the valuation: 1030 becomes 1050, and the cap brings it
    // back to 1030. A listed price therefore need not be a multiple of 50.
    const int price = std::min(GetActualTransferFee(), player.GetGenericPlayerValuation());
    player.TransferListPlayer(price);
    NoticeFromBoard(ScriptLocalization::PlayerNameTransferListed(player._playerName));
    TransferMarket::FindImmediateBuyersForPlayer(player, price, false);
}

void PlayerListing::OnOfferToClubs() const
{
    // A first-string player with a long contract is held back unless the user is chairman; a
    // transfer lock binds the chairman too.
    const bool mainstay = player._squadStatus == SquadStatus::FirstString &&
                          player.GetRemainingContractMonths() > Contract::kMonthsWhenExpiring;
    if (player.IsTransferLocked() || (mainstay && !User().IsChairman()))
        return WarnFromBoard(ScriptLocalization::TransferPlayerBlocked.Formatted());

    WarnFromBoard(ScriptLocalization::E_LoanAccepted());
    // One such mail about him is enough to skip the search, although the notice has already gone
    // out. Unlike in `OnAccept`, the price is not capped at his valuation.
    if (std::ranges::none_of(kSignsOfASale,
                             [&](MailType kind) { return MailManager::DoesMailForPlayerExist(kind, player); }))
        TransferMarket::FindImmediateBuyersForPlayer(player, GetActualTransferFee(), false);
}
