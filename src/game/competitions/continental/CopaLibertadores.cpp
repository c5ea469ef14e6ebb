/*
 * Picks the clubs for the group draw: the title holder, four domestic cup holders and 27 league
 * places make 32. Initialise fills the pots in that order and notes each club in entered, so that
 * none gets a second place, then StartGroupStage draws the groups. The rounds after that run in
 * the base class.
 */
#include "game/competitions/continental/CopaLibertadores.h"

#include "base/Lists.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/continental/Pots.h"
#include "game/competitions/continental/Qualification.h"
#include "game/core/Fixture.h"
#include "game/core/World.h"

#include <algorithm>

using namespace Qualification;

namespace {

using enum Country;

constexpr int kGroupRound = 1;
constexpr int kFinalRound = 5;
constexpr int kEntryFeeRow = 0;
constexpr std::string_view kPotsFull = "All COPA pots full but still trying to add teams";

/// Their cup holders are seeded into the four pots in this order.
constexpr Country kCupCountries[] = {Brazil, Argentina, Mexico, US};

constexpr Quota kGroupPlaces[] = {{Brazil, 6},  {Argentina, 6}, {Mexico, 4}, {US, 2},      {Colombia, 2},  {Bolivia, 1},
                                  {Ecuador, 1}, {Paraguay, 1},  {Peru, 1},   {Uruguay, 1}, {Venezuela, 1}, {Chile, 1}};
constexpr Quota kForecastPlaces[] = {{Brazil, 6},   {Argentina, 6}, {Mexico, 4},    {US, 2},
                                     {Colombia, 1}, {Bolivia, 1},   {Ecuador, 1},   {Paraguay, 1},
                                     {Peru, 1},     {Uruguay, 2},   {Venezuela, 1}, {Chile, 2}};

/// A country that has too few clubs for its places leaves them to the next best of the others.
void FillGaps(Pots& pots, const Clubs& entered)
{
    // Without a title holder, for example, the cup holders and quotas bring only 4 + 27 = 31
    // clubs, and the last place is filled here.
    for (const Quota& quota : kGroupPlaces)
        for (Club* club : InOrderOfMerit(quota.country))
            if (!pots.AreFull() && !Contains(entered, club))
                pots.AddFrom(*club, 0, kPotsFull);
}

} // namespace

CopaLibertadores::CopaLibertadores() : ContinentalCup({CompID::kCopa, "COPA", kGroupRound, kFinalRound}) {}

// The cup holders go in first and are then passed over in the league lists, so a full forecast has
// 4 + 28 = 32 clubs.
std::vector<Club*> CopaLibertadores::GetThisSeasonsCopaLibertadoresQualifiersFromMajorLeagues()
{
    Clubs clubs;
    for (Country country : kCupCountries)
        if (Club* cupHolder = Qualification::CupHolder(country))
            clubs.push_back(cupHolder);
    for (const Quota& quota : kForecastPlaces)
        Append(clubs, FirstFree(InOrderOfMerit(quota.country), quota.places, clubs));
    return clubs;
}

void CopaLibertadores::Initialise()
{
    ClearGroups();
    Pots pots;
    Clubs entered;
    if (Club* holder = FindClub(User().copaWinner)) {
        pots.Add(*holder, 0);
        entered.push_back(holder);
    }

    std::vector<Quota> quotas(std::begin(kGroupPlaces), std::end(kGroupPlaces));
    for (int pot = 0; pot < Pots::kCount; ++pot) {
        Club* cupHolder = Qualification::CupHolder(kCupCountries[pot]);
        if (!cupHolder || Contains(entered, cupHolder)) {
            // The unused cup place becomes a league place. If Brazil's cup holder is also the
            // title holder, Brazil goes from 6 places to 7 and the total stays at 32. The search
            // result is used at once, so each of kCupCountries has to appear in kGroupPlaces too.
            ++std::ranges::find(quotas, kCupCountries[pot], &Quota::country)->places;
            continue;
        }
        pots.Add(*cupHolder, pot);
        entered.push_back(cupHolder);
    }

    for (const Quota& quota : quotas) {
        int pot = 0;
        for (Club* club : FirstFree(InOrderOfMerit(quota.country), quota.places, entered)) {
            // The returned pot is where the country's next club starts; the next country begins at
            // pot 0 again.
            pot = pots.AddFrom(*club, pot, kPotsFull);
            entered.push_back(club);
        }
    }
    FillGaps(pots, entered);
    StartGroupStage(pots, kEntryFeeRow, ResultCode::kDraw);
}

void CopaLibertadores::Load()
{
    // A season whose group fixtures exist but hold no clubs is drawn now, entry fees included. The
    // base class then finds the groups drawn and can seat them.
    if (!FixturesOf(kGroupRound).empty() && !AreGroupsDrawn())
        Initialise();
    ContinentalCup::Load();
}

// The host alone is paid, whatever the result.
void CopaLibertadores::PayGroupMatch(const Fixture& fixture) const
{
    Pay(*fixture._homeTeam, kGroupRound, ResultCode::kDraw);
}

void CopaLibertadores::RecordHolder(const Club& winner) const
{
    User().copaWinner = winner._clubID;
}

bool CopaLibertadores::CanStandIn(const Club& club) const
{
    return WasTopTier(&club);
}
