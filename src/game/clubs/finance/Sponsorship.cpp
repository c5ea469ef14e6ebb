/*
 * Keeps a club's sponsorship slots filled, priced and paid. Amounts start from the fan base and
 * division in GetBaseSponsorshipAmount, are shifted by the commercial manager's rating, and reach
 * the user as offers by mail. UpdateSponsorship writes sponsor, expiry year and revenue together,
 * so the three arrays stay in step. CheckSponsorshipRenewals compares last days with today's date
 * and has to run every day: a weekly deal whose last day is skipped would stay in its slot and go
 * on paying.
 */
#include "base/Enums.h"
#include "base/Lists.h"
#include "base/Random.h"
#include "game/calendar/DateManager.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/clubs/finance/Money.h"
#include "game/clubs/finance/SponsorshipManager.h"
#include "game/core/Staff.h"
#include "game/messages/mail/MailManager.h"
#include "game/messages/news/Newspaper.h"
#include "game/rewards/Milestones.h"
#include "game/squad/staff/StaffController.h"
#include "text/ScriptLocalization.h"

using Money::kWeeksPerYear;

namespace {

/// The deals that pay by the week and are renewed: all but the naming rights.
constexpr auto kWeeklyDeals = EnumsBelow<SponsorshipType::NamingRights>();
// Indexed by slot, in the order of SponsorshipType. The shares add up to 0.73, so five deals at
// the base rate bring in less than the whole base amount. Naming rights have no entry and must be
// priced before this table is read.
constexpr float kDealShares[] = {0.2f, 0.3f, 0.1f, 0.08f, 0.05f};

constexpr int kLeastWeeklySponsorship = 3'000;
constexpr int kMostWeeklySponsorship = 7'500'000;
constexpr int kNamingRightsYears = 3;
constexpr int kRenewalNoticeDays = 7;
constexpr int kPlacesBehindThatLoseASponsor = 6;
constexpr int kChanceSponsorMovesOn = 60; // In a hundred, even though the club has done well.
constexpr float kGoodOffer = 1.15f;
constexpr float kOfferThatPleasesTheBoard = 1.2f;

constexpr Milestone kDealMilestones[] = {
    {10'000'000, Achievement::Sign10MillSponsorshipDeal},
    {100'000'000, Achievement::Sign100MillSponsorshipDeal},
};

// Guards the array reads and writes below: `max` is a valid argument to several methods but has no
// element of its own.
bool IsSlot(SponsorshipType type)
{
    return type >= SponsorshipType::Kit && type < SponsorshipType::max;
}

void MailFromCommercialManager(Club& club, MailType type, MailOptions options)
{
    // With the post vacant, the mail is signed with the job title instead of a name.
    const Staff* manager = club.GetStaffMember(StaffType::CommercialManager);
    options.club = &club;
    MailManager::AddMail(type, manager ? manager->_name : ScriptLocalization::Commercial_Manager(), options);
}

void ReportSponsorLeaving(Club& club, MailType news, SponsorshipType type, int sponsor)
{
    MailFromCommercialManager(club, news,
                              {.expiry = 7, .answer = MailAnswer::MustOpen, .value1 = Index(type), .value2 = sponsor});
}

/// A week before a deal ends the sponsor looks at the league table and decides whether to stay.
void OfferRenewal(Club& club, SponsorshipType type)
{
    const FinanceController& books = club.Finances();
    // Positive when the club stands lower than expected. Expected 5th and lying 11th gives 6,
    // which still keeps the sponsor; 12th gives 7 and loses it.
    const int placesBehind = club._leagueRank - club._expectedRank;
    if (placesBehind > kPlacesBehindThatLoseASponsor) {
        ReportSponsorLeaving(club, MailType::SponsorNoRenewal, type, books.GetSponsor(type));
        return;
    }
    // The upper bound of the whole-number Range is exclusive, so the draw is 0 to 99 and 60 of the
    // 100 values send the sponsor away.
    if (placesBehind <= 0 && Random::Range(0, 100) < kChanceSponsorMovesOn) {
        ReportSponsorLeaving(club, MailType::SponsorNoRenewalTargetsHit, type, books.GetSponsor(type));
        return;
    }
    // A club behind expectations is offered 10 to 30 per cent less than now, any other between 10
    // per cent less and 5 per cent more. A deal of 20,000 a week with a factor of 0.8 brings an
    // offer of 16,000 a week.
    const float factor = placesBehind > 0 ? Random::Range(0.7f, 0.9f) : Random::Range(0.9f, 1.05f);
    const int offer = FinanceController::RoundSponsorship(factor * books.GetSponsorshipRevenue(type, false));
    MailFromCommercialManager(club, MailType::SponsorRenewal,
                              {.expiry = 2,
                               .answer = MailAnswer::Due,
                               .value1 = Index(type),
                               .value2 = offer,
                               .value3 = Random::Range(1, 3)});
}

} // namespace

