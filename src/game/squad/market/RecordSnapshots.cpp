#include "game/squad/market/RecordSnapshots.h"

#include "base/JsonIo.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Staff.h"

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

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

namespace {

// A club's own members in its snapshot, in the order of the file, after its finances.
constexpr JsonKey kClubMemberNames[] = {
    "_clubID",     "_clubName",     "_countryID",    "_tier",         "_lastTier",        "_ground",
    "_boardStyle", "_boardType",    "_playingStyle", "_stadiumLevel", "_facilitiesLevel", "_trainingLevel",
    "_youthLevel", "_fitnessLevel", "_medicalLevel", "_kitStyle",     "_color1",          "_color2",
    "_color3",     "_fanbase",      "_expectedRank", "_oldRank",      "_lastSeasonRank",
};

template <class C>
auto ClubMembers(C& club)
{
    return std::tie(club._clubID, club._clubName, club._countryID, club._tier, club._lastTier, club._ground,
                    club._boardStyle, club._boardType, club._playingStyle, club._stadiumLevel, club._facilitiesLevel,
                    club._trainingLevel, club._youthLevel, club._fitnessLevel, club._medicalLevel, club._kitStyle,
                    club._color1, club._color2, club._color3, club._fanbase, club._expectedRank, club._oldRank,
                    club._lastSeasonRank);
}

using ClubMemberValues = decltype(std::apply([](const auto&... member) { return std::tuple(member...); },
                                             ClubMembers(std::declval<const Club&>())));
static_assert(std::tuple_size_v<ClubMemberValues> == std::size(kClubMemberNames));

/// What a snapshot was written from, and its text. Its finances are the ledger alone, whose every member is compared.
struct KeptSnapshot {
    Ledger ledger;
    ClubMemberValues members;
    std::string text;
    bool asked = true;

    bool IsOf(const Club& club) const
    {
        return ledger == static_cast<const Ledger&>(club.Finances()) && members == ClubMembers(club);
    }
};

thread_local std::unordered_map<const Club*, KeptSnapshot> t_keptSnapshots;

} // namespace

void ClubSnapshot::Fields(JsonIo& io)
{
    if (io.IsReading())
        record = std::make_shared<Club>();
    Club& club = *record;
    LedgerSnapshot finances{club.Finances()};
    io.TypeName("Club");
    io.Member("_financeController", finances);
    std::apply(
        [&](auto&... member) {
            std::size_t name = 0;
            (io.Member(kClubMemberNames[name++], member), ...);
        },
        ClubMembers(club));
}

std::string_view ClubSnapshot::TextOf(Club& club)
{
    // Members compare equal only where they are written alike: a real is written by its bits but for nought and
    // minus nought, which are both left out.
    auto [kept, isNew] = t_keptSnapshots.try_emplace(&club);
    KeptSnapshot& snapshot = kept->second;
    snapshot.asked = true;
    if (isNew || !snapshot.IsOf(club)) {
        snapshot.ledger = club.Finances();
        snapshot.members = ClubMembers(std::as_const(club));
        ClubSnapshot writer{Borrow(&club)};
        JsonIo::WriteValue(writer, snapshot.text);
    }
    return snapshot.text;
}

void ClubSnapshot::ForgetUnused()
{
    for (auto kept = t_keptSnapshots.begin(); kept != t_keptSnapshots.end();)
        kept = std::exchange(kept->second.asked, false) ? std::next(kept) : t_keptSnapshots.erase(kept);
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
