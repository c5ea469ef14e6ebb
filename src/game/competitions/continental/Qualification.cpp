/*
 * Answers who qualifies, from the user's record of cup winners and from each club's tier and rank
 * of last season. It keeps no state, so the answers change as soon as those records do. The list
 * functions are made to be chained: InOrderOfMerit or ClubsOf gives candidates, FirstFree picks
 * from them, and TopUp fills what is left.
 */
#include "game/competitions/continental/Qualification.h"

#include "base/Lists.h"
#include "base/Random.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/World.h"

#include <algorithm>

namespace Qualification {

namespace {

bool IsFrom(const Club* club, Country country)
{
    return club && club->GetCountry() == country;
}

} // namespace

Club* ChampionsLeagueHolder()
{
    return FindClub(User().champsWinner);
}

Club* EuropaLeagueHolder()
{
    return FindClub(User().uefaWinner);
}

bool IsEuropeanHolder(const Club* club)
{
    return club && (club == ChampionsLeagueHolder() || club == EuropaLeagueHolder());
}

bool HasEuropeanHolder(Country country)
{
    return IsFrom(ChampionsLeagueHolder(), country) || IsFrom(EuropaLeagueHolder(), country);
}

Club* CupHolder(Country country)
{
    const std::string cupID = CompetitionManager::GetCupID(country, 1);
    return cupID.empty() ? nullptr : FindClub(User().GetDomCupWinner(cupID));
}

bool WasTopTier(const Club* club)
{
    return club && club->_lastTier <= 1;
}

bool FinishedWithin(const Club* club, int rank)
{
    return WasTopTier(club) && club->_lastSeasonRank <= rank;
}

// With rank 4 and holders placed 5th (Champions League) and 4th (Europa League), the first pass
// skips the 5th, the second moves the place to 5, and the repeat then moves it to 6.
int PassOverHolders(Country country, int rank)
{
    const auto passOver = [&](const Club* holder) {
        const bool inTheWay = IsFrom(holder, country) && FinishedWithin(holder, rank);
        rank += inTheWay ? 1 : 0;
        return inTheWay;
    };
    // Passing the second holder can bring the place down to the first.
    const bool passedFirst = passOver(ChampionsLeagueHolder());
    passOver(EuropaLeagueHolder());
    if (!passedFirst)
        passOver(ChampionsLeagueHolder());
    return rank;
}

Club* ClubOfRank(Country country, int rank)
{
    return FirstWhere(AllClubs(), [&](const Club* club) {
        return IsFrom(club, country) && WasTopTier(club) && club->_lastSeasonRank == rank;
    });
}

bool HasLeague(Country country)
{
    return CompetitionManager::GetLeague(country, 1) != nullptr;
}

Clubs InOrderOfMerit(Country country)
{
    const League* league = CompetitionManager::GetLeague(country, 1);
    if (!league)
        return ClubsOf({&country, 1});
    // Clubs promoted since last season drop out here, because their rank belongs to a lower tier.
    Clubs clubs = Filter(league->GetLeagueTable(), WasTopTier);
    std::ranges::stable_sort(clubs, {}, &Club::_lastSeasonRank);
    return clubs;
}

// Keeps the candidates' order and returns fewer than `places` when they run out.
Clubs FirstFree(const Clubs& candidates, int places, const Clubs& taken)
{
    Clubs chosen;
    for (Club* club : candidates)
        if (std::ssize(chosen) < places && !Contains(taken, club))
            chosen.push_back(club);
    return chosen;
}

Clubs ClubsOf(std::span<const Country> countries)
{
    return Filter(AllClubs(), [&](const Club* club) { return Contains(countries, club->GetCountry()); });
}

bool TopUp(Clubs& clubs, std::size_t size, Clubs spares)
{
    if (clubs.size() >= size)
        return true;
    if (clubs.size() + spares.size() < size)
        return false;
    // `spares` is a copy, so the caller's list keeps its order. The size check above means the
    // resize can only shorten it and never pads it with null clubs.
    Random::source.Shuffle(spares);
    spares.resize(size - clubs.size());
    Append(clubs, spares);
    return true;
}

} // namespace Qualification