int FinanceController::RoundSponsorship(float amount)
{
    // The step grows with the amount: tens below 200, fifties below 1,000 and hundreds from there
    // on.
    return Utils::RoundToIncrement(amount, amount < 200 ? 10 : amount < 1'000 ? 50 : 100);
}

int FinanceController::GetSponsor(SponsorshipType type) const
{
    return IsSlot(type) ? _sponsorshipIds[Index(type)] : kNoSponsor;
}

Date FinanceController::GetSponsorExpiry(SponsorshipType type) const
{
    const int year = IsSlot(type) ? _sponsorshipExpiryYears[Index(type)] : -1;
    // Deals end on 30 June, so the year is all that is stored. A year below 1, or a type that is
    // no slot, gives a default date.
    return year >= 1 ? Date(year, 6, 30) : Date();
}

int FinanceController::GetSponsorshipRevenue(SponsorshipType type, bool annual) const
{
    const bool everything = type == SponsorshipType::max;
    int revenue = 0;
    for (const SponsorshipType deal : kWeeklyDeals) {
        if (everything || deal == type)
            Money::Add(revenue, _sponsorshipRevenueWeekly[Index(deal)]);
    }
    // The weekly figure stops here: naming rights and stadium advertising count towards the annual
    // one alone.
    if (!annual)
        return revenue;

    if (revenue >= 1)
        revenue = Money::Product(revenue, kWeeksPerYear);
    constexpr SponsorshipType naming = SponsorshipType::NamingRights;
    // The naming rights figure covers the whole three-year term, so a third of it counts per year:
    // 3,000,000 adds 1,000,000. With a season ending in 2026, an expiry in 2028 is two years off
    // and counts, while one in 2029 is three years off and does not count yet.
    if ((everything || type == naming) && GetSponsor(naming) != kNoSponsor &&
        GetSponsorExpiry(naming).Year() - DateManager::GetEndOfSeasonDate().Year() < kNamingRightsYears)
        Money::Add(revenue, _sponsorshipRevenueWeekly[Index(naming)] / kNamingRightsYears);
    if (everything) {
        for (const int paid : _stadiumAdvertisingRevenue)
            Money::Add(revenue, paid);
    }
    return revenue;
}

int FinanceController::GetBaseSponsorshipAmount(SponsorshipType type, bool annual) const
{
    if (type == SponsorshipType::NamingRights)
        return GetPremiumSponsorshipAmount(PremiumAdvertisingType::max, annual);

    const Club& club = *_parentClub;
    const float fans = club._fanbase;
    const float tier = club.GetFinancialTier();
    // The division weighs far more than the raw fan count. With 300,000 fans and a stadium tier of
    // 4, financial tier 1 gives 10,000 + 240,000, but tier 2 gives 10,000 + 20,000.
    const float exposure = fans / 30 + fans / tier / ((tier - 0.5f) * 5) / tier * (club.GetStadiumTier() * 0.5f);
    // The least amount is added to the exposure, not used as a floor, so 250,000 becomes 253,000.
    // The cap applies to the weekly figure, before the commercial level and the annual factor.
    float amount = std::min(Money::Sum(ToInt(exposure), kLeastWeeklySponsorship), kMostWeeklySponsorship);
    // The user's commercial manager makes his mark in each negotiation instead.
    if (!IsUsersClub())
        amount *= club.Staffing().GetCommercialLevel();
    if (annual)
        amount *= kWeeksPerYear;
    // `max` is not a slot, so it gets the whole amount without a share.
    return RoundSponsorship(IsSlot(type) ? kDealShares[Index(type)] * amount : amount);
}

int FinanceController::GetBaseAmountForNewContract(SponsorshipType type) const
{
    const Staff* manager = _parentClub->GetStaffMember(StaffType::CommercialManager);
    const int lead = manager ? manager->GetRating() - _parentClub->GetClubRating() : 0;
    // Each rating point between manager and club is worth 2 per cent, up to 25 either way. A
    // manager of 80 at a club of 70 gets 120 per cent; without a manager it stays at 100.
    const int percent = 100 + std::clamp(2 * lead, -25, 25);
    return ClampToInt(int64_t{GetBaseSponsorshipAmount(type, false)} * percent / 100);
}

int FinanceController::GetBoardSponsorshipExpectations(SponsorshipType type, bool annual) const
{
    return RoundSponsorship(kOfferThatPleasesTheBoard * GetBaseSponsorshipAmount(type, annual));
}

float FinanceController::GetBoardExpectations(SponsorshipType type) const
{
    // The same bar that CreateSponsorOffer uses to tell a good offer, so a change to one must be
    // made to the other.
    return kGoodOffer * GetBaseAmountForNewContract(type);
}

void FinanceController::UpdateSponsorship(SponsorshipType type, int sponsor, int expiryYear, int revenue)
{
    if (!IsSlot(type))
        return;
    _sponsorshipIds[Index(type)] = sponsor;
    _sponsorshipExpiryYears[Index(type)] = expiryYear;
    _sponsorshipRevenueWeekly[Index(type)] = revenue;
    // Clearing a slot also comes through here; it must not reach the news or the milestones.
    if (sponsor == kNoSponsor)
        return;

    int value = revenue;
    // Weekly deals are judged by what they bring in a year. Naming rights keep the sum as passed
    // and leave the deal milestones alone.
    if (type != SponsorshipType::NamingRights) {
        value = Money::Product(revenue, kWeeksPerYear);
        CheckForSponsorshipAchievements(value);
    }
    const bool newsworthy = IsOneOf(type, SponsorshipType::Kit, SponsorshipType::ShirtS, SponsorshipType::NamingRights);
    if (newsworthy && value > GetBaseSponsorshipAmount(type, true))
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::MajorSponorshipDeal,
                                       {.param1 = Index(type), .param2 = value});
}

