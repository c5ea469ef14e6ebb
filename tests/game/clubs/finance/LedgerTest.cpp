/*
 * Checks the ledger's saved byte layout, the sums it derives from its tallies, and how money
 * arithmetic behaves near the limits of int. The layout and sum tests share one trick: a block is
 * written in which the four-byte fields hold their own offsets, then read into a Ledger. A field's
 * value therefore tells where it was loaded from, and an expected sum can be written as a list of
 * offsets.
 */
#include "game/clubs/finance/Ledger.h"

#include "base/RecordIo.h"
#include "game/clubs/finance/Money.h"

#include <gmock/gmock.h>

#include <limits>

namespace {

/// A finance block in which every four-byte field holds its own offset.
Bytes BlockOfOffsets()
{
    ByteWriter block;
    // The health byte takes offset 0, so the four-byte fields that follow start at 1 and are not
    // aligned.
    block.Write<int8_t>(4);
    for (int offset = 1; offset < 289; offset += 4) {
        if (offset == 21 || offset == 25)
            block.Write<float>(offset);
        else
            block.Write<int32_t>(offset);
    }
    // A one-byte flag at 289, after the 72 fields that end there, moves the next run to 290. Its
    // 56 fields bring the block to 514 bytes.
    block.Write<uint8_t>(1);
    for (int offset = 290; offset < 514; offset += 4)
        block.Write<int32_t>(offset);
    return block.Release();
}

Ledger LedgerOfOffsets()
{
    Ledger ledger;
    // The return value is the number of bytes read, so 514 shows that the whole block was
    // consumed.
    EXPECT_EQ(Deserialize(ledger, BlockOfOffsets()), 514u);
    return ledger;
}

} // namespace

TEST(Ledger, KeepsItsSavedLayout)
{
    constexpr std::pair<int Ledger::*, int> kOffsets[] = {
        {&Ledger::_balance, 1},
        {&Ledger::_devBudget, 9},
        {&Ledger::_transferBudget, 17},
        {&Ledger::_twSponsorshipIncome, 45},
        {&Ledger::_twTVIncome, 53},
        {&Ledger::_netNeutralGateReceiptsCollected, 97},
        {&Ledger::_seasonTotalTicketPrice, 137},
        {&Ledger::_lwWageFines, 169},
        {&Ledger::_twOperatingCosts, 181},
        {&Ledger::_witheldWages, 253},
        {&Ledger::_netWageChanges, 261},
        {&Ledger::_lastYearsCompetitionIncome, 285},
        {&Ledger::_remainingStadiumAdvertisingOffers, 442},
        {&Ledger::_lastYearsNet, 462},
        {&Ledger::_directorSalary, 486},
        {&Ledger::_netLoansRecieved, 510},
    };
    Ledger ledger = LedgerOfOffsets();
    for (const auto& [field, offset] : kOffsets)
        EXPECT_EQ(ledger.*field, offset);
    EXPECT_EQ(ledger._financialHealth, 4);
    EXPECT_EQ(ledger._tvMoney, 21);
    EXPECT_EQ(ledger._supplementaryMoney, 25);
    EXPECT_TRUE(ledger._payHitSeasonTargetBonus);
    EXPECT_EQ(ledger._sponsorshipIds[0], 290);
    EXPECT_EQ(ledger._sponsorshipExpiryYears[0], 314);
    EXPECT_EQ(ledger._sponsorshipRevenueWeekly[5], 358);
    EXPECT_EQ(ledger._stadiumAdvertisingIds[0], 362);
    EXPECT_EQ(ledger._stadiumAdvertisingRevenue[9], 438);
    // Writing the ledger back must give the same bytes, which also covers the fields not named
    // above.
    EXPECT_EQ(Serialize(ledger), BlockOfOffsets());
}

TEST(Ledger, RefusesADamagedBlock)
{
    Ledger ledger;
    Bytes block = BlockOfOffsets();
    // One byte short of the full 514 must throw rather than leave the last field half read.
    EXPECT_THROW(Deserialize(ledger, ByteSpan(block).first(513)), ReadError);
    block[0] = 0xFF; // A health of -1 would divide the operating costs by zero.
    EXPECT_THROW(Deserialize(ledger, block), ReadError);
}

TEST(Ledger, EachSumCountsItsOwnTallies)
{
    const Ledger ledger = LedgerOfOffsets();
    const int revenue = 113 + 117 + 121 + 125 + 129 + 133 + 145 + 149;
    const int costs = 213 + 217 + 221 + 225 + 229 + 233 + 237 + 241 + 245 + 249 + 482;
    EXPECT_EQ(ledger.GetAnnualNet(), revenue - costs);
    // The loans at 510 count as income here but are left out of the annual net, as is the 506 in
    // the outgoings.
    EXPECT_EQ(ledger.GetAnnualIncome(), revenue + 510);
    EXPECT_EQ(ledger.GetAnnualOutgoings(), costs + 506);
    EXPECT_EQ(ledger.GetLastWeekIncome(), 29 + 33 + 37 + 41 + 49 + 57 + 61 + 65 + 490);
    EXPECT_EQ(ledger.GetLastWeekOutgoings(), 153 + 157 + 161 + 165 + 173 + 177 + 185 + 189 + 193 + 197 + 478 + 498);
    EXPECT_EQ(ledger.GetCurrentWeekPendingIncome(), 45 + 53 + 69 + 73 + 101 + 105 + 109 + 494);
    EXPECT_EQ(ledger.GetCurrentWeekPendingOutgoing(), 181 + 201 + 205 + 209 + 474 + 502);
    // Joins the season's tallies (145, 217, 221) with this week's pending ones (101, 205, 209), so
    // a deal counts before the week is closed.
    EXPECT_EQ(ledger.GetTransferProfitLoss(), 145 + 101 - (205 + 209 + 217 + 221));
    EXPECT_EQ(ledger.GetRemainingTransferBudget(true), 17 - (201 + 205 + 209 + 213 + 217 + 221) - 257);
}

TEST(Ledger, HugeSumsStopAtTheLimitInsteadOfWrapping)
{
    Ledger ledger;
    ledger._balance = 900'000'000;
    // The true sum, 2,900,000,000, does not fit in an int, so the cap must be applied before the
    // result is narrowed.
    ledger.UpdateBalance(2'000'000'000);
    EXPECT_EQ(ledger._balance, 999'999'999);
    ledger._netGateIncome = ledger._netOtherIncome = 2'000'000'000;
    // The two incomes make 4,000,000,000, which would wrap to -294,967,296 in 32 bits.
    EXPECT_GT(ledger.GetAnnualNet(), 2'000'000'000);
}

TEST(Ledger, RunningTalliesStopAtTheEndsOfTheirRange)
{
    constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
    int career = kMost - 1;
    Money::Add(career, 90'000'000);
    EXPECT_EQ(career, kMost);
    // Reaching the top loses the excess for good: taking kMost away again leaves 0, not the
    // 89,999,999 that exact arithmetic would give.
    Money::Add(career, -kMost);
    EXPECT_EQ(career, 0);
    int debt = kLeast + 1;
    Money::Take(debt, 5);
    EXPECT_EQ(debt, kLeast);
}
