/*
 * Turns clubs and staff into JSON snapshots and back, and keeps the text of clubs' snapshots so
 * that only changed members are written again. ClubSnapshot::Fields serves reading and writing
 * alike, taking the books from kLedgerMembers and then the club's own members, and notes where the
 * pieces end when given a layout. TextOf compares a club with the values its kept text came from,
 * and returns that text, or has Rewrite splice in what differs. This holds only while the tables,
 * Fields and Rewrite go through the members in one order.
 */
#include "game/squad/market/RecordSnapshots.h"

#include "base/JsonIo.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Staff.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <variant>

namespace {

using LedgerField =
    std::variant<int Ledger::*, float Ledger::*, bool Ledger::*, std::array<int, Ledger::kSponsorshipSlots> Ledger::*,
                 std::array<int, Ledger::kAdvertisingSlots> Ledger::*>;

// Pairs a name in the JSON with a pointer to the member, so that one table serves for reading,
// writing and comparing. The place in the table is also the index into bookEnds. A name changed
// here no longer matches snapshots written under the old one.
struct LedgerMember {
    JsonKey name;
    LedgerField field;
};

// The members of a club's books in its snapshot, in the order of the file.
constexpr LedgerMember kLedgerMembers[] = {
    {"_wageBudget", &Ledger::_wageBudget},
    {"_sponsorshipIds", &Ledger::_sponsorshipIds},
    {"_sponsorshipExpiryYears", &Ledger::_sponsorshipExpiryYears},
    {"_sponsorshipRevenueWeekly", &Ledger::_sponsorshipRevenueWeekly},
    {"_payHitSeasonTargetBonus", &Ledger::_payHitSeasonTargetBonus},
    {"_stadiumAdvertisingIds", &Ledger::_stadiumAdvertisingIds},
    {"_stadiumAdvertisingRevenue", &Ledger::_stadiumAdvertisingRevenue},
    {"_remainingStadiumAdvertisingOffers", &Ledger::_remainingStadiumAdvertisingOffers},
    {"_remainingStadiumNamingRightsOffers", &Ledger::_remainingStadiumNamingRightsOffers},
    {"_remainingStadiumScoreboardPartnerOffers", &Ledger::_remainingStadiumScoreboardPartnerOffers},
    {"_remainingStadiumDigitalPartnerOffers", &Ledger::_remainingStadiumDigitalPartnerOffers},
    {"_financialHealth", &Ledger::_financialHealth},
    {"_balance", &Ledger::_balance},
    {"_devBudget", &Ledger::_devBudget},
    {"_initialTransferBudget", &Ledger::_initialTransferBudget},
    {"_transferBudget", &Ledger::_transferBudget},
    {"_tvMoney", &Ledger::_tvMoney},
    {"_supplementaryMoney", &Ledger::_supplementaryMoney},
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
    // The list still holds the values of the last call on this thread, so it is filled anew before
    // use.
    list.assign(slots.begin(), slots.end());
    io.Member(name, list);
    // A list read from a file may have another length. Cutting or padding it with zeros keeps the
    // copy within the array: for three slots, 7 and 9 become 7, 9 and 0.
    list.resize(Size);
    std::ranges::copy(list, slots.begin());
}

// Text that cannot be parsed leaves the date unset. The date is parsed back from its text when
// writing too, so the caller's date is replaced either way; StaffSnapshot::Fields passes dates of
// its own copy for that reason.
void DateAsText(JsonIo& io, JsonKey name, Date& date)
{
    std::string text = date.IsSet() ? date.ToShortString() : "";
    io.Member(name, text);
    date = Date::Parse(text).value_or(Date());
}

void LedgerMemberField(JsonIo& io, const LedgerMember& member, Ledger& ledger)
{
    std::visit(
        [&](auto field) {
            auto& value = ledger.*field;
            // Only the arrays have a size, so this sends them through Slots and plain numbers and
            // flags straight to the writer.
            if constexpr (requires { value.size(); })
                Slots(io, member.name, value);
            else
                io.Member(member.name, value);
        },
        member.field);
}

/// Whether a member would be written alike from both: a real is written by its bits, but for nought and minus
/// nought, which compare equal and are both left out.
bool IsSameIn(const LedgerMember& member, const Ledger& one, const Ledger& other)
{
    return std::visit([&](auto field) { return one.*field == other.*field; }, member.field);
}

} // namespace

/// A club's own members in its snapshot, after its books.
constexpr std::size_t kClubMemberCount = 23;

/// Where the pieces of a club's snapshot end in its text: the opening up to the first member of the books, each
/// member of the books (an empty piece for one left out), the books' close, and each of the club's own members, after
/// which only the club's close follows.
struct SnapshotLayout {
    // Offsets count from the start of the text. A piece begins where the one before it ends, so
    // the ends are enough to find it.
    uint32_t booksBegin = 0;
    std::array<uint32_t, std::size(kLedgerMembers)> bookEnds{};
    uint32_t clubBegin = 0;
    std::array<uint32_t, kClubMemberCount> clubEnds{};
};

