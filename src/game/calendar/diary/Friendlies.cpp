/*
 * Finds opponents for a friendly, prices them and puts the match into the fixture list. DrawOffers
 * picks the clubs and a ground for each; the chosen club is then freed with
 * CheckForAndSwapOutOpponentFromFixture before Book is called, since Book does not look for
 * clashes itself. A club with a competitive fixture near the date is not offered, while one with a
 * friendly there may be, because the swap can hand that match to another club.
 */
#include "game/calendar/diary/Friendlies.h"

#include "base/DebugLog.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/Rounding.h"
#include "game/calendar/FixtureManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/Competition.h"
#include "game/core/Fixture.h"
#include "game/core/World.h"

namespace {

constexpr float kFansPerCoin = 1500;
// Serves both as an offset in the fee and as the depth of the domestic band below the club's own
// tier.
constexpr int kTiersBelowThatPlayForFree = 2;
constexpr float kAwayShare = 0.2f;
constexpr float kForeignSurcharge = 0.25f;
constexpr float kMostSurcharge = 2000;
constexpr float kFeeStep = 1000;

constexpr int kDaysOfRest = 2;
constexpr int kMostOpponents = 24;
constexpr int kLowestBigTier = 2;
constexpr int kPicksFromAbove = 6;
constexpr int kPicksFromBelow = 4;
constexpr int kPicksFromAbroad = 8;
constexpr int kPicksOfBigClubs = 4;

// For the 10th this asks for the 8th to the 12th.
FixtureManager::List FixturesAround(Date date)
{
    return FixtureManager::GetAllFixturesBetweenDates(date.AddDays(-kDaysOfRest), date.AddDays(kDaysOfRest));
}

void RemoveBothSides(std::vector<Club*>& clubs, const Fixture& fixture)
{
    Remove(clubs, fixture._homeTeam);
    Remove(clubs, fixture._awayTeam);
}

// The club needs no test against itself: it shares its own country and tier, so it drops out with
// the rest of its division.
std::vector<Club*> Candidates(const Club& club, Date date)
{
    std::vector<Club*> candidates = Filter(AllClubs(), [&](const Club* other) {
        const bool sameDivision =
            other->GetCountry() == club.GetCountry() && other->GetTier(false) == club.GetTier(false);
        return other->GetCurrentLeague() && !sameDivision &&
               Friendlies::CanPlayClubsFromRegion(Utils::GetRegionFromCountry(club.GetCountry()),
                                                  Utils::GetRegionFromCountry(other->GetCountry()));
    });
    for (const Fixture* fixture : FixturesAround(date)) {
        if (fixture->_fixtureType != FixtureType::Friendly)
            RemoveBothSides(candidates, *fixture);
    }
    // Whatever the date, a club that already has a friendly with this one is not offered again.
    for (const Fixture* fixture : FixtureManager::GetAllFixturesForClubInCompetition(club._clubID, CompID::kFriendly))
        RemoveBothSides(candidates, *fixture);
    return candidates;
}

Club* GetReplacementOpponentsForDate(const Club& opponent, Date date)
{
    std::vector<Club*> idle =
        Filter(AllClubs(), [&](const Club* club) { return club != &opponent && !IsMyClub(club); });
    for (const Fixture* fixture : FixturesAround(date))
        RemoveBothSides(idle, *fixture);
    return idle.empty() ? nullptr : Random::Pick(idle);
}

} // namespace

int Friendlies::GetFriendlyOpponentFee(const Club* myClub, const Club* opponent, bool atHome, bool isFixedFriendly)
{
    if (!myClub || !opponent || myClub == opponent || isFixedFriendly)
        return 0;
    // A lower tier number means a stronger club. With 3,000,000 fans the first factor is 2000: an
    // opponent of our own tier has a standing of 2 and costs 4000 at home, one a tier above us
    // 6000, and one two tiers below nothing.
    const int standing = myClub->GetTier(true) - opponent->GetTier(true) + kTiersBelowThatPlayForFree;
    float fee = static_cast<float>(opponent->_fanbase) / kFansPerCoin * static_cast<float>(standing);
    // Three tiers below gives a standing of -1, and the floor at zero keeps that from becoming a
    // negative fee.
    fee = std::max(atHome ? fee : fee * kAwayShare, 0.0f);
    // A fee of 4000 grows by 1000; from 8000 upwards the surcharge stays at 2000.
    if (opponent->GetCountry() != myClub->GetCountry())
        fee += std::min(fee * kForeignSurcharge, kMostSurcharge);
    return Utils::RoundToIncrement(fee, kFeeStep);
}

