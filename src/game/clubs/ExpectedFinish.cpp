/*
 * Translates between a place in the table and the band in which a board states its target. Ladder
 * works out where each band ends in a given league; the static functions look up a rank's band, a
 * band's worst rank, and the next rung up or down. GetExpectedFinishOptions walks those rungs to
 * offer targets around a starting rank. The members without parameters apply the same functions to
 * the club's own expected rank, tier and country.
 */
#include "game/clubs/ExpectedFinish.h"

#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/competitions/domestic/League.h"
#include "text/Ordinals.h"
#include "text/ScriptLocalization.h"

#include <algorithm>

namespace {

constexpr int kLastTopFourPlace = 4;
constexpr int kLastEuropeanPlace = 7;
constexpr int kPlayoffPlaces = 4;
constexpr int kLowerBoundOutsideTheLeagues = 9;
constexpr int kAlternativesOffered = 3;
constexpr int kMostBetterAlternatives = 2;

// Ordered from the most to the least demanding, in step with `bounds` in
// GetExpectedFinishLowerBound. AvoidRelegation is left out because it is the answer when no band
// fits.
constexpr ExpectedFinish kTopTierBands[] = {ExpectedFinish::Win, ExpectedFinish::TopFour, ExpectedFinish::QualifyEuropa,
                                            ExpectedFinish::MidTable, ExpectedFinish::LowerMid};
constexpr ExpectedFinish kLowerTierBands[] = {ExpectedFinish::Promotion, ExpectedFinish::Playoffs,
                                              ExpectedFinish::UpperMid, ExpectedFinish::MidTable,
                                              ExpectedFinish::LowerMid};

// The places in one league at which its bands end, named from the top down.
struct Ladder {
    int firstBand = 0;  // The title, or automatic promotion.
    int secondBand = 0; // The top four, or the play-offs.
    int thirdBand = 0;  // Europe, or upper mid-table.
    int midTable = 0;
    int lowestRung = 0; // One place clear of any relegation play-off.
    int lastSafePlace = 0;

    // A top league of 20 with three going down, and no play-off, has rungs at 1, 4, 7, 12 and 16,
    // with 17 the last safe place. A second tier of 24 with two promoted automatically has its
    // first four at 2, 6, 10 and 14.
    Ladder(const League& league, int tier)
    {
        const int teams = league.GetTeamCount();
        firstBand = tier == 1 ? 1 : league.GetPromotionCount(true);
        secondBand = tier == 1 ? kLastTopFourPlace : firstBand + kPlayoffPlaces;
        thirdBand = tier == 1 ? kLastEuropeanPlace : teams / 2 - 2;
        midTable = teams / 2 + 2;
        lowestRung = teams - league.GetRelegationCount(false) - 1;
        lastSafePlace = teams - league.GetRelegationCount(true);
    }
};

bool IsBelowTheLeagues(int tier, Country country)
{
    return tier > CompetitionManager::GetLeagueCountForCountry(country);
}

// How many times, up to `limit`, a step leads on to another band in the direction given.
int CountSteps(int start, int (*step)(int, Country, int), bool upwards, int limit, Country country, int tier)
{
    int steps = 0;
    for (int rank = start; steps < limit; ++steps) {
        const int next = step(rank, country, tier);
        // Steps can stay put or turn back at the ends of the ladder: in that league of 20, the
        // step down from 17 leads to 16. Such a step doesn't count.
        const bool moved = upwards ? next < rank : next > rank;
        // A step inside one band doesn't count either. Where two go up, 2 leads to 1, but both
        // mean promotion.
        if (!moved || Club::GetExpectedFinish(next, tier, country) == Club::GetExpectedFinish(rank, tier, country))
            break;
        rank = next;
    }
    return steps;
}

} // namespace

int Club::GetExpectedFinishLowerBound(ExpectedFinish expectedFinish, int tier, Country country)
{
    if (IsBelowTheLeagues(tier, country))
        return kLowerBoundOutsideTheLeagues;
    const League* league = CompetitionManager::GetLeague(country, tier);
    if (!league)
        return 1;

    const Ladder ladder(*league, tier);
    const int bounds[] = {ladder.firstBand, ladder.secondBand, ladder.thirdBand, ladder.midTable,
                          ladder.lastSafePlace - 1};
    // Both lists must keep the same length. Only then does the conditional yield an array that
    // std::end can measure.
    const auto& bands = tier == 1 ? kTopTierBands : kLowerTierBands;
    const auto band = std::ranges::find(bands, expectedFinish);
    // AvoidRelegation isn't listed and so ends at the last safe place, as does a band that belongs
    // to the other kind of tier.
    return band == std::end(bands) ? ladder.lastSafePlace : bounds[band - std::begin(bands)];
}