void FinanceController::CheckForSponsorshipAchievements(int totalRevenue)
{
    UnlockMilestones(kDealMilestones, totalRevenue, MarkReached::AtTheMark);
}

void FinanceController::CheckSponsorshipRenewals()
{
    const Date today = Today();
    for (const SponsorshipType type : kWeeklyDeals) {
        const int sponsor = GetSponsor(type);
        if (sponsor == kNoSponsor) {
            // An empty slot gets two tries a year, on 3 July and on 30 September, and the second
            // is the final offer.
            const bool lastChance = today.Is(9, 30);
            if (lastChance || today.Is(7, 3))
                GenerateNewSponsorshipOffers(type, lastChance);
        } else if (GetSponsorExpiry(type) == today) {
            // The slot is emptied before new offers are drawn, which puts the departing sponsor
            // back among the candidates. Its id was read earlier, so the mail can still name it.
            UpdateSponsorship(type, kNoSponsor, today.Year(), 0);
            ReportSponsorLeaving(*_parentClub, MailType::SponsorshipExpired, type, sponsor);
            GenerateNewSponsorshipOffers(type, false);
        } else if (GetSponsorExpiry(type) - today == kRenewalNoticeDays) {
            // With 30 June as the last day, this falls on 23 June.
            OfferRenewal(*_parentClub, type);
        }
    }

    // Naming rights outlast the user's spell at a club, so their last day may have passed while he was away.
    constexpr SponsorshipType naming = SponsorshipType::NamingRights;
    if (GetSponsor(naming) != kNoSponsor && GetSponsorExpiry(naming) <= today) {
        UpdateSponsorship(naming, kNoSponsor, today.Year(), 0);
        _remainingStadiumNamingRightsOffers = 0;
    }
}

