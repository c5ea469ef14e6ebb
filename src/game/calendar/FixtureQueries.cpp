/*
 * Answers questions about the fixture list without changing it. A query starts from the whole list
 * or from a shelf of the index, by id, club, competition or span of dates, and narrows it where
 * needed with the small predicates at the top. The lists hold pointers to the index's own records,
 * so a change made through them is a change to the season's fixture. List order is not always date
 * order, which is why queries that promise dates in order sort or compare for themselves.
 */
#include "base/Lists.h"
#include "game/calendar/FixtureIndex.h"
#include "game/calendar/FixtureManager.h"
#include "game/calendar/Months.h"
#include "game/clubs/Club.h"
#include "game/core/World.h"

using List = FixtureManager::List;
using std::ranges::any_of;

namespace {

bool IsUnplayed(const Fixture* fixture)
{
    return !fixture->_played;
}

// The predicate keeps a view of the id, not a copy, so it must not outlive the caller's string.
// Here it is used up within the query that makes it.
auto InCompetition(std::string_view compID)
{
    return [compID](const Fixture* fixture) { return fixture->_compID == compID; };
}

// Both ends count, so the same date given twice selects that one day, and a first date after the
// last selects nothing.
auto DatedBetween(Date first, Date last)
{
    return [=](const Fixture* fixture) { return fixture->_matchDate >= first && fixture->_matchDate <= last; };
}

auto DatedFrom(Date first)
{
    return [=](const Fixture* fixture) { return fixture->_matchDate >= first; };
}

auto UnplayedFrom(Date first)
{
    return [=](const Fixture* fixture) { return !fixture->_played && fixture->_matchDate >= first; };
}

// A negative count sets no limit, while 0 gives an empty list. With five played fixtures, a count
// of 3 keeps the three latest and a count of 8 keeps all five.
List LatestPlayed(const List& fixtures, int count)
{
    List played = Filter(fixtures, [](const Fixture* fixture) { return fixture->_played; });
    SortByDescending(played, &Fixture::_matchDate);
    // The cut must follow the sort, or it would keep the first in list order instead of the
    // latest.
    if (count >= 0 && count < Count(played))
        played.resize(count);
    return played;
}

bool IsSeasonRunningOut()
{
    return IsOneOf(Today().Month(), May, June);
}

} // namespace

const List& FixtureManager::GetAllFixtures()
{
    return AllFixtures.All();
}

Fixture* FixtureManager::GetFixture(int fixtureID)
{
    return AllFixtures.WithID(fixtureID);
}

List FixtureManager::GetAllFixturesForClub(const Club* club)
{
    return club ? AllFixtures.OfClub(club->_clubID) : List();
}

List FixtureManager::GetAllFixturesForClub(int clubID)
{
    return AllFixtures.OfClub(clubID);
}

const List& FixtureManager::FixturesOfClub(int clubID)
{
    return AllFixtures.OfClub(clubID);
}

List FixtureManager::GetAllFixturesForClubInCompetition(int clubID, std::string_view compID)
{
    return Filter(AllFixtures.OfClub(clubID), InCompetition(compID));
}

Fixture* FixtureManager::GetNextFixtureForClub(const Club* club)
{
    if (!club)
        return nullptr;
    const auto isAhead = UnplayedFrom(Today());
    Fixture* next = nullptr;
    for (Fixture* fixture : AllFixtures.OfClub(club->_clubID)) {
        // The whole shelf is searched because an earlier date may stand further down. The strict
        // comparison lets the first in list order win a tie: 20, 13 and 13 August give the first
        // of the two on the 13th.
        if (isAhead(fixture) && (!next || fixture->_matchDate < next->_matchDate))
            next = fixture;
    }
    return next;
}

Fixture* FixtureManager::GetNextFixtureForClub(int clubID)
{
    return FirstWhere(AllFixtures.OfClub(clubID), IsUnplayed);
}

Fixture* FixtureManager::GetNextFixtureForClubInCompetition(const Club* club, std::string_view competitionID)
{
    // The filtered list is a temporary, but the pointer taken from it leads to the index's record
    // and outlives it.
    return club ? FirstWhere(GetAllFixturesForClubInCompetition(club->_clubID, competitionID), IsUnplayed) : nullptr;
}

List FixtureManager::GetFixturesForClubFromDate(const Club* club, Date date, bool played)
{
    return club ? GetFixturesForClubFromDate(club->_clubID, date, played) : List();
}

