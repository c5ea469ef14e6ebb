/*
 * Passes a ledger's fields to a record object one by one, in the fixed order that makes up the
 * saved layout. Both overloads of Fields run the same template, so the two record types cannot
 * drift apart in order or width. Checks on the few values that have limits follow the last field.
 * The order is not that of the struct, and moving or inserting a line shifts the fields after it.
 */
#include "base/RecordIo.h"
#include "game/clubs/finance/Ledger.h"

#include <algorithm>
#include <cmath>

void Ledger::Fields(RecordIo& io)
{
    FieldsOf(io);
}

void Ledger::Fields(RecordWriter& io)
{
    FieldsOf(io);
}

// One byte each for the health grade and the flag, and four for each of 128 other values (90
// single fields and 38 array slots), make 2 + 512 = 514 bytes. A field added to the struct is not
// stored until it has a line here.
template <class Io>
void Ledger::FieldsOf(Io& io)
{
    // Takes the array and its elements by reference, so that a record object can fill them in
    // place. No count is stored: the length is the array's own, so changing a slot constant
    // changes the size of the block.
    const auto slots = [&](auto& values) {
        for (int& value : values)
            io.I32(value);
    };

    io.I8(_financialHealth);
    io.I32(_balance);
    io.I32(_wageBudget);
    io.I32(_devBudget);
    io.I32(_initialTransferBudget);
    io.I32(_transferBudget);
    io.F32(_tvMoney);
    io.F32(_supplementaryMoney);
    io.I32(_lwCommercialIncome);
    io.I32(_lwCompetitionIncome);
    io.I32(_lwMerchIncome);
    io.I32(_lwSponsorshipIncome);
    io.I32(_twSponsorshipIncome);
    io.I32(_lwTVIncome);
    io.I32(_twTVIncome);
    io.I32(_lwGateIncome);
    io.I32(_lwTransferFeesIncome);
    io.I32(_lwOtherIncome);
    io.I32(_twMerchIncome);
    io.I32(_twGateIncome);
    io.I32(_homeGateReceiptsCollected);
    io.I32(_awayGateReceiptsCollected);
    io.I32(_neutralGateReceiptsCollected);
    io.I32(_netHomeGateReceiptsCollected);
    io.I32(_netAwayGateReceiptsCollected);
    io.I32(_netNeutralGateReceiptsCollected);
    io.I32(_twTransferFeesIncome);
    io.I32(_twCompetitionIncome);
    io.I32(_twOtherIncome);
    io.I32(_netCommercialIncome);
    io.I32(_netMerchIncome);
    io.I32(_netCompetitionIncome);
    io.I32(_netSponsorshipIncome);
    io.I32(_netTVIncome);
    io.I32(_netGateIncome);
    io.I32(_seasonTotalTicketPrice);
    io.I32(_netSeasonTotalTicketPrice);
    io.I32(_netTransferFeesIncome);
    io.I32(_netOtherIncome);
    io.I32(_lwDevCosts);
    io.I32(_lwTransferCosts);
    io.I32(_lwAgentCosts);
    io.I32(_lwWageCosts);
    io.I32(_lwWageFines);
    io.I32(_lwOtherWageCosts);
    io.I32(_lwOperatingCosts);
    io.I32(_twOperatingCosts);
    io.I32(_lwStadCosts);
    io.I32(_lwCommercialCosts);
    io.I32(_lwTrainingCosts);
    io.I32(_lwAcademyCosts);
    io.I32(_twDevCosts);
    io.I32(_twTransferCosts);
    io.I32(_twAgentCosts);
    io.I32(_netDevCosts);
    io.I32(_netTransferCosts);
    io.I32(_netAgentCosts);
    io.I32(_netWageCosts);
    io.I32(_netOtherWageCosts);
    io.I32(_netOperatingCosts);
    io.I32(_netStadCosts);
    io.I32(_netCommercialCosts);
    io.I32(_netTrainingCosts);
    io.I32(_netAcademyCosts);
    io.I32(_witheldWages);
    io.I32(_witheldTransfer);
    io.I32(_netWageChanges);
    io.I32(_lastYearsTVRevenue);
    io.I32(_lastYearsSponsorshipRevenue);
    io.I32(_lastYearsGateReceipts);
    io.I32(_lastYearsMerchandiseRevenue);
    io.I32(_lastYearsCommercialSalesRevenue);
    io.I32(_lastYearsCompetitionIncome);
    io.Bool(_payHitSeasonTargetBonus);
    slots(_sponsorshipIds);
    slots(_sponsorshipExpiryYears);
    slots(_sponsorshipRevenueWeekly);
    slots(_stadiumAdvertisingIds);
    slots(_stadiumAdvertisingRevenue);
    io.I32(_remainingStadiumAdvertisingOffers);
    io.I32(_remainingStadiumNamingRightsOffers);
    io.I32(_remainingStadiumScoreboardPartnerOffers);
    io.I32(_remainingStadiumDigitalPartnerOffers);
    io.I32(_lastYearsRevenue);
    io.I32(_lastYearsNet);
    io.I32(_additionalBudgetFromFunds);
    io.I32(_seasonTicketSales);
    io.I32(_twInterestCharged);
    io.I32(_lwInterestCharged);
    io.I32(_netInterestCharged);
    io.I32(_directorSalary);
    io.I32(_lwLoansRecieved);
    io.I32(_twLoansRecieved);
    io.I32(_lwLoanRepayements);
    io.I32(_twLoanRepayements);
    io.I32(_netLoanRepayements);
    io.I32(_netLoansRecieved);

    // 0 is allowed besides the grades 1 to 5, because a new ledger holds it until its first
    // grading.
    io.Require(_financialHealth >= 0 && _financialHealth <= 5, "financial health");
    io.Require(std::isfinite(_tvMoney) && std::isfinite(_supplementaryMoney), "television money");
    // There is no lower bound, as an empty slot holds -1.
    io.Require(std::ranges::all_of(_sponsorshipExpiryYears, [](int year) { return year <= 9999; }), "sponsorship year");
}