void FinanceController::GenerateNewSponsorshipOffers(SponsorshipType type, bool finalOffer)
{
    const Staff* manager = _parentClub->GetStaffMember(StaffType::CommercialManager);
    // Without a commercial manager nobody brings offers in, and the slot stays empty until the
    // next try.
    if (!manager)
        return;
    const int rating = manager->GetRating();
    // A rating of 72 gives 4 as the fewest, and the exclusive upper bound then makes it 4 to 6
    // offers.
    const int fewest = rating >= 85 ? 5 : rating >= 70 ? 4 : rating >= 55 ? 3 : 2;
    const int numOffers = Random::Range(fewest, fewest + 3);
    CreateSponsorOffer(type, SponsorshipManager::GenerateRandomSponsor(*_parentClub), numOffers, finalOffer, 0);
}

void FinanceController::CreateSponsorOffer(SponsorshipType type, int startSponsor, int numOffers, bool finalOffer,
                                           int mailDelay)
{
    if (!IsUsersClub())
        return;
    const int base = GetBaseAmountForNewContract(type);
    // Between 100 and 130 per cent of the base. On a base of 20,000, a draw of 0.2 offers 24,000,
    // which passes the 23,000 that counts as good.
    const int offered = RoundSponsorship(Random::Range(0.0f, 0.3f) * base + base);
    MailOptions mail{.expiry = 2, .delay = mailDelay, .value1 = Index(type), .value2 = startSponsor};

    if (finalOffer) {
        mail.answer = MailAnswer::MustOpen;
        mail.value3 = RoundSponsorship(base);
        mail.value4 = 1;
        // The final offer is signed here, before its mail goes out, at the plain base rate. Made
        // on 30 September, it runs to 30 June of the next year.
        UpdateSponsorship(type, startSponsor, Today().Year() + 1, mail.value3);
        MailFromCommercialManager(*_parentClub, MailType::SponsorOfferFinal, mail);
        return;
    }
    mail.answer = MailAnswer::Due;
    mail.value3 = offered;
    mail.value4 = Random::Range(1, 3);
    mail.value5 = numOffers;
    const bool good = mail.value3 >= kGoodOffer * base;
    MailFromCommercialManager(*_parentClub, good ? MailType::SponsorOfferGood : MailType::SponsorOfferNotGood, mail);
}

void FinanceController::SetSponsorsForNewManager()
{
    const Date today = Today();
    const int year = today.Year();
    // A deal ends only when the daily check meets its last day, so that day must still be to come.
    const int soonest = today < Date(year, 6, 30) ? year : year + 1;
    // One year per weekly deal, so the deals do not all lapse together. In March 2026 the years
    // are 2026, 2027, 2028, 2027 and 2029; in August 2025 they are 2026 three times, 2027 and
    // 2028.
    std::vector<int> years = today.Month() < 6 ? std::vector{soonest, year + 1, year + 2, year + 1, year + 3}
                                               : std::vector{year + 1, soonest, year + 1, year + 2, year + 3};
    for (const SponsorshipType type : kWeeklyDeals) {
        const auto drawn = years.begin() + Random::Range(0, Count(years));
        // Storing the deal before the next draw keeps a company from getting two slots, since the
        // draw leaves out whoever the club already holds.
        UpdateSponsorship(type, SponsorshipManager::GenerateRandomSponsor(*_parentClub), *drawn,
                          GetBaseSponsorshipAmount(type, false));
        // Removes the year from the bag. The list needs at least as many years as there are weekly
        // deals, or a later draw would find it empty.
        years.erase(drawn);
    }
}
