/*
 * Keeps two lists of player moves, one for the user's club and one for the news, and answers
 * questions from them. Paid moves of the user's club are also booked into his career records,
 * where a table of member pointers lets sales and signings share one routine. Some answers check
 * the age of a move, while others trust that the list has been trimmed or cleared, so the upkeep
 * methods matter to the results.
 */
#include "base/Lists.h"
#include "base/Log.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/Money.h"
#include "game/core/Player.h"
#include "game/core/World.h"
#include "game/squad/market/MarketRules.h"
#include "game/squad/market/TransferMarket.h"

#include <algorithm>

namespace {

constexpr int kDaysInTheNews = 7;
constexpr int kDaysThatCountAsThisSeason = 220;

/// The members of a career record that one direction of trade is booked into.
struct TradeColumns {
    int ClubRecord::*total;
    int ClubRecord::*recordFee;
    int ClubRecord::*recordAvatar;
    std::string ClubRecord::*recordName;
};

constexpr TradeColumns kSales{&ClubRecord::transfersOutValue, &ClubRecord::recordSaleFee, &ClubRecord::recordSaleAvatar,
                              &ClubRecord::recordSaleName};
constexpr TradeColumns kSignings{&ClubRecord::transfersInValue, &ClubRecord::recordSigningFee,
                                 &ClubRecord::recordSigningAvatar, &ClubRecord::recordSigningName};

// Every current record gets the fee, and each judges the record fee for itself, so one deal may be
// a record in one and not in another.
void BookIntoCareer(const TradeColumns& columns, const Player& player, int fee)
{
    for (ClubRecord* record : User().CurrentRecords()) {
        Money::Add(record->*columns.total, fee);
        // An equal fee does not replace the holder. Fee, avatar and name change together, so they
        // describe the same player.
        if (fee > record->*columns.recordFee) {
            record->*columns.recordFee = fee;
            record->*columns.recordAvatar = player._avatarID;
            record->*columns.recordName = player._playerName;
        }
    }
}

bool IsThisSeason(const TransferHistory& move)
{
    // A move made 219 days ago still counts; one made 220 days ago does not.
    return Today() - move.timeStamp < kDaysThatCountAsThisSeason;
}

} // namespace

void TransferMarket::AddToTransferHistory(Player& player, Date date, Club* from, Club* to, int fee)
{
    // Without a positive fee the career records and targets stay untouched, but the move still
    // enters the history below.
    if (fee > 0 && IsMyClub(from)) {
        BookIntoCareer(kSales, player, fee);
    } else if (fee > 0 && IsMyClub(to)) {
        BookIntoCareer(kSignings, player, fee);
        User().targets.OnSignPlayer(fee);
    }
    if (IsMyClub(to))
        Log::Info("Signed {0}, from {1} to {2}, fee {3}, £{4} a week", player._playerName,
                  from ? from->_clubName : "no club", to->_clubName,
                  fee == TransferHistory::kLoanFee ? std::string("none, on loan") : "£" + std::to_string(fee),
                  player.IsOnLoan() ? player._listedValue : player._wages);
    transferHistory.emplace_back().AddTransfer(player, date, from, to, fee);
}

void TransferMarket::AddToGlobalTransferHistory(Player& player, Date date, Club* from, Club* to, int fee)
{
    // A move without a joining club is left out before the rules of newsworthiness are asked.
    if (to && MarketRules::IsNewsworthy(from, to))
        globalTransferHistory.emplace_back().AddTransfer(player, date, from, to, fee);
}

bool TransferMarket::HasPlayerBeenSoldByUsThisSeason(const Player& player)
{
    // Clearing the history also makes this forget a sale, however recent it was.
    return std::ranges::any_of(transferHistory, [&](const TransferHistory& move) {
        return move.playerID == player._pID && IsMyClub(move.from) && IsThisSeason(move);
    });
}

int TransferMarket::GetNumPlayersBoughtByUsThisWindow()
{
    return CountIf(transferHistory,
                   [](const TransferHistory& move) { return IsMyClub(move.to) && IsThisSeason(move); });
}

bool TransferMarket::HasPlayerJoinedAClubRecently(const Player& player)
{
    // No date is checked: an entry counts as recent because UpdateGlobalTransferHistory drops the
    // old ones. A move that was not newsworthy was never entered, so it gives false here.
    return FindRow(globalTransferHistory, &TransferHistory::playerID, player._pID) != nullptr;
}

void TransferMarket::ClearTransferHistory()
{
    transferHistory.clear();
}

void TransferMarket::ClearGlobalTransferHistory()
{
    globalTransferHistory.clear();
}

void TransferMarket::UpdateGlobalTransferHistory()
{
    // A move exactly seven days old stays, and goes when the eighth day is reached.
    std::erase_if(globalTransferHistory,
                  [](const TransferHistory& move) { return Today() - move.timeStamp > kDaysInTheNews; });
}

TransferMarket::SeasonFees TransferMarket::GetSeasonFees()
{
    // The sums take in the whole list without regard to age, so they reach back to the last time
    // it was cleared.
    SeasonFees fees;
    for (const TransferHistory& move : transferHistory) {
        if (IsMyClub(move.from))
            Money::Add(fees.received, move.fee);
        else if (IsMyClub(move.to) && move.fee > 0)
            Money::Add(fees.paid, move.fee);
    }
    return fees;
}
