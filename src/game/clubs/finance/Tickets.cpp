/*
 * Prices tickets and books what matches and season tickets bring in. A club's base price grows
 * with its fan base, and the user's price level scales it for his own club. AddFixtureRevenue
 * picks the way a match's takings are split and adds them to the running weekly totals, while
 * FinaliseSeasonTicketSales books the season tickets in one sum. The number of tickets it stores
 * is later taken off the paying crowd at home league matches, so it should run before those are
 * played.
 */
#include "base/Enums.h"
#include "base/Lists.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/ClubMail.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/clubs/finance/Money.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Fixture.h"
#include "game/core/Staff.h"
#include "game/squad/staff/StaffController.h"

namespace {

constexpr int kFansPerPriceStep = 50'000;
constexpr int kCheapestTicket = 18;
constexpr int kCheapestNeutralTicket = 30;
constexpr float kGateShare = 0.45f; // What is left of the takings once the match has been staged.
constexpr double kSpendPerFanAndLevel = 1.1;
constexpr float kSeasonTicketDiscount = 0.8f;
constexpr float kMostSeatsOnSeasonTickets = 0.9f;
constexpr float kUsualSeasonTicketUptake = 0.5f;
constexpr size_t kLongestHomeGateID = 3; // Leagues, friendlies, super cups and under-23 games.

int Merchandise(const Club& host, int attendance, double spendPerFanAndLevel)
{
    // Grows with the crowd, the facilities level and the commercial level, so a facilities level
    // of 0 sells nothing.
    return ToInt(host.Staffing().GetCommercialLevel() * (attendance * spendPerFanAndLevel * host._facilitiesLevel));
}

float SeasonTicketPrice(const Club& club, float ticketPrice)
{
    const League* league = club.GetCurrentLeague();
    // Every club is met once at home, so a league of 20 gives 19 home matches. A ticket of 20 then
    // makes a season ticket of 20 x 0.8 x 19 = 304. Without a league the price is 0.
    const int homeMatches = league ? Count(league->GetLeagueTable()) - 1 : 0;
    return ticketPrice * kSeasonTicketDiscount * homeMatches;
}

/// The share of ticket demand that buys for the whole season. Only the user's commercial manager moves it.
float SeasonTicketUptake(const Club& club)
{
    const Staff* seller = IsMyClub(&club) ? club.GetStaffMember(StaffType::CommercialManager) : nullptr;
    if (!seller)
        return kUsualSeasonTicketUptake;
    // Five rating points either way is the most that counts, which keeps the uptake between 0.4
    // and 0.6. A lead of 3 gives 0.56.
    return std::clamp(seller->GetRating() - club.GetClubRating(), -5, 5) / 50.0f + kUsualSeasonTicketUptake;
}

} // namespace

int FinanceController::GetBaseVenueTicketPrice(const Club& ground)
{
    // Whole-number division: the price rises by one for each full 50,000 fans, so 240,000 fans
    // make it 4 + 18 = 22.
    return ground._fanbase / kFansPerPriceStep + kCheapestTicket;
}

float FinanceController::GetActualTicketPrice(GatePriceEnum forGatePrice)
{
    const Club* club = HasUser() ? FindClub(User()._club) : nullptr;
    // The level is a percentage of the base price: 110 on a base of 22 gives 24.2.
    return club ? Index(forGatePrice) / 100.0f * GetBaseVenueTicketPrice(*club) : 0;
}

int FinanceController::GetHomeVenueTicketPrice(const Club& ground)
{
    if (HasUser() && ground._clubID == User()._club)
        return ToInt(GetActualTicketPrice(User().GatePrice()));
    return GetBaseVenueTicketPrice(ground);
}

int FinanceController::GetNeutralVenueTicketPrice(const Club& homeTeam, const Club& awayTeam)
{
    return (homeTeam._fanbase + awayTeam._fanbase) / kFansPerPriceStep + kCheapestNeutralTicket;
}

int FinanceController::GetDefaultSeasonTicketPrice() const
{
    return ToInt(SeasonTicketPrice(*_parentClub, GetHomeVenueTicketPrice(*_parentClub)));
}