List FixtureManager::GetFixturesForClubFromDate(int clubID, Date date, bool played)
{
    return Filter(AllFixtures.OfClub(clubID),
                  [=](const Fixture* fixture) { return fixture->_played == played && fixture->_matchDate >= date; });
}

List FixtureManager::GetFixturesForClubForMonth(const Club* club, int month)
{
    // Compares the month alone, so fixtures of that month in different years would all be
    // included. A null club gives an empty list.
    return Filter(GetAllFixturesForClub(club),
                  [=](const Fixture* fixture) { return fixture->_matchDate.Month() == month; });
}

List FixtureManager::GetLastXFixturesForClub(int clubID, int count)
{
    // Turns 0 and below into -1, because LatestPlayed takes 0 to mean none. The competition
    // version below passes its count on unchanged, so 0 gives an empty list there.
    return LatestPlayed(AllFixtures.OfClub(clubID), count > 0 ? count : -1);
}

List FixtureManager::GetLastXFixturesForClubAndCompetition(int clubID, std::string_view competitionID, int count)
{
    return LatestPlayed(GetAllFixturesForClubInCompetition(clubID, competitionID), count);
}

List FixtureManager::GetAllFixturesForClubBetweenDates(int clubID, Date fromInclusive, Date toInclusive)
{
    // An id that belongs to no club gives an empty list before the index is asked.
    if (!FindClub(clubID))
        return {};
    List found = Filter(AllFixtures.OfClub(clubID), DatedBetween(fromInclusive, toInclusive));
    SortBy(found, &Fixture::_matchDate);
    return found;
}

List FixtureManager::GetAllFixturesForCompetition(std::string_view compID)
{
    return AllFixtures.OfCompetition(compID);
}

List FixtureManager::GetFixturesForCompetitionForDate(std::string_view compID, Date date)
{
    return GetAllFixturesForCompetitionBetweenDates(compID, date, date);
}

List FixtureManager::GetAllFixturesForCompetitionBetweenDates(std::string_view compID, Date fromInclusive,
                                                              Date toInclusive)
{
    return Filter(AllFixtures.OfCompetition(compID), DatedBetween(fromInclusive, toInclusive));
}

List FixtureManager::GetFixturesFromDate(Date date)
{
    return Filter(AllFixtures.All(), DatedFrom(date));
}

List FixtureManager::GetFixturesForDate(Date date)
{
    return AllFixtures.Between(date, date);
}

List FixtureManager::GetAllFixturesForMonth(int month, int year)
{
    const Date first(year, month, 1);
    return AllFixtures.Between(first, first.EndOfMonth());
}

List FixtureManager::GetAllFixturesBetweenDates(Date fromInclusive, Date toInclusive)
{
    return AllFixtures.Between(fromInclusive, toInclusive);
}

bool FixtureManager::AnyRemainingSeasonFixtures()
{
    // Played fixtures count too, so a match already played today still makes this true. The
    // version for a club below counts only unplayed ones.
    return !IsSeasonRunningOut() || any_of(AllFixtures.All(), DatedFrom(Today()));
}

bool FixtureManager::AnyRemainingSeasonFixturesForClub(int clubID)
{
    return !IsSeasonRunningOut() || any_of(AllFixtures.OfClub(clubID), UnplayedFrom(Today()));
}

bool FixtureManager::AnyRemainingSeasonFixturesInCompetition(std::string_view compID)
{
    // Looks at neither month nor date: an unplayed fixture counts even if its day has passed, and
    // a competition without fixtures gives false.
    return any_of(AllFixtures.OfCompetition(compID), IsUnplayed);
}

bool FixtureManager::MatchPlayedInLastXDaysForClub(int days, int clubID)
{
    // Both ends count, so 3 days asked on the 10th cover the 7th to the 10th, four dates in all.
    return any_of(AllFixtures.OfClub(clubID), DatedBetween(Today().AddDays(-days), Today()));
}

bool FixtureManager::IsFinalFixtureForClub(const Fixture& fixture, int clubID)
{
    // The search starts on the day after the given fixture, so for one on 10 May a second unplayed
    // match on the 10th is not seen, but one on the 11th is.
    return any_of(AllFixtures.OfClub(clubID), UnplayedFrom(fixture._matchDate.AddDays(1)));
}
