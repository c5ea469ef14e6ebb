#include "game/squad/market/RecordSnapshots.h"

#include "base/JsonIo.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Staff.h"

#include <algorithm>
#include <array>

namespace {

struct Tally {
    JsonKey name;
    int Ledger::*amount;
};

// In the order of the file.
constexpr Tally kTallies[] = {
    {"_lwCommercialIncome", &Ledger::_lwCommercialIncome},
    {"_lwCompetitionIncome", &Ledger::_lwCompetitionIncome},
    {"_lwMerchIncome", &Ledger::_lwMerchIncome},
    {"_lwSponsorshipIncome", &Ledger::_lwSponsorshipIncome},
    {"_twSponsorshipIncome", &Ledger::_twSponsorshipIncome},
    {"_lwTVIncome", &Ledger::_lwTVIncome},
    {"_twTVIncome", &Ledger::_twTVIncome},
    {"_lwGateIncome", &Ledger::_lwGateIncome},
    {"_lwTransferFeesIncome", &Ledger::_lwTransferFeesIncome},
    {"_lwOtherIncome", &Ledger::_lwOtherIncome},
    {"_twMerchIncome", &Ledger::_twMerchIncome},
    {"_twGateIncome", &Ledger::_twGateIncome},
    {"_homeGateReceiptsCollected", &Ledger::_homeGateReceiptsCollected},
    {"_awayGateReceiptsCollected", &Ledger::_awayGateReceiptsCollected},
    {"_neutralGateReceiptsCollected", &Ledger::_neutralGateReceiptsCollected},
    {"_netHomeGateReceiptsCollected", &Ledger::_netHomeGateReceiptsCollected},
    {"_netAwayGateReceiptsCollected", &Ledger::_netAwayGateReceiptsCollected},
    {"_netNeutralGateReceiptsCollected", &Ledger::_netNeutralGateReceiptsCollected},
    {"_twTransferFeesIncome", &Ledger::_twTransferFeesIncome},
    {"_twCompetitionIncome", &Ledger::_twCompetitionIncome},
    {"_twOtherIncome", &Ledger::_twOtherIncome},
    {"_netCommercialIncome", &Ledger::_netCommercialIncome},
    {"_netMerchIncome", &Ledger::_netMerchIncome},
    {"_netCompetitionIncome", &Ledger::_netCompetitionIncome},
    {"_netSponsorshipIncome", &Ledger::_netSponsorshipIncome},
    {"_netTVIncome", &Ledger::_netTVIncome},
    {"_netGateIncome", &Ledger::_netGateIncome},
    {"_seasonTotalTicketPrice", &Ledger::_seasonTotalTicketPrice},
    {"_netSeasonTotalTicketPrice", &Ledger::_netSeasonTotalTicketPrice},
    {"_netTransferFeesIncome", &Ledger::_netTransferFeesIncome},
    {"_netOtherIncome", &Ledger::_netOtherIncome},
    {"_lwDevCosts", &Ledger::_lwDevCosts},
    {"_lwTransferCosts", &Ledger::_lwTransferCosts},
    {"_lwAgentCosts", &Ledger::_lwAgentCosts},
    {"_lwWageCosts", &Ledger::_lwWageCosts},
    {"_lwWageFines", &Ledger::_lwWageFines},
    {"_lwOtherWageCosts", &Ledger::_lwOtherWageCosts},
    {"_lwOperatingCosts", &Ledger::_lwOperatingCosts},
    {"_twOperatingCosts", &Ledger::_twOperatingCosts},
    {"_lwStadCosts", &Ledger::_lwStadCosts},
    {"_lwCommercialCosts", &Ledger::_lwCommercialCosts},
    {"_lwTrainingCosts", &Ledger::_lwTrainingCosts},
    {"_lwAcademyCosts", &Ledger::_lwAcademyCosts},
    {"_twDevCosts", &Ledger::_twDevCosts},
    {"_twTransferCosts", &Ledger::_twTransferCosts},
    {"_twAgentCosts", &Ledger::_twAgentCosts},
    {"_netDevCosts", &Ledger::_netDevCosts},
    {"_netTransferCosts", &Ledger::_netTransferCosts},
    {"_netAgentCosts", &Ledger::_netAgentCosts},
    {"_netWageCosts", &Ledger::_netWageCosts},
    {"_netOtherWageCosts", &Ledger::_netOtherWageCosts},
    {"_netOperatingCosts", &Ledger::_netOperatingCosts},
    {"_netStadCosts", &Ledger::_netStadCosts},
    {"_netCommercialCosts", &Ledger::_netCommercialCosts},
    {"_netTrainingCosts", &Ledger::_netTrainingCosts},
    {"_netAcademyCosts", &Ledger::_netAcademyCosts},
    {"_witheldWages", &Ledger::_witheldWages},
    {"_witheldTransfer", &Ledger::_witheldTransfer},
    {"_netWageChanges", &Ledger::_netWageChanges},
    {"_lastYearsTVRevenue", &Ledger::_lastYearsTVRevenue},
    {"_lastYearsSponsorshipRevenue", &Ledger::_lastYearsSponsorshipRevenue},
    {"_lastYearsGateReceipts", &Ledger::_lastYearsGateReceipts},
    {"_lastYearsMerchandiseRevenue", &Ledger::_lastYearsMerchandiseRevenue},
    {"_lastYearsCommercialSalesRevenue", &Ledger::_lastYearsCommercialSalesRevenue},
    {"_lastYearsCompetitionIncome", &Ledger::_lastYearsCompetitionIncome},
    {"_lastYearsRevenue", &Ledger::_lastYearsRevenue},
    {"_lastYearsNet", &Ledger::_lastYearsNet},
    {"_additionalBudgetFromFunds", &Ledger::_additionalBudgetFromFunds},
    {"_seasonTicketSales", &Ledger::_seasonTicketSales},
    {"_twInterestCharged", &Ledger::_twInterestCharged},
    {"_lwInterestCharged", &Ledger::_lwInterestCharged},
    {"_netInterestCharged", &Ledger::_netInterestCharged},
    {"_directorSalary", &Ledger::_directorSalary},
    {"_lwLoansRecieved", &Ledger::_lwLoansRecieved},
    {"_twLoansRecieved", &Ledger::_twLoansRecieved},
    {"_lwLoanRepayements", &Ledger::_lwLoanRepayements},
    {"_twLoanRepayements", &Ledger::_twLoanRepayements},
    {"_netLoanRepayements", &Ledger::_netLoanRepayements},
    {"_netLoansRecieved", &Ledger::_netLoansRecieved},
};

template <std::size_t Size>
void Slots(JsonIo& io, JsonKey name, std::array<int, Size>& slots)
{
    // A club's snapshot is written for each club that searches, and its lists need not each take memory of their own.
    thread_local std::vector<int> list;
    list.assign(slots.begin(), slots.end());
    io.Member(name, list);
    list.resize(Size);
    std::ranges::copy(list, slots.begin());
}

void DateAsText(JsonIo& io, JsonKey name, Date& date)
{
    std::string text = date.IsSet() ? date.ToShortString() : "";
    io.Member(name, text);
    date = Date::Parse(text).value_or(Date());
}

struct LedgerSnapshot {
    Ledger& ledger;

