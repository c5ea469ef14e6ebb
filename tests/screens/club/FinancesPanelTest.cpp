#include "screens/club/FinancesPanel.h"

#include "game/clubs/finance/Ledger.h"

#include <gtest/gtest.h>

namespace {

TEST(FinancesPanel, WagesAreSetAgainstRevenueOnlyOnceThereIsSome)
{
    struct Case {
        int wages, otherWages, gate;
        const char* shown;
    };
    constexpr Case kCases[] = {
        {5'000'000, 2'000, 0, "–"},                // wages and no revenue: no share to speak of
        {0, 0, 0, "–"},                            // nothing yet at all
        {5'000'000, 0, 10'000'000, "50%"},         // half the revenue
        {6'000'000, 1'500'000, 5'000'000, "150%"}, // more than the club takes in
    };
    for (const Case& c : kCases) {
        Ledger books;
        books._netWageCosts = c.wages;
        books._netOtherWageCosts = c.otherWages;
        books._netGateIncome = c.gate;
        EXPECT_EQ(FinancesPanel::WageShareText(books), c.shown) << c.wages << " in wages against " << c.gate;
    }
}

} // namespace