// Both regions must belong to the same pair: EuropeEU may meet EuropeNonEU, but not SouthAmerica.
bool Friendlies::CanPlayClubsFromRegion(Country ourRegion, Country opponentRegion)
{
    const auto bothIn = [&](Country one, Country other) {
        return IsOneOf(ourRegion, one, other) && IsOneOf(opponentRegion, one, other);
    };
    return ourRegion == opponentRegion || bothIn(Country::SouthAmerica, Country::NorthAmerica) ||
           bothIn(Country::EuropeEU, Country::EuropeNonEU);
}

std::vector<Club*> Friendlies::GetPotentialFriendlyOpponentsForDate(const Club* club, Date date)
{
    if (!club)
        return {};
    std::vector<Club*> candidates = Candidates(*club, date);
    std::vector<Club*> offered;
    // Draws at random from one band of tiers, both ends included. A picked club leaves the
    // candidates too, because bands can overlap and later rounds draw from them again.
    const auto pick = [&](int picks, bool domestic, int bestTier, int worstTier) {
        std::vector<Club*> band = Filter(candidates, [&](const Club* other) {
            return (other->GetCountry() == club->GetCountry()) == domestic && other->GetTier(true) >= bestTier &&
                   other->GetTier(true) <= worstTier;
        });
        for (; picks > 0 && !band.empty() && Count(offered) < kMostOpponents; --picks) {
            offered.push_back(Random::Pick(band));
            Remove(band, offered.back());
            Remove(candidates, offered.back());
        }
    };

    const int tier = club->GetTier(true);
    const bool isBigClub = tier <= kLowestBigTier;
    // Rounds repeat until one adds nothing, either because the limit is reached or because the
    // bands are empty. Short bands are thus made up for by the others.
    for (int before = -1; Count(offered) > before;) {
        before = Count(offered);
        // For a club in tier 1 the band runs from 1 to 0 and is empty.
        pick(kPicksFromAbove, true, 1, tier - 1);
        pick(kPicksFromBelow, true, tier + 1, tier + kTiersBelowThatPlayForFree);
        // A club in the top two tiers looks abroad here, any other to the top two tiers of its own
        // country.
        pick(isBigClub ? kPicksFromAbroad : kPicksOfBigClubs, !isBigClub, 1, kLowestBigTier);
    }
    SortByDescending(offered, &Club::_fanbase);
    return offered;
}

std::vector<Friendlies::Offer> Friendlies::DrawOffers(Date date)
{
    std::vector<Offer> offers;
    for (Club* opponent : GetPotentialFriendlyOpponentsForDate(MyClub(), date))
        offers.push_back({opponent, Random::Range(0, 100) % 2 == 0});
    return offers;
}

bool Friendlies::CheckForAndSwapOutOpponentFromFixture(const Club& opponent, Date date)
{
    const FixtureManager::List clashes = FixtureManager::GetAllFixturesForClubBetweenDates(
        opponent._clubID, date.AddDays(-kDaysOfRest), date.AddDays(kDaysOfRest));
    if (clashes.empty())
        return true;
    if (Count(clashes) > 1)
        Log::Debug("Multiple conflicts deteted");
    Club* standIn = GetReplacementOpponentsForDate(opponent, date);
    if (!standIn)
        return false;
    Fixture& clash = *clashes.front();
    const bool wasHost = clash._homeTeam == &opponent;
    FixtureManager::SetClubs(clash, wasHost ? standIn : clash._homeTeam, wasHost ? clash._awayTeam : standIn);
    return true;
}

Fixture* Friendlies::Book(const Offer& offer, Date date, int existingFixtureID)
{
    Club* home = offer.atHome ? MyClub() : offer.opponent;
    Club* away = offer.atHome ? offer.opponent : MyClub();
    if (existingFixtureID == kNewFixture) {
        Fixture friendly;
        friendly._compID = CompID::kFriendly;
        friendly._matchDate = date;
        existingFixtureID = FixtureManager::AddFixture(std::move(friendly));
    }
    // The new fixture was moved into the list, so it has to be fetched by its id. An existing one
    // keeps its id and date and only changes clubs.
    Fixture* fixture = FixtureManager::GetFixture(existingFixtureID);
    if (fixture) {
        FixtureManager::SetClubs(*fixture, home, away);
        User().diary.UpdateForNewFixtures();
    }
    return fixture;
}