    void Fields(JsonIo& io);
};

void LedgerSnapshot::Fields(JsonIo& io)
{
    io.TypeName("FinanceController");
    io.Member("_wageBudget", ledger._wageBudget);
    Slots(io, "_sponsorshipIds", ledger._sponsorshipIds);
    Slots(io, "_sponsorshipExpiryYears", ledger._sponsorshipExpiryYears);
    Slots(io, "_sponsorshipRevenueWeekly", ledger._sponsorshipRevenueWeekly);
    io.Member("_payHitSeasonTargetBonus", ledger._payHitSeasonTargetBonus);
    Slots(io, "_stadiumAdvertisingIds", ledger._stadiumAdvertisingIds);
    Slots(io, "_stadiumAdvertisingRevenue", ledger._stadiumAdvertisingRevenue);
    io.Member("_remainingStadiumAdvertisingOffers", ledger._remainingStadiumAdvertisingOffers);
    io.Member("_remainingStadiumNamingRightsOffers", ledger._remainingStadiumNamingRightsOffers);
    io.Member("_remainingStadiumScoreboardPartnerOffers", ledger._remainingStadiumScoreboardPartnerOffers);
    io.Member("_remainingStadiumDigitalPartnerOffers", ledger._remainingStadiumDigitalPartnerOffers);
    io.Member("_financialHealth", ledger._financialHealth);
    io.Member("_balance", ledger._balance);
    io.Member("_devBudget", ledger._devBudget);
    io.Member("_initialTransferBudget", ledger._initialTransferBudget);
    io.Member("_transferBudget", ledger._transferBudget);
    io.Member("_tvMoney", ledger._tvMoney);
    io.Member("_supplementaryMoney", ledger._supplementaryMoney);
    for (const Tally& tally : kTallies)
        io.Member(tally.name, ledger.*tally.amount);
}

} // namespace

