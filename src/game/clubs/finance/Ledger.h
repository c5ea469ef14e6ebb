#pragma once

#include "game/clubs/finance/SponsorshipType.h"

#include <array>

class RecordIo;
class RecordWriter;

/// The saved figures of one club's books, and the plain sums over them. It needs no club and no world.
///
/// Money is booked into a "this week" tally (`_tw`). Closing the week moves it to "last week" (`_lw`), adds it to the
/// season's total (`_net`) and applies it to the balance. Wages are weekly; budgets are annual.
struct Ledger {
    static constexpr int kSponsorshipSlots = 6;
    static constexpr int kAdvertisingBoards = 8;
    static constexpr int kAdvertisingSlots = 10; ///< The boards, then the scoreboard and the digital partner.
    static constexpr int kBalanceLimit = 999'999'999;

    int _financialHealth = 0; ///< 1 (best) to 5 (worst), graded at each season's end.
    int _balance = 0;
    int _wageBudget = 0;     ///< As the board set it for the season.
    int _netWageChanges = 0; ///< What has been moved into or out of the wage budget since.
    int _initialTransferBudget = 0;
    int _transferBudget = 0;
    int _witheldTransfer = 0; ///< Set aside for deals that are not yet closed.
    int _devBudget = 0;
    int _witheldWages = 0;
    float _tvMoney = 0;            ///< Per season, paid weekly.
    float _supplementaryMoney = 0; ///< The parachute payment per season, paid weekly.
    int _directorSalary = 0;
    int _additionalBudgetFromFunds = 0;
    int _seasonTicketSales = 0;
    bool _payHitSeasonTargetBonus = false;

    // Income.
    int _lwCommercialIncome = 0, _netCommercialIncome = 0;
    int _twCompetitionIncome = 0, _lwCompetitionIncome = 0, _netCompetitionIncome = 0;
    int _twMerchIncome = 0, _lwMerchIncome = 0, _netMerchIncome = 0;
    int _twSponsorshipIncome = 0, _lwSponsorshipIncome = 0, _netSponsorshipIncome = 0;
    int _twTVIncome = 0, _lwTVIncome = 0, _netTVIncome = 0;
    int _twGateIncome = 0, _lwGateIncome = 0, _netGateIncome = 0;
    int _twTransferFeesIncome = 0, _lwTransferFeesIncome = 0, _netTransferFeesIncome = 0;
    int _twOtherIncome = 0, _lwOtherIncome = 0, _netOtherIncome = 0;
    int _twLoansRecieved = 0, _lwLoansRecieved = 0, _netLoansRecieved = 0;

    // Costs.
    int _twDevCosts = 0, _lwDevCosts = 0, _netDevCosts = 0;
    int _twTransferCosts = 0, _lwTransferCosts = 0, _netTransferCosts = 0;
    int _twAgentCosts = 0, _lwAgentCosts = 0, _netAgentCosts = 0;
    int _lwWageCosts = 0, _netWageCosts = 0;
    int _lwWageFines = 0; ///< Comes off the next week's wages.
    int _lwOtherWageCosts = 0, _netOtherWageCosts = 0;
    int _twOperatingCosts = 0, _lwOperatingCosts = 0, _netOperatingCosts = 0;
    int _lwStadCosts = 0, _netStadCosts = 0;
    int _lwCommercialCosts = 0, _netCommercialCosts = 0;
    int _lwTrainingCosts = 0, _netTrainingCosts = 0;
    int _lwAcademyCosts = 0, _netAcademyCosts = 0;
    int _twInterestCharged = 0, _lwInterestCharged = 0, _netInterestCharged = 0;
    int _twLoanRepayements = 0, _lwLoanRepayements = 0, _netLoanRepayements = 0;

    // Matches that earned a gate (whole, shared, at a neutral ground) and the sum of their ticket prices.
    int _homeGateReceiptsCollected = 0, _netHomeGateReceiptsCollected = 0;
    int _awayGateReceiptsCollected = 0, _netAwayGateReceiptsCollected = 0;
    int _neutralGateReceiptsCollected = 0, _netNeutralGateReceiptsCollected = 0;
    int _seasonTotalTicketPrice = 0, _netSeasonTotalTicketPrice = 0;

    // Sponsors, by `SponsorshipType`. A deal ends on 30 June of its year; naming rights store the whole deal's value.
    std::array<int, kSponsorshipSlots> _sponsorshipIds{-1, -1, -1, -1, -1, -1};
    std::array<int, kSponsorshipSlots> _sponsorshipExpiryYears{-1, -1, -1, -1, -1, -1};
    std::array<int, kSponsorshipSlots> _sponsorshipRevenueWeekly{};

    // Advertisers, with what each paid for the rest of the season, and the offers still to come.
    std::array<int, kAdvertisingSlots> _stadiumAdvertisingIds{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::array<int, kAdvertisingSlots> _stadiumAdvertisingRevenue{};
    int _remainingStadiumAdvertisingOffers = 0;
    int _remainingStadiumNamingRightsOffers = 0;
    int _remainingStadiumScoreboardPartnerOffers = 0;
    int _remainingStadiumDigitalPartnerOffers = 0;

    int _lastYearsTVRevenue = 0;
    int _lastYearsSponsorshipRevenue = 0;
    int _lastYearsGateReceipts = 0;
    int _lastYearsMerchandiseRevenue = 0;
    int _lastYearsCommercialSalesRevenue = 0;
    int _lastYearsCompetitionIncome = 0;
    int _lastYearsRevenue = 0;
    int _lastYearsNet = 0;

    /// The 514-byte block inside a club's record.
    void Fields(RecordIo& io);
    void Fields(RecordWriter& io);
    bool operator==(const Ledger&) const = default;

    /// Adds to the balance, which stays within `kBalanceLimit` either way.
    void UpdateBalance(int amount);

    int GetAnnualRevenue() const;
    int GetAnnualIncome() const; ///< Revenue and loans received.
    int GetAnnualCosts() const;
    int GetAnnualOutgoings() const; ///< Costs and loan repayments.
    int GetAnnualNet() const;       ///< Revenue less costs; loans do not count.
    int GetLastWeekIncome() const;
    int GetLastWeekOutgoings() const;
    int GetLastWeekNet() const;
    int GetCurrentWeekPendingIncome() const;
    int GetCurrentWeekPendingOutgoing() const;
    int GetCurrentWeekPending() const;
    int GetTransferIncome() const;
    int GetTransferOutgoings() const;
    int GetTransferProfitLoss() const;
    /// The season's wages as a percentage of its revenue.
    int GetFinancialFairPlay() const;

    /// The home, away and neutral games of this season whose gate has been collected.
    int GetGamesWithGate() const;
    float GetGateReceiptsPerGame() const;
    float GetMerchRevenuePerGame() const;
    float GetAverageTicketPrice() const;

    int GetTotalWageBudget() const;
    int GetWeeklyWageBudget() const;
    int GetInitialWageBudget() const { return _wageBudget; }
    int GetInitialWeeklyWageBudget() const;
    int GetRemainingTransferBudget(bool excludeWitheld) const;

protected:
    /// Last week's income without loans.
    int LastWeekRevenue() const;
    /// Fees, agents and building work of the season, this week's included.
    int TransferBudgetSpent() const;
    /// Moves this week's income to last week and into the season's totals.
    void RollOverIncome();
    void RollOverCosts();
    void ArchiveSeason();
    void ClearSeason();

private:
    template <class Io>
    void FieldsOf(Io& io);
    float PerGame(int seasonTotal) const;
};
