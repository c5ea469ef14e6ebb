#pragma once

#include "base/Bytes.h"
#include "base/Date.h"

#include <string>
#include <string_view>
#include <vector>

class Club;
class Fixture;
class FixtureIndex;

/// Every fixture of the season, at stable addresses. Queries answer in list order unless they name another: date order
/// after a load, otherwise the order of addition.
///
/// The list is indexed by id, date, club and competition, so a listed fixture changes its clubs only through SetClubs
/// and its date only through SetDate.
class FixtureManager {
public:
    using List = std::vector<Fixture*>;

    /// Set once a list has been loaded or handed in.
    static inline bool Initialised = false;

    /// Replaces the list by a new season's; after the first season, promotion and relegation come first.
    static void GenerateFixtures(bool firstSeason);
    static void AddFixtures(std::vector<Fixture> newFixtures);
    /// Appends the fixture under the next game id, which is returned.
    static int AddFixture(Fixture newFixture);
    static int GetFirstFreeFixtureID();
    static void RemoveFixture(const Fixture& fixture);
    /// Writes a draw into a fixture; a null club leaves that side open.
    static void SetClubs(Fixture& fixture, Club* home, Club* away);
    static void SetDate(Fixture& fixture, Date date);
    static void HardReset();

    /// Takes a list from outside. Throws when it holds an unplayed fixture of the past.
    static void SetFixtures(std::vector<Fixture> fixtures);
    /// Replaces the list by the records of a fixtures file. Throws when they are damaged.
    static void LoadFixtures(ByteSpan fixtureData);
    static void LoadFixtures(const std::string& path);
    /// The content of a fixtures file: the records back to back.
    static Bytes Serialize();
    /// The same, written into the writer after emptying it.
    static void WriteRecordsInto(ByteWriter& writer);
    static void SaveFixtureListBinary(const std::string& filePath);

    /// Tells the user of the club's friendlies and its first league match.
    static void SendFixtureEmails();

    static const List& GetAllFixtures();
    static Fixture* GetFixture(int fixtureID);

    static List GetAllFixturesForClub(const Club* club);
    static List GetAllFixturesForClub(int clubID);
    /// The same list, as the index files it: valid until the list changes.
    static const List& FixturesOfClub(int clubID);
    static List GetAllFixturesForClubInCompetition(int clubID, std::string_view compID);
    /// The earliest unplayed fixture from today on.
    static Fixture* GetNextFixtureForClub(const Club* club);
    /// The first unplayed fixture in list order, whatever its date.
    static Fixture* GetNextFixtureForClub(int clubID);
    static Fixture* GetNextFixtureForClubInCompetition(const Club* club, std::string_view competitionID);
    static List GetFixturesForClubFromDate(const Club* club, Date date, bool played);
    static List GetFixturesForClubFromDate(int clubID, Date date, bool played);
    static List GetFixturesForClubForMonth(const Club* club, int month);
    /// Played fixtures, latest first; all of them for a count of 0 or less.
    static List GetLastXFixturesForClub(int clubID, int count);
    /// Played fixtures, latest first, at most `count`.
    static List GetLastXFixturesForClubAndCompetition(int clubID, std::string_view competitionID, int count);
    /// In date order.
    static List GetAllFixturesForClubBetweenDates(int clubID, Date fromInclusive, Date toInclusive);

    static List GetAllFixturesForCompetition(std::string_view compID);
    static List GetFixturesForCompetitionForDate(std::string_view compID, Date date);
    static List GetAllFixturesForCompetitionBetweenDates(std::string_view compID, Date fromInclusive, Date toInclusive);

    static List GetFixturesFromDate(Date date);
    static List GetFixturesForDate(Date date);
    static List GetAllFixturesForMonth(int month, int year);
    static List GetAllFixturesBetweenDates(Date fromInclusive, Date toInclusive);

    /// Always true outside May and June.
    static bool AnyRemainingSeasonFixtures();
    /// Always true outside May and June.
    static bool AnyRemainingSeasonFixturesForClub(int clubID);
    static bool AnyRemainingSeasonFixturesInCompetition(std::string_view compID);
    /// Whether the club has a fixture, played or not, today or in the days before.
    static bool MatchPlayedInLastXDaysForClub(int days, int clubID);
    /// Despite its name, true when the club has an unplayed fixture on a later day.
    static bool IsFinalFixtureForClub(const Fixture& fixture, int clubID);

private:
    static void TakeLoadedList(std::vector<Fixture> fixtures);

    static FixtureIndex AllFixtures;
    static inline int nextFixtureID = 0;
};