ExpectedFinish Club::GetExpectedFinish(int expectedRank, int tier, Country country)
{
    if (IsBelowTheLeagues(tier, country))
        return ExpectedFinish::UpperMid;
    // The first band that reaches down to the rank wins: in a top league, 5 misses the top four's
    // bound of 4 and falls under Europe's 7.
    for (ExpectedFinish band : tier == 1 ? kTopTierBands : kLowerTierBands) {
        if (GetExpectedFinishLowerBound(band, tier, country) >= expectedRank)
            return band;
    }
    return ExpectedFinish::AvoidRelegation;
}

int Club::GetNextHighestExpectedRank(int startExpectedRank, Country country, int tier)
{
    const League* league = CompetitionManager::GetLeague(country, tier);
    if (!league)
        return 1;
    const Ladder ladder(*league, tier);
    // Returns the worst rank of the band above, not the next place: in a top league of 20, 10
    // leads to 7 and 7 to 4. The top band leads to 1.
    if (startExpectedRank <= ladder.firstBand)
        return 1;
    if (startExpectedRank <= ladder.secondBand)
        return ladder.firstBand;
    if (startExpectedRank <= ladder.thirdBand)
        return ladder.secondBand;
    if (startExpectedRank <= ladder.midTable)
        return ladder.thirdBand;
    return startExpectedRank <= ladder.lowestRung ? ladder.midTable : ladder.lowestRung;
}

int Club::GetNextLowestExpectedRank(int startExpectedRank, Country country, int tier)
{
    const League* league = CompetitionManager::GetLeague(country, tier);
    if (!league)
        return 1;
    const Ladder ladder(*league, tier);
    if (startExpectedRank <= ladder.firstBand)
        return ladder.secondBand;
    if (startExpectedRank <= ladder.secondBand)
        return ladder.thirdBand;
    // Ranks from mid-table downwards all lead to the lowest rung, which is the end of the walk.
    return startExpectedRank <= ladder.thirdBand ? ladder.midTable : ladder.lowestRung;
}

std::vector<int> Club::GetExpectedFinishOptions(int startExpectedRank, Country country, int tier)
{
    // Room above is counted first, up to two steps, and the rest is sought below. What the lower
    // end can't supply is then taken from above. In a top league of 20, 7 gives 1, 4, 7 and 12; 16
    // has nothing below it and gives 4, 7, 12 and 16.
    const int roomAbove =
        CountSteps(startExpectedRank, GetNextHighestExpectedRank, true, kMostBetterAlternatives, country, tier);
    const int worse = CountSteps(startExpectedRank, GetNextLowestExpectedRank, false, kAlternativesOffered - roomAbove,
                                 country, tier);
    const int better = kAlternativesOffered - worse;

    std::vector<int> options{startExpectedRank};
    for (int step = 0, rank = startExpectedRank; step < better; ++step)
        options.push_back(rank = GetNextHighestExpectedRank(rank, country, tier));
    for (int step = 0, rank = startExpectedRank; step < worse; ++step)
        options.push_back(rank = GetNextLowestExpectedRank(rank, country, tier));
    // Puts the most demanding target first, wherever the starting rank falls.
    std::ranges::sort(options);
    return options;
}

std::string Club::GetPositionString(int pos)
{
    return Ordinals::Place(pos);
}

ExpectedFinish Club::GetExpectedFinish() const
{
    return GetExpectedFinish(_expectedRank, _tier, _countryID);
}

int Club::GetExpectedFinishLowerBound() const
{
    return GetExpectedFinishLowerBound(GetExpectedFinish(), _tier, _countryID);
}

int Club::GetRankDifference() const
{
    // Positive when the club lies below its target: ninth with a top four target gives 5, second
    // gives -2.
    return _leagueRank - GetExpectedFinishLowerBound();
}

ExpectedFinish Club::GetNextHighestExpectedFinish() const
{
    // Goes by way of the rank, because the enumerators of lower tiers don't follow the order of
    // demand. At the top the band stays the same.
    return GetExpectedFinish(GetNextHighestExpectedRank(_expectedRank, _countryID, _tier), _tier, _countryID);
}

ExpectedFinish Club::GetNextLowestExpectedFinish() const
{
    return GetExpectedFinish(GetNextLowestExpectedRank(_expectedRank, _countryID, _tier), _tier, _countryID);
}

std::string Club::GetExpectedFinishAsString() const
{
    return Utils::GetExpectedFinishAsString(GetExpectedFinish(), _countryID);
}