namespace {

struct LedgerSnapshot {
    Ledger& ledger;
    SnapshotLayout* layout;

    void Fields(JsonIo& io);
};

void LedgerSnapshot::Fields(JsonIo& io)
{
    io.TypeName("FinanceController");
    if (layout)
        layout->booksBegin = static_cast<uint32_t>(io.WrittenSize());
    for (std::size_t member = 0; member < std::size(kLedgerMembers); ++member) {
        LedgerMemberField(io, kLedgerMembers[member], ledger);
        // Noted even when the member was left out; its end then equals the one before, which makes
        // the empty piece that Rewrite relies on.
        if (layout)
            layout->bookEnds[member] = static_cast<uint32_t>(io.WrittenSize());
    }
}

} // namespace

namespace {

// A club's own members in its snapshot, in the order of the file, after its finances.
constexpr JsonKey kClubMemberNames[kClubMemberCount] = {
    "_clubID",     "_clubName",     "_countryID",    "_tier",         "_lastTier",        "_ground",
    "_boardStyle", "_boardType",    "_playingStyle", "_stadiumLevel", "_facilitiesLevel", "_trainingLevel",
    "_youthLevel", "_fitnessLevel", "_medicalLevel", "_kitStyle",     "_color1",          "_color2",
    "_color3",     "_fanbase",      "_expectedRank", "_oldRank",      "_lastSeasonRank",
};

// The order must be that of kClubMemberNames, since name and member are matched by position. As
// references, the members can be read into through a plain club, and compared through a const one.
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
// Catches a member added to one list and not to the other. Two members swapped in only one of them
// would still compile, and would be written under each other's names.
static_assert(std::tuple_size_v<ClubMemberValues> == std::size(kClubMemberNames));

/// The club's own members, each noted where it ends when there is a layout.
void ClubMemberFields(JsonIo& io, Club& club, SnapshotLayout* layout)
{
    std::apply(
        [&](auto&... member) {
            // The fold below calls write from left to right, so this count keeps step with the
            // members.
            std::size_t name = 0;
            const auto write = [&](auto& field) {
                io.Member(kClubMemberNames[name], field);
                if (layout)
                    layout->clubEnds[name] = static_cast<uint32_t>(io.WrittenSize());
                ++name;
            };
            (write(member), ...);
        },
        ClubMembers(club));
}

/// A snapshot's text, with where its pieces lie and what they were written from. Its books are the ledger alone.
struct KeptSnapshot {
    // The values that the text was written from. TextOf brings ledger and members up to date after
    // the text, because Rewrite compares against the old ones.
    Ledger ledger;
    ClubMemberValues members;
    std::string text;
    SnapshotLayout layout;
    // Set by TextOf and taken back by ForgetUnused.
    bool asked = true;