// Priced from the whole-pound ticket that the gate charges, so that the level he keeps costs what the club books.
int FinanceController::GetSeasonTicketPrice(GatePriceEnum forGatePrice) const
{
    return ToInt(SeasonTicketPrice(*_parentClub, static_cast<float>(ToInt(GetActualTicketPrice(forGatePrice)))));
}

FinanceController::MatchdayIncome FinanceController::GetHomeMatchIncome(int attendance, int seasonTicketHolders) const
{
    // Season ticket holders have paid already and are left out of the gate, but they still count
    // for merchandise. A crowd of 25,000 with 10,000 holders at a price of 20 takes 20 x 0.45 x
    // 15,000 = 135,000. The floor covers a crowd smaller than the number of holders.
    const int paying = std::max(attendance - seasonTicketHolders, 0);
    return {.gate = ToInt(GetHomeVenueTicketPrice(*_parentClub) * kGateShare * paying),
            .merchandise = Merchandise(*_parentClub, attendance, kSpendPerFanAndLevel)};
}

void FinanceController::AddFixtureRevenue(Fixture& fixture)
{
    if (!fixture._homeTeam || !fixture._awayTeam)
        return;
    const Club& host = *fixture._homeTeam;

    const auto book = [this](MatchdayIncome income, int price, int& matchCount) {
        Money::Add(_twGateIncome, income.gate);
        Money::Add(_twMerchIncome, income.merchandise);
        Money::Add(_seasonTotalTicketPrice, price);
        Money::Add(matchCount, 1);
    };
    const auto bookHalf = [&](int price, int& matchCount) {
        const int attendance = fixture.GetAttendance();
        // Gate and merchandise are both halved, while the price is booked in full. Merchandise
        // follows the host's staff and facilities even on the visitors' books.
        book({.gate = ToInt(attendance * price * kGateShare) / 2,
              .merchandise = Merchandise(host, attendance, kSpendPerFanAndLevel / 2)},
             price, matchCount);
    };

    const int revenueType = fixture._compID.size() <= kLongestHomeGateID ? RevenueType::kHomeGate
                                                                         : CompetitionManager::GetRevenueType(fixture);
    // The shared and neutral branches do not check whose books these are, so the caller must pass
    // a fixture that this club plays in. A home gate goes to the host alone.
    if (revenueType == RevenueType::kSharedGate) {
        bookHalf(GetHomeVenueTicketPrice(host), _awayGateReceiptsCollected);
    } else if (revenueType == RevenueType::kNeutralVenue) {
        bookHalf(GetNeutralVenueTicketPrice(host, *fixture._awayTeam), _neutralGateReceiptsCollected);
    } else if (revenueType == RevenueType::kHomeGate && &host == _parentClub) {
        // Season tickets cover league matches only; in any other home match the whole crowd pays.
        const int holders = fixture._fixtureType == FixtureType::League ? std::max(_seasonTicketSales, 0) : 0;
        book(GetHomeMatchIncome(fixture.GetAttendance(), holders), GetHomeVenueTicketPrice(host),
             _homeGateReceiptsCollected);
    }
}

void FinanceController::FinaliseSeasonTicketSales()
{
    const Club& club = *_parentClub;
    // With a demand for 40,000 tickets and an uptake of 0.5, 20,000 would buy, but a ground of
    // 20,000 seats stops at 90 per cent, or 18,000.
    _seasonTicketSales = ToInt(std::min(club.GetTicketDemand() * SeasonTicketUptake(club),
                                        club.GetCapacity(false) * kMostSeatsOnSeasonTickets));
    const int takings = ToInt(SeasonTicketPrice(club, GetHomeVenueTicketPrice(club)) * _seasonTicketSales);
    if (IsUsersClub()) {
        MailFromMyClub(MailType::SeasonTicketSales, {.expiry = 7,
                                                     .answer = MailAnswer::MustOpen,
                                                     .club = _parentClub,
                                                     .value1 = _seasonTicketSales,
                                                     .value2 = takings});
    }
    // Booked whole in a single week, without the cut for staging that matchday takings bear.
    Money::Add(_twGateIncome, takings);
}