void ClubSnapshot::Fields(JsonIo& io)
{
    if (io.IsReading())
        record = std::make_shared<Club>();
    Club& club = *record;
    LedgerSnapshot finances{club.Finances()};
    io.TypeName("Club");
    io.Member("_financeController", finances);
    io.Member("_clubID", club._clubID);
    io.Member("_clubName", club._clubName);
    io.Member("_countryID", club._countryID);
    io.Member("_tier", club._tier);
    io.Member("_lastTier", club._lastTier);
    io.Member("_ground", club._ground);
    io.Member("_boardStyle", club._boardStyle);
    io.Member("_boardType", club._boardType);
    io.Member("_playingStyle", club._playingStyle);
    io.Member("_stadiumLevel", club._stadiumLevel);
    io.Member("_facilitiesLevel", club._facilitiesLevel);
    io.Member("_trainingLevel", club._trainingLevel);
    io.Member("_youthLevel", club._youthLevel);
    io.Member("_fitnessLevel", club._fitnessLevel);
    io.Member("_medicalLevel", club._medicalLevel);
    io.Member("_kitStyle", club._kitStyle);
    io.Member("_color1", club._color1);
    io.Member("_color2", club._color2);
    io.Member("_color3", club._color3);
    io.Member("_fanbase", club._fanbase);
    io.Member("_expectedRank", club._expectedRank);
    io.Member("_oldRank", club._oldRank);
    io.Member("_lastSeasonRank", club._lastSeasonRank);
}

void StaffSnapshot::Fields(JsonIo& io)
{
    // Works on a copy, because some members are written in another form than the one he holds them in.
    Staff staff = io.IsReading() ? Staff() : *record;
    int contractEnd = staff._contractEndDate.IsSet() ? staff._contractEndDate.Year() : 0;
    staff.preferredPlayStyle = staff._preferredPlaystyle();
    io.TypeName("Staff");
    io.Member("_countryID", staff._countryID);
    DateAsText(io, "_contractStart", staff._contractStartDate);
    io.Member("_contractEnd", contractEnd);
    io.Member("_wontRenew", staff._wontRenew);
    io.Member("_retiring", staff._retiring);
    io.Member("_staffID", staff._staffID);
    io.Member("_name", staff._name);
    DateAsText(io, "_dateOfBirth", staff._dateOfBirth);
    io.Member("_position", staff._position);
    io.Member("_clubID", staff._clubID);
    io.Member("_wage", staff._wage);
    io.Member("_personality", staff._personality);
    io.Member("_preferredFormation", staff._preferredFormation);
    io.Member("_preferredPlaystyle", staff.preferredPlayStyle);
    io.Member("_mentality", staff._mentality);
    io.Member("_tactic", staff._tactic);
    io.Member("_rating", staff._rating);
    io.Member("_avatarID", staff._avatarID);
    io.Member("_morale", staff._morale);
    io.Member("_lastClub", staff._lastClub);
    io.Member("_selection", staff._selection);
    io.Member("_attribute1", staff._attribute1);
    io.Member("_attribute2", staff._attribute2);
    io.Member("_attribute3", staff._attribute3);
    io.Member("_attribute4", staff._attribute4);
    io.Member("_attribute5", staff._attribute5);
    if (!io.IsReading())
        return;
    io.Require(staff._position >= StaffType::Manager && staff._position <= StaffType::Max, "_position");
    io.Require(contractEnd >= 0 && contractEnd <= 9999, "_contractEnd");
    staff._contractEndDate = contractEnd > 0 ? Date(contractEnd, 6, 30) : Date();
    record = std::make_shared<Staff>(std::move(staff));
}