    void Write(Club& club);
    /// Writes again the members that have changed, and takes the others' text as it stands.
    void Rewrite(Club& club);
};

void KeptSnapshot::Write(Club& club)
{
    // Passing the layout has Fields note the ends while the text is being written, so that the two
    // describe the same snapshot.
    ClubSnapshot writer{Borrow(&club), &layout};
    JsonIo::WriteValue(writer, text);
}

void KeptSnapshot::Rewrite(Club& club)
{
    // Swapped with the text at the end, so the memory of the old text serves the next rewrite on
    // this thread.
    thread_local std::string t_rewritten;
    std::string& rewritten = t_rewritten;
    Ledger& books = club.Finances();
    rewritten.assign(text, 0, layout.booksBegin);
    // The old text is taken in runs of members that stay as they were, each run up to the next member that changed.
    uint32_t runBegin = layout.booksBegin, memberBegin = layout.booksBegin;
    // Say the books begin at 100, three members end at 110, 120 and 130, and the second grows from
    // 10 to 13 characters. The first keeps its end at 110. At the second the run from 100 to 110
    // is copied, the 13 characters follow, its end becomes 123 and the next run begins at 120. The
    // third then ends at 123 + (130 - 120) = 133.
    for (std::size_t member = 0; member < std::size(kLedgerMembers); ++member) {
        // The old end is needed for the runs, so it must be read before the new one replaces it
        // below.
        const uint32_t memberEnd = layout.bookEnds[member];
        if (!IsSameIn(kLedgerMembers[member], ledger, books)) {
            // The run stops where the changed member began. When the member before it has changed
            // as well, the run is empty and nothing is copied.
            rewritten.append(text, runBegin, memberBegin - runBegin);
            JsonIo::AppendMembers(rewritten, [&](JsonIo& io) { LedgerMemberField(io, kLedgerMembers[member], books); });
            runBegin = memberEnd;
        }
        // The run is not copied yet, so its length is added to what has been.
        layout.bookEnds[member] = static_cast<uint32_t>(rewritten.size() + (memberEnd - runBegin));
        memberBegin = memberEnd;
    }
    // The books' close lies in the run, and then the club's own members are taken the same way.
    const uint32_t clubBegin = layout.clubBegin;
    layout.clubBegin = static_cast<uint32_t>(rewritten.size() + (clubBegin - runBegin));
    // Starts from the end of the books' close, not from the end of the last book. If the club's
    // first member has changed, the run copied before it then takes the close along.
    memberBegin = clubBegin;
    const auto now = ClubMembers(club);
    // The member's index is a template argument because std::get needs it at compile time.
    const auto rewriteMember = [&]<std::size_t member>(std::integral_constant<std::size_t, member>) {
        const uint32_t memberEnd = layout.clubEnds[member];
        if (!(std::get<member>(members) == std::get<member>(now))) {
            rewritten.append(text, runBegin, memberBegin - runBegin);
            JsonIo::AppendMembers(rewritten,
                                  [&](JsonIo& io) { io.Member(kClubMemberNames[member], std::get<member>(now)); });
            runBegin = memberEnd;
        }
        layout.clubEnds[member] = static_cast<uint32_t>(rewritten.size() + (memberEnd - runBegin));
        memberBegin = memberEnd;
    };
    // Calls the step for the indexes 0 to 22 in order, which matters because each step starts from
    // the runBegin and memberBegin that the last one left.
    [&]<std::size_t... member>(std::index_sequence<member...>)
    {
        (rewriteMember(std::integral_constant<std::size_t, member>{}), ...);
    }
    (std::make_index_sequence<kClubMemberCount>{});
    // Takes the last run together with the club's close, which no layout entry covers.
    rewritten.append(text, runBegin);
    std::swap(text, rewritten);
}

// Each thread keeps its own texts, so no lock is taken. The key is the club's address, but the
// values decide what is written: a new club at an old address has its differences spliced in like
// another. Adding clubs does not move the entries, so a view from TextOf lasts until that club's
// text is rewritten or dropped.
thread_local std::unordered_map<const Club*, KeptSnapshot> t_keptSnapshots;

} // namespace

void ClubSnapshot::Fields(JsonIo& io)
{
    // Reading fills a club of its own, while writing uses the one in record, which must then be
    // set.
    if (io.IsReading())
        record = std::make_shared<Club>();
    Club& club = *record;
    LedgerSnapshot finances{club.Finances(), layout};
    io.TypeName("Club");
    io.Member("_financeController", finances);
    // Lies just past the books' close, so the finances have to be written before the club's own
    // members.
    if (layout)
        layout->clubBegin = static_cast<uint32_t>(io.WrittenSize());
    ClubMemberFields(io, club, layout);
}

std::string_view ClubSnapshot::TextOf(Club& club)
{
    auto [kept, isNew] = t_keptSnapshots.try_emplace(&club);
    KeptSnapshot& snapshot = kept->second;
    // Set before the early return, so that a club that has not changed counts as asked for too.
    snapshot.asked = true;
    const Ledger& books = club.Finances();
    if (isNew)
        snapshot.Write(club);
    else if (snapshot.ledger == books && snapshot.members == ClubMembers(std::as_const(club)))
        return snapshot.text;
    else
        snapshot.Rewrite(club);
    // Only after Rewrite, which finds the changed members by comparing the club with these.
    // Updated earlier, they would match the club and the old text would be kept.
    snapshot.ledger = books;
    snapshot.members = ClubMembers(std::as_const(club));
    return snapshot.text;
}

void ClubSnapshot::ForgetUnused()
{
    // Reads the mark and clears it in one step. A club asked for before one sweep and not since
    // survives that sweep and is dropped at the next, which ends the views of its text. Only the
    // calling thread's texts are swept.
    for (auto kept = t_keptSnapshots.begin(); kept != t_keptSnapshots.end();)
        kept = std::exchange(kept->second.asked, false) ? std::next(kept) : t_keptSnapshots.erase(kept);
}

void StaffSnapshot::Fields(JsonIo& io)
{
    // Works on a copy, because some members are written in another form than the one he holds them in.
    Staff staff = io.IsReading() ? Staff() : *record;
    // Only the year goes into the snapshot, with 0 for a contract without an end date, so day and
    // month are lost on the way.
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
    // Writing ends here and leaves record as it was, whatever the steps above did to the copy.
    if (!io.IsReading())
        return;
    // Values from a file are checked before the year is made into a date and before the new member
    // of staff is put into record.
    io.Require(staff._position >= StaffType::Manager && staff._position <= StaffType::Max, "_position");
    io.Require(contractEnd >= 0 && contractEnd <= 9999, "_contractEnd");
    // A year of 2027 comes back as 30 June 2027, whatever day the contract ended on when it was
    // written.
    staff._contractEndDate = contractEnd > 0 ? Date(contractEnd, 6, 30) : Date();
    record = std::make_shared<Staff>(std::move(staff));
}
